// Tests of what each actor of the mansion takes when given it, what it refuses, and what
// follows: texts, where the things end up, flags and points.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "WexleyMansion.Game/Items/Cellar/MeatPiece.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithDruggedWine.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithWine.h"
#include "tests/WexleyMansion.Game/Actors/ActorsWorld.h"

namespace WexleyMansion::Game::Testing {
namespace {

using FablewrightEngine::Actor;

// The reply the butler gives whenever he accepts wine, shared by the plain and the drugged wine
// rows of the table below.
const std::string ButlerThanks = "Oh thank you sir, you are most kind. I like this wine very much.";

// One row of the gift table: the actor receiving the item, the exact texts expected on screen,
// where named objects must end up, and the flags that must newly become set. Because each row runs
// in a fresh harness, score is the total after that single gift, and it defaults to zero for gifts
// that earn nothing.
struct Offer {
    std::string actor;
    std::string item;
    std::vector<std::string> shown;
    // Object id and the id of its container afterwards ("" for none: out of play).
    std::vector<std::pair<std::string, std::string>> placed;
    std::set<std::string> newFlags = {};
    int32_t score = 0;
};

// Takes the first list by value, appends the rest and returns it, so a row can follow the lines
// produced by Says with plain narration, for example the butler's thanks followed by "The butler
// drinks the wine."
std::vector<std::string> Join(std::vector<std::string> first, const std::vector<std::string>& rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// In every refusal row the item must still be held by "__Player__". Plain wine is consumed and the
// empty WineGlass comes back to the player, while drugged wine leaves the WineGlass with the
// butler. The meat row expects the meat in the dog and the shovel dropped into the Foyer.
const std::vector<Offer> Offers = {
    {"Butler",
     "WineGlassWithWine",
     Join(Says("The butler", ButlerThanks),
          {"The butler drinks the wine, then hands the wine glass back to you."}),
     {{"WineGlassWithWine", ""}, {"WineGlass", "__Player__"}},
     {"__$_Butler.Drunk"}},
    {"Butler",
     "WineGlassWithDruggedWine",
     Join(Says("The butler", ButlerThanks), {"The butler drinks the wine."}),
     {{"WineGlassWithDruggedWine", ""}, {"WineGlass", "Butler"}},
     {"__$_Butler.Drunk"}},
    {"Butler",
     "WineGlass",
     {"The butler does not want the wine glass."},
     {{"WineGlass", "__Player__"}}},
    {"Butler", "Bone", {"The butler does not want the bone."}, {{"Bone", "__Player__"}}},
    {"Maid",
     "SilverMedal",
     Join(Says("The maid", "Oh, thank you very much! I have been looking for this medal!"),
          {"[score +2]"}),
     {{"SilverMedal", ""}},
     {"SilverMedalGiven"},
     2},
    {"Maid",
     "DirtySilverMedal",
     Says("The maid",
          "It looks similar to the medal I have lost, but this one is so much more\n"
          "dirtier than mine was! I do not want this!"),
     {{"DirtySilverMedal", "__Player__"}}},
    {"Maid", "Bone", {"The maid does not want the bone."}, {{"Bone", "__Player__"}}},
    {"Gardener",
     "CarrotSeeds",
     Says("The gardener", "Thank you! Would you happen to have potatoes as well?"),
     {{"CarrotSeeds", "Gardener"}},
     {"CarrotGiven"}},
    {"Gardener",
     "SmallSackOfPotatoes",
     Says("The gardener", "Thank you! Would you happen to have carrot seeds as well?"),
     {{"SmallSackOfPotatoes", "Gardener"}},
     {"PotatoGiven"}},
    {"Gardener",
     "WineGlassWithWine",
     {"The gardener does not want the wine glass."},
     {{"WineGlassWithWine", "__Player__"}}},
    {"Dog",
     "MeatPiece",
     {"The dog wiggles his tail, drops the shovel to the ground and gladly accepts the meat. It "
      "eats it in one go.",
      "[score +2]"},
     {{"MeatPiece", "Dog"}, {"Shovel", "Foyer"}},
     {},
     2},
    {"Dog", "Bone", {"The dog does not want the bone."}, {{"Bone", "__Player__"}}},
    {"LordWexley", "Bone", {"Lord Wexley does not want the bone."}, {{"Bone", "__Player__"}}},
};

// Keeps only the names whose value is true, so a flag that exists but is false counts as unset
// when the before and after sets are compared.
std::set<std::string> SetFlags(const FablewrightEngine::GameState& state)
{
    std::set<std::string> set;
    for (const auto& [name, value] : state.Flags()) {
        if (value) set.insert(name);
    }
    return set;
}

class ActorAcceptTest : public ActorsTest {};

// Each row builds its own EngineHarness, so no flag, score or object placement carries from one
// row to the next.
TEST_F(ActorAcceptTest, EachActorTakesWhatItWantsAndRefusesTheRest)
{
    for (const Offer& offer : Offers) {
        SCOPED_TRACE(offer.item + " to " + offer.actor);
        FablewrightEngine::Testing::EngineHarness fresh(WorldOptions());
        GameState& state = fresh.State();
        // The player and the actor both stand in the Foyer. The dog is given the shovel in every
        // row so that the dog's row can check that the shovel is dropped into the Foyer.
        state.PutPlayerInLocation("Foyer");
        auto& actor = *state.Find<Actor>(offer.actor);
        actor.Enter(*state.Find<FablewrightEngine::Room>("Foyer"), RoomDirections::None);
        state.Find<Dog>()->AddContent(*state.Find<Shovel>(), true);
        Item& item = *state.FindObject(offer.item);
        state.Player->AddContent(item, true);
        // The snapshot is taken after setup, so only flags set by the gift itself are counted as
        // new.
        const std::set<std::string> flagsBefore = SetFlags(state);
        // Clearing the records here leaves only the texts produced by the gift on the screen.
        fresh.ClearRecords();

        // OnGiveTo must report true for refused gifts as well as accepted ones; the refusal is
        // visible only in the texts and in where the item ends up.
        EXPECT_TRUE(item.OnGiveTo(actor));

        EXPECT_EQ(fresh.Screen.Texts(), offer.shown);
        for (const auto& [id, containerId] : offer.placed) {
            // A null container means the object has left play, which the table writes as "".
            const auto* container = state.FindObject(id)->Container;
            EXPECT_EQ(container == nullptr ? "" : container->InternalId, containerId) << id;
        }
        // Only flags that became true are compared; a flag that was cleared by the gift is not
        // checked.
        std::set<std::string> newFlags = {};
        for (const std::string& flag : SetFlags(state)) {
            if (!flagsBefore.contains(flag)) newFlags.insert(flag);
        }
        EXPECT_EQ(newFlags, offer.newFlags);
        EXPECT_EQ(state.CurrentScore, offer.score);
    }
}

// Both orders are tried because the gardener's reply to the second gift must not depend on which
// item came first.
TEST_F(ActorAcceptTest, GardenerIsSatisfiedOnceHeHasSeedsAndPotatoesInEitherOrder)
{
    const std::vector<std::pair<std::string, std::string>> orders = {
        {"SmallSackOfPotatoes", "CarrotSeeds"}, {"CarrotSeeds", "SmallSackOfPotatoes"}};
    for (const auto& [first, second] : orders) {
        SCOPED_TRACE(first + " first");
        FablewrightEngine::Testing::EngineHarness fresh(WorldOptions());
        GameState& state = fresh.State();
        state.PutPlayerInLocation("Foyer");
        auto& gardener = *state.Find<Gardener>();
        gardener.Enter(*state.Find<FablewrightEngine::Room>("Foyer"), RoomDirections::None);
        for (const std::string& id : {first, second})
            state.Player->AddContent(*state.FindObject(id));

        state.FindObject(first)->OnGiveTo(gardener);
        // One item alone must not satisfy him; the first gift's reply is covered by the table
        // test.
        EXPECT_FALSE(state.HasGameFlag("GardenerSatisfied"));
        // Only the reply to the second gift is compared, and it drops the request for the other
        // item.
        fresh.ClearRecords();
        state.FindObject(second)->OnGiveTo(gardener);

        EXPECT_EQ(fresh.Screen.Texts(), Says("The gardener", "Thank you!"));
        EXPECT_TRUE(state.HasGameFlag("GardenerSatisfied"));
        EXPECT_TRUE(gardener.Has(*state.FindObject(first)));
        EXPECT_TRUE(gardener.Has(*state.FindObject(second)));
        // Satisfying the gardener earns no points.
        EXPECT_EQ(state.CurrentScore, 0);
    }
}

// Exercises the whole exchange through typed commands rather than by calling OnGiveTo directly.
TEST_F(ActorAcceptTest, TheDogGuardsWhatItHoldsAndTradesTheShovelForMeatOnce)
{
    Dog& dog = Present<Dog>();
    dog.AddContent(Get<Shovel>(), true);
    const std::string growl =
        "The dog growls angrily as you get closer - it will not let go of the shovel that easily!";
    // The turn the refusal costs also lets the dog chew on the shovel.
    EXPECT_EQ(Type("take shovel"),
              (std::vector<std::string>{
                  growl, "The dog has in his mouth a shovel, and chews on it happily."}));
    // The growl leaves the shovel in the dog's mouth.
    EXPECT_TRUE(dog.Has(Get<Shovel>()));

    Hold(Get<MeatPiece>());
    Type("give meat to dog");
    // A single gift of meat is enough to make the dog drop the shovel to the Foyer floor.
    EXPECT_EQ(Get<Shovel>().Container, &Room("Foyer"));
    // The second gift fails because the meat now belongs to the dog.
    EXPECT_EQ(Type("give meat to dog").front(), "You don't have the piece of meat.");
    // Once he holds the meat, the dog guards it with the same growl he used for the shovel.
    EXPECT_EQ(Type("take meat").front(),
              "The dog growls angrily as you get closer - it will not let go of the piece of "
              "meat that easily!");
    // The score shows the points for the meat were awarded only once.
    EXPECT_EQ(State().CurrentScore, 2);
    Type("take shovel");
    EXPECT_TRUE(Player().Has(Get<Shovel>()));
}

}  // namespace
}  // namespace WexleyMansion::Game::Testing
