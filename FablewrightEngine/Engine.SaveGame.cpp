// The engine's saved games: the save and load commands, the save-name rule, and restoring a
// saved game as a command or at start-up.
#include "FablewrightEngine/Engine.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FablewrightEngine/EngineDialogRunner.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameEntities/Room.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/GameStateData.h"
#include "FablewrightEngine/IGameLib.h"
#include "FablewrightEngine/Services/IScreenService.h"
#include "FablewrightEngine/Services/SaveFileService.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

namespace {

const std::string Extension = ".sav";

std::string InvalidNameMessage(const std::string& n)
{
    return "{red}The name specified is invalid: " + n + " - please check!{}";
}

// Writes the game under the name; a file that cannot be written leaves the game and any
// earlier save as they were.
void SaveUnder(Engine& engine, const std::string& n)
{
    const std::string file = n + Extension;
    engine.Say("Saving {green}'" + n + "'{} ...");
    try {
        SaveFileService::SaveData(file, engine.Context().GameState->Save().ToJson());
    } catch (const IoError& error) {
        engine.Say("{red}Could not write the save file " + file + ": " + error.what() + "{}");
        return;
    } catch (const std::exception&) {
        engine.Say("{red}Could not write the save file " + file +
                   ": the game could not be recorded{}");
        return;
    }
    engine.Say("{green}Done.{}");
}

// The saved games that can be named, without the extension, in name order. A file whose
// name is no save name is left out, so no file name can carry markup or control characters
// onto the screen.
std::vector<std::string> SavedGameNames()
{
    std::vector<std::string> names;
    for (std::string file : SaveFileService::ListSaveFiles()) {
        file.resize(file.size() - Extension.size());
        if (Engine::IsValidSaveName(file)) names.push_back(std::move(file));
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace

void Engine::OnSave(const CommandContext& obj)
{
    const std::string n = obj.Argument.value_or(std::string());
    if (StringExtensions::IsNullOrWhiteSpace(n)) {
        Say("Specify a save game name after the word {yellow}save{} - For example, {yellow}save "
            "mygame{}");
        return;
    }
    if (!IsValidSaveName(n)) {
        Say(InvalidNameMessage(n));
        return;
    }
    if (!SaveFileService::Exists(n + Extension)) {
        SaveUnder(*this, n);
        return;
    }
    Say("The save file {green}'" + n + "'{} already exists, overwrite (yes/no)?");
    YesAction = [this, n] { SaveUnder(*this, n); };
    SetParseMode(EngineParseMode::YesNo);
}

void Engine::OnLoad(const CommandContext& obj)
{
    const std::string n = obj.Argument.value_or(std::string());
    if (StringExtensions::IsNullOrWhiteSpace(n)) {
        const std::vector<std::string> names = SavedGameNames();
        if (names.empty()) {
            Say("I could not find any save files!");
            return;
        }
        Say("I found the following save files.");
        for (const std::string& name : names) Say(" - " + name);
        Say("Type {yellow}load savename{} to restore the one you want.");
        return;
    }
    if (!IsValidSaveName(n)) {
        Say(InvalidNameMessage(n));
        return;
    }
    Say("You will lose any current progress. Are you sure to wish to load? (yes/no)");
    YesAction = [this, n] { RestoreSavedGame(n, true); };
    SetParseMode(EngineParseMode::YesNo);
}

bool Engine::IsValidSaveName(const std::string& n)
{
    // One pass: the first two and the last character are word characters, the others word
    // characters or single white-space characters.
    const std::u32string name = StringExtensions::DecodeUtf8(n);
    if (name.size() < 2) return false;
    const std::size_t last = name.size() - 1;
    bool previousWhiteSpace = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char32_t c = name[i];
        if (StringExtensions::IsWordChar(c)) {
            previousWhiteSpace = false;
            continue;
        }
        if (i < 2 || i == last || previousWhiteSpace || !StringExtensions::IsWhiteSpace(c)) {
            return false;
        }
        previousWhiteSpace = true;
    }
    return true;
}

bool Engine::IsSavedGame(const std::string& n)
{
    return IsValidSaveName(n) && SaveFileService::Exists(n + Extension);
}

void Engine::RestoreSavedGame(const std::string& savenameWithoutExtension, bool invokedAsCommand)
{
    const std::string& name = savenameWithoutExtension;
    const std::string file = name + Extension;
    if (!SaveFileService::Exists(file)) {
        Say("{red}Did not find save game with the name: " + name + " - please check!{}");
        // At start-up there is no game yet to go on with.
        if (!invokedAsCommand) StartNewGame(true);
        return;
    }
    if (!invokedAsCommand) {
        Say("{white}" + Context().Game->Title() + "{}");
        Say(Context().Game->Copyright());
        Say("");
    }
    Say("Restoring {green}'" + name + "'{} ...");
    Say("");

    std::optional<std::string> failure;
    try {
        RestoreGameState(GameStateData::FromJson(SaveFileService::LoadData(file)));
    } catch (const IoError& error) {
        failure = "{red}Could not read the save game '" + name + "': " + error.what() + "{}";
    } catch (const std::exception&) {
        // The reason may quote the file, which is not ours to put on the screen.
        failure = "{red}The save game '" + name +
                  "' is damaged or does not fit this game - nothing was restored.{}";
    }
    if (failure) {
        Say(*failure);
        if (!invokedAsCommand) StartNewGame(true);
        return;
    }
    if (!invokedAsCommand) Screen->ShowPrompt();
}

void Engine::RestoreGameState(const GameStateData& saveData)
{
    // The saved game is built beside the game in play, which stays as it is until the whole
    // restore has succeeded. The builders reach the state through the context, so the new one
    // stands there while it is built.
    std::unique_ptr<GameState> inPlay = std::move(context->GameState);
    context->GameState = std::make_unique<GameState>(*context);
    try {
        InitializeGame();
        GameState& restored = *context->GameState;
        restored.Restore(saveData);
        const Room* location = restored.Player == nullptr
                                   ? nullptr
                                   : dynamic_cast<const Room*>(restored.Player->Location);
        if (location == nullptr)
            throw DataError("The saved game does not place the player in a room.");
        restored.PutPlayerInLocation(location->InternalId);
    } catch (...) {
        context->GameState = std::move(inPlay);
        throw;
    }
    // A handler of the old world may still be on the stack; it is dropped once the input is done.
    if (CurrentDialog) retiredDialogs.push_back(std::move(CurrentDialog));
    retiredStates.push_back(std::move(inPlay));
    if (processInputDepth == 0) DropRetired();
}

}  // namespace FablewrightEngine
