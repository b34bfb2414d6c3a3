// How the engine resolves a parsed command to objects and executes it, and how a turn ends.
#include "FablewrightEngine/Engine.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "FablewrightEngine/Commands/ICommandParser.h"
#include "FablewrightEngine/Commands/ParsedCommand.h"
#include "FablewrightEngine/Filters/VerbFilters.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/GameEntities/Actor.h"
#include "FablewrightEngine/GameEntities/Container.h"
#include "FablewrightEngine/GameEntities/Item.h"
#include "FablewrightEngine/GameEntities/ItemFlags.h"
#include "FablewrightEngine/GameEntities/PlayerActor.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/EnglishList.h"

namespace FablewrightEngine {

namespace {

// Adds each item of more that found does not yet hold, keeping found's order; repeats inside more
// are dropped too, since an item pushed once is then found.
void AppendNew(std::vector<Item*>& found, const std::vector<Item*>& more)
{
    for (Item* item : more) {
        if (std::ranges::find(found, item) == found.end()) found.push_back(item);
    }
}

// The two modes in which the engine waits for the player to say which of several matching objects
// was meant.
bool IsWhichObjectMode(EngineParseMode mode)
{
    return mode == EngineParseMode::MultiTargetObject ||
           mode == EngineParseMode::MultiTargetIndirectObject;
}

}  // namespace

// Copies the parsed words into a fresh context, resolves the direct and then the indirect object
// to exactly one item each, and hands the result to ExecuteCommand. It returns false when
// resolution stopped short: a preposition without a noun, no match, or a which-one question. It
// returns true once execution ran, whether or not any handler acted. A failed match still counts a
// turn through AfterPlayerAction, while a question does not.
bool Engine::ProcessParsedCommand(const ParsedCommand& parsedCommand)
{
    CommandContext ctx;
    ctx.Verb = parsedCommand.Verb;
    ctx.VerbParameter = parsedCommand.VerbParameter;
    ctx.HelpTopic = parsedCommand.HelpTopic;
    ctx.Argument = parsedCommand.Arg;

    const bool hasDirectNoun = parsedCommand.DirectObject && parsedCommand.DirectObject->Noun;
    // A preposition only makes sense with a direct object, so a command with a preposition but no
    // noun is refused without counting a turn.
    if (parsedCommand.Preposition) {
        if (!hasDirectNoun) {
            Say("I don't really get what you want to do.");
            return false;
        }
        ctx.Preposition = parsedCommand.Preposition;
    }

    if (hasDirectNoun) {
        const ParsedObjectReference& direct = *parsedCommand.DirectObject;
        // Complete before any handler runs, so handlers may move objects freely.
        std::vector<Item*> candidates = FindObjects(*direct.Noun, direct.Adjectives);
        // The verb filter runs only on an ambiguous match; a single candidate, or none, skips it.
        if (candidates.size() > 1) {
            candidates = verbFilters->Filter(ctx.Verb, candidates);
            // The filter has said why.
            if (candidates.empty()) {
                AfterPlayerAction();
                return false;
            }
        }
        if (candidates.empty()) {
            Say("I don't see that here.");
            AfterPlayerAction();
            return false;
        }
        // Still ambiguous after filtering: the player is asked and the command is kept, and no
        // turn passes.
        if (candidates.size() > 1) {
            HandleMultipleObjects(candidates, parsedCommand, false);
            return false;
        }
        ctx.Object = candidates.front();
    }

    if (parsedCommand.IndirectPreposition) {
        ctx.IndirectPreposition = parsedCommand.IndirectPreposition;
        // An indirect preposition without a noun keeps only the preposition; indirect candidates
        // are never narrowed by the verb filter.
        if (parsedCommand.IndirectObject && parsedCommand.IndirectObject->Noun) {
            const ParsedObjectReference& indirect = *parsedCommand.IndirectObject;
            const std::vector<Item*> candidates = FindObjects(*indirect.Noun, indirect.Adjectives);
            if (candidates.empty()) {
                Say("I don't see that here.");
                AfterPlayerAction();
                return false;
            }
            if (candidates.size() > 1) {
                HandleMultipleObjects(candidates, parsedCommand, true);
                return false;
            }
            ctx.IndirectObject = candidates.front();
        }
    }

    // A turn passes only when some handler reports that the player acted.
    bool playerActionExecuted = false;
    ExecuteCommand(parsedCommand, ctx, playerActionExecuted);
    if (playerActionExecuted) AfterPlayerAction();
    return true;
}

// Searches the player's own things first, then the location, then the common items of an indoor or
// outdoor place, so the player's things come first in any which-one question.
std::vector<Item*> Engine::FindObjects(int32_t noun, const std::vector<int32_t>& adjectives)
{
    PlayerActor* player = context->GameState->Player;
    if (player == nullptr) return {};
    std::vector<Item*> found = FindContainedObjects(player, noun, adjectives);
    // The player stands in his location, so his things come up again there; they keep their
    // first place.
    AppendNew(found, FindContainedObjects(player->Location, noun, adjectives));
    AppendNew(found, FindCommonTargets(player->Location, noun, adjectives));
    return found;
}

// Depth-first over nested containers; an item's own contents are searched even when the item
// itself does not match or cannot be seen. Results from different branches are not deduplicated
// here.
std::vector<Item*> Engine::FindContainedObjects(Container* container, int32_t noun,
                                                const std::vector<int32_t>& adjectives)
{
    std::vector<Item*> found;
    if (container == nullptr || !container->Contents) return found;
    // A copy: a visibility test of a game's container may not change what it holds under us.
    const std::vector<Item*> contents = *container->Contents;
    for (Item* item : contents) {
        if (item->Matches(noun, adjectives) && container->CanSeeContent(*item)) {
            found.push_back(item);
        }
        // Whatever the container itself is, what it holds is judged by its own visibility test.
        if (auto* inner = dynamic_cast<Container*>(item)) {
            const std::vector<Item*> within = FindContainedObjects(inner, noun, adjectives);
            found.insert(found.end(), within.begin(), within.end());
        }
    }
    return found;
}

std::vector<Item*> Engine::FindCommonTargets(Container* location, int32_t noun,
                                             const std::vector<int32_t>& adjectives)
{
    std::vector<Item*> found;
    if (location == nullptr) return found;
    const std::vector<Item*>* common = nullptr;
    // Outside is tested first, so a location flagged both ways gets only the outdoor common items.
    if (location->HasFlag(ItemFlags::Outside)) {
        common = context->GameState->CommonItems().Find(ItemFlags::Outside);
    } else if (location->HasFlag(ItemFlags::Inside)) {
        common = context->GameState->CommonItems().Find(ItemFlags::Inside);
    }
    if (common == nullptr) return found;
    for (Item* item : *common) {
        if (item->Matches(noun, adjectives)) found.push_back(item);
    }
    return found;
}

// The stored copy of the command is what ParseMultiTargetCorrection later completes with the
// player's answer; the mode records which object slot the answer fills.
void Engine::HandleMultipleObjects(const std::vector<Item*>& foundObjects,
                                   const ParsedCommand& parsedCommand, bool isIndirectObject)
{
    std::vector<std::string> names;
    names.reserve(foundObjects.size());
    for (const Item* item : foundObjects) names.push_back("the " + item->ShortDescription);
    Say("Which do you mean, " + JoinEnglishList(names, "or") + "?");
    PreviousParsedCommand = std::make_unique<ParsedCommand>(parsedCommand);
    SetParseMode(isIndirectObject ? EngineParseMode::MultiTargetIndirectObject
                                  : EngineParseMode::MultiTargetObject);
}

// An answer that parses as an object reference is merged into the stored command's direct or
// indirect slot, as the mode says, and the command runs again. Any other input is treated as a new
// command.
void Engine::ParseMultiTargetCorrection(const std::string& input)
{
    const std::optional<ParsedObjectReference> answer =
        context->Parser->ParseObject(*context, input);
    if (answer && PreviousParsedCommand) {
        ParsedCommand merged = *PreviousParsedCommand;
        std::optional<ParsedObjectReference>& target =
            ParseMode() == EngineParseMode::MultiTargetIndirectObject ? merged.IndirectObject
                                                                      : merged.DirectObject;
        if (!target) target.emplace();
        target->Merge(*answer);
        // The mode is reset before rerunning, so a merged command that is still ambiguous can ask
        // again and set the mode afresh.
        SetNormalParseMode();
        ProcessParsedCommand(merged);
        return;
    }
    if (!ParsePlayerInput(input)) return;
    // The new command went through, so the question is closed; a mode it set itself (a
    // conversation, a yes/no question, the end of the game) stays.
    PreviousParsedCommand.reset();
    if (IsWhichObjectMode(ParseMode())) SetParseMode(EngineParseMode::Normal);
}

void Engine::ExecuteCommand(const ParsedCommand& parsedCommand, CommandContext& commandctx,
                            bool& playerActionExecuted)
{
    // Cleared first so the caller never sees a stale true on a path where no handler acted.
    playerActionExecuted = false;
    if (commandctx.Object != nullptr) {
        // Neither the player nor the engine is asked about a command on an object.
        playerActionExecuted = commandctx.Object->HandleCommand(commandctx);
        if (!playerActionExecuted) Say("You cannot do that.");
        return;
    }
    PlayerActor* player = context->GameState->Player;
    if (player != nullptr && player->HandleCommand(commandctx)) {
        playerActionExecuted = true;
        return;
    }
    // Built-in engine commands never set playerActionExecuted, so commands such as help or score
    // take no turn.
    if (Execute(parsedCommand.Verb, commandctx)) return;
    Say("Something is not quite right.");
}

void Engine::AfterPlayerAction()
{
    // A conversation counts its turn when it ends.
    if (ParseMode() == EngineParseMode::Dialog) return;
    context->GameState->CountTurn();
    Update();
}

// Collects the actors present in the player's location, the player excepted, and lets each idle
// before the game state updates.
void Engine::Update()
{
    // Actors are gathered before any OnIdle runs, so an actor that moves items cannot disturb the
    // walk over the location's contents.
    std::vector<Actor*> actors;
    const PlayerActor* player = context->GameState->Player;
    if (player != nullptr && player->Location != nullptr && player->Location->Contents) {
        for (Item* item : *player->Location->Contents) {
            auto* actor = dynamic_cast<Actor*>(item);
            if (actor != nullptr && dynamic_cast<PlayerActor*>(actor) == nullptr) {
                actors.push_back(actor);
            }
        }
    }
    for (Actor* actor : actors) actor->OnIdle();
    context->GameState->Update();
}

}  // namespace FablewrightEngine
