// The mansion game's fixed texts, its score and start room, the common items and the order in
// which the world is built.
#include "WexleyMansion.Game/Game.h"

#include <string>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/FluentGameDSL/DSL.h"
#include "FablewrightEngine/GameEntities/CommonItems/WaterTap.h"
#include "FablewrightEngine/GameEntities/ItemFlags.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "WexleyMansion.Game/Resources.h"

#ifndef FW_GAME_BYLINE
#error "FW_GAME_BYLINE must hold the byline shown under the game's title"
#endif
#ifndef FW_GAME_CREDIT_LINE
#error "FW_GAME_CREDIT_LINE must hold the game's credit line"
#endif

namespace WexleyMansion::Game {

namespace FW = FablewrightEngine;

Game::Game() { AddHelpTopics(); }

Game::~Game() = default;

int Game::MaxScore() const { return 74; }

std::string Game::Title() const { return "Wexley Mansion"; }

std::string Game::Version() const { return "Version: {yellow}1.0.3{} (talejam2019)"; }

// The text comes from FW_GAME_CREDIT_LINE. The #error checks above stop the build if that macro is
// not defined, so this always has a value.
std::string Game::Copyright() const { return FW_GAME_CREDIT_LINE; }

const FW::OrderedMap<std::string, std::string>& Game::HelpTopics() const { return helpTopics; }

std::string Game::StartroomName() const { return "FrontOfMansion"; }

// Each area builder adds to the same state in turn. Swapping calls changes the order in which
// their entries are created.
void Game::Initialize(FW::GameState& state)
{
    InitializeCommonItems(state);
    InitializeGroundFloor(state);
    InitializeCellar(state);
    InitializeSecondFloor(state);
    InitializeGarden(state);
    InitializeCemetery(state);
}

std::string Game::Introduction()
{
    // The std::string at the front makes every following + a string append. Two raw literals, or a
    // literal plus FW_GAME_BYLINE, would not add as text. The adjacent literals from "\n" onward
    // are joined into one literal at compile time and then appended in a single step.
    return std::string("# Wexley Mansion\n") + FW_GAME_BYLINE + "\n" + "\n" + Version() + "\n" +
           "\n"
           "# Introduction\n"
           "It is a rainy evening when you finally arrive at the mansion of the late\n"
           "{white}Lord Wexley.{} It took several bus changes and a long walk from the nearest\n"
           "stop along a muddy forest road to get here, for the lord lived in the middle\n"
           "of nowhere.\n"
           "\n"
           "You are a young associate at the {white}Twilight Brothers{} law firm. The lord's\n"
           "two sons want the mansion, while a distant cousin claims it for himself, and all\n"
           "three of them gave the firm the same assignment: to visit the house and look\n"
           "for a last will and testament.\n"
           "\n"
           "You open the heavy metal gates and walk in. There are lights on in the house:\n"
           "the butler and the maid remain in service to take care of the property until\n"
           "the new owner is designated.\n"
           "\n"
           "{cyan}If you need help with the game, just type {yellow}help{cyan} below!{}\n";
}

std::string Game::Epilogue()
{
    // A single literal with nothing joined in, unlike Introduction.
    return "With the will found, you start the journey back to the offices of the\n"
           "{white}Twilight Brothers{} law firm, hoping that the inheritors will be satisfied\n"
           "with whatever is written in it.\n"
           "\n"
           "{yellow}THE END{}\n"
           "\n"
           "Thank you for playing Wexley Mansion!";
}

void Game::InitializeCommonItems(FW::GameState& state)
{
    // One row per common item. Words is handed to CreateItem exactly as written.
    struct CommonItem {
        const char* Name;
        const char* LongDescription;
        const char* Words;
        FW::ItemFlags Flags;
    };
    using F = FW::ItemFlags;
    // Static, so the table is built once. Each row is Fixed plus either Outside or Inside. Only
    // sky, clouds and ceiling also add OutOfReach.
    static const CommonItem commonItems[] = {
        {"ground", "The ground is hard and cold here.", "ground", F::Outside | F::Fixed},
        {"sky", "The sky is dark and covered in clouds. Rain can start any minute now.", "sky",
         F::Outside | F::OutOfReach | F::Fixed},
        {"clouds", "The clouds look like rainclouds. Rain can start any minute now.",
         "dark rain,cloud clouds", F::Outside | F::OutOfReach | F::Fixed},
        {"wall", "They are just walls.", "wall walls", F::Inside | F::Fixed},
        {"ceiling",
         "The ceiling is high up and you cannot reach it. Also, it doesn't really look too "
         "interesting.",
         "ceiling roof", F::Inside | F::OutOfReach | F::Fixed},
        {"floor", "The floor you walk on.", "floor", F::Inside | F::Fixed},
    };
    for (const CommonItem& common : commonItems) {
        // Name does two jobs: it seeds the internal id taken from the shared state, and it becomes
        // the item's short description.
        const std::string id = FW::DSL::CreateUniqueInternalId(state, common.Name);
        FW::Item* item =
            FW::DSL::CreateItem(state, id, common.Name, common.LongDescription, common.Words);
        // WithFlags hands back the same item. That way the flags are set before MakeCommonItem
        // registers it.
        state.MakeCommonItem(FW::DSL::WithFlags(item, common.Flags));
    }
}

std::unique_ptr<FW::ActorDialog> Game::LoadActorDialogFromEmbeddedResource(std::string_view name)
{
    // For example, the name "Butler" looks up "WexleyMansion.Game.Actors.Butler".
    const std::string resourceName = "WexleyMansion.Game.Actors." + std::string(name);
    const std::optional<std::string_view> bytes = FindResource(resourceName);
    // If no resource has that name, FindResource returns an empty optional. The error message
    // carries the full resource name, not just the short one.
    if (!bytes) throw FW::KeyNotFoundError("No dialog script named " + resourceName + ".");
    // The script is parsed straight from the embedded bytes. The caller owns the dialog it
    // returns.
    return FW::ActorDialog::Load(*bytes);
}

std::unique_ptr<FW::WaterTap> Game::CreateKitchenTap(const std::string& internalId)
{
    // This builds the same plain WaterTap as CreateToiletTap, under the given id. Only the name of
    // the factory differs.
    return std::make_unique<FW::WaterTap>(internalId);
}

std::unique_ptr<FW::WaterTap> Game::CreateToiletTap(const std::string& internalId)
{
    return std::make_unique<FW::WaterTap>(internalId);
}

}  // namespace WexleyMansion::Game
