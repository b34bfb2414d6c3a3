// The mansion game as the engine sees it: its texts, help topics, score, start room and the
// builders of its world.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "FablewrightEngine/IGameLib.h"
#include "FablewrightEngine/Utils/OrderedMap.h"

namespace FablewrightEngine {
class ActorDialog;
class GameState;
class WaterTap;
}  // namespace FablewrightEngine

namespace WexleyMansion::Game {

class Game final : public FablewrightEngine::IGameLib {
public:
    // Fills the help topics; nothing else is built until the engine asks for the world.
    Game();
    ~Game() override;

    int MaxScore() const override;
    std::string Title() const override;
    std::string Version() const override;
    std::string Copyright() const override;
    const FablewrightEngine::OrderedMap<std::string, std::string>& HelpTopics() const override;
    std::string StartroomName() const override;
    // The common items first, then the areas in an order every world repeats, since saved
    // games rely on the ids it gives.
    void Initialize(FablewrightEngine::GameState& state) override;
    std::string Introduction() override;
    std::string Epilogue() override;

    // The ground, sky, clouds, wall, ceiling and floor that every outside or inside room offers.
    static void InitializeCommonItems(FablewrightEngine::GameState& state);
    // The script compiled into the program as "WexleyMansion.Game.Actors." + name; a name
    // without a script, or a script that does not parse, raises an error.
    static std::unique_ptr<FablewrightEngine::ActorDialog> LoadActorDialogFromEmbeddedResource(
        std::string_view name);

    // The areas of the house and its grounds.
    void InitializeGroundFloor(FablewrightEngine::GameState& state);
    void InitializeCellar(FablewrightEngine::GameState& state);
    void InitializeSecondFloor(FablewrightEngine::GameState& state);
    void InitializeGarden(FablewrightEngine::GameState& state);
    void InitializeCemetery(FablewrightEngine::GameState& state);

    // Factories of the two working taps of the ground floor.
    static std::unique_ptr<FablewrightEngine::WaterTap> CreateKitchenTap(
        const std::string& internalId);
    static std::unique_ptr<FablewrightEngine::WaterTap> CreateToiletTap(
        const std::string& internalId);

private:
    void AddHelpTopics();

    FablewrightEngine::OrderedMap<std::string, std::string> helpTopics;
};

}  // namespace WexleyMansion::Game
