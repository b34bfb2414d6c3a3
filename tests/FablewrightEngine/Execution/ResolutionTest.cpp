// Tests of how a command's object words find objects: search order, visibility, common items,
// the take and drop filters, and the indirect object.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/Commands/AllPrepositions.h"
#include "FablewrightEngine/Commands/AllVerbs.h"
#include "FablewrightEngine/Commands/GameDictionary.h"
#include "FablewrightEngine/Commands/ParsedCommand.h"
#include "FablewrightEngine/Filters/VerbFilters.h"
#include "tests/FablewrightEngine/Execution/ExecutionWorld.h"

namespace FablewrightEngine {
namespace {

using ::testing::ElementsAre;
using Testing::HouseTest;

const std::string Prompt = ">";

using ResolutionTest = HouseTest;

TEST_F(ResolutionTest, CarriedThingsComeFirstThenTheRoomDepthFirst)
{
    // "__Player__" is the id of the player's own container, so this puts the key in the inventory.
    Put("BrassKey", "__Player__");
    Put("Bag", "Hall");
    // The gold key sits in the bag, which is in the hall, so it is found while the hall is
    // searched depth-first, before the iron key that lies loose in the hall.
    Put("GoldKey", "Bag");
    Put("IronKey", "Hall");
    // The brass key comes up again under the player in the hall; it keeps its first place.
    EXPECT_THAT(
        Type("read key"),
        ElementsAre("Which do you mean, the brass key, the gold key or the iron key?", Prompt));
    // The engine now waits for the player to choose; asking costs no turn.
    EXPECT_EQ(harness.Engine->ParseMode(), EngineParseMode::MultiTargetObject);
    EXPECT_EQ(State().CurrentTurn, 0);
}

// Candidates are not merged or told apart by description: both are named, even with the same
// words.
TEST_F(ResolutionTest, TwoObjectsOfTheSameNameAreBothNamed)
{
    Object("IronKey").ShortDescription = "brass key";
    Put("BrassKey", "Hall");
    Put("IronKey", "Hall");
    EXPECT_THAT(Type("read key"),
                ElementsAre("Which do you mean, the brass key or the brass key?", Prompt));
}

TEST_F(ResolutionTest, WhatAClosedBoxHoldsIsHiddenButNotWhatAnOpenBagInItHolds)
{
    Put("Box", "Hall");
    Put("IronKey", "Box");
    Put("Bag", "Box");
    Put("GoldKey", "Bag");
    // Only the gold key is found: the iron key is hidden inside the closed box, but the open bag
    // in that box still shows what it holds.
    EXPECT_THAT(Type("read key"),
                ElementsAre("The gold key is not something you can read.", Prompt));
    EXPECT_THAT(Type("read iron key"), ElementsAre("I don't see that here.", Prompt));
    // Once the box is open the iron key can be found again.
    Object("Box").UnsetState(ItemState::Closed);
    EXPECT_THAT(Type("read iron key"),
                ElementsAre("The iron key is not something you can read.", Prompt));
    // A closed box that can be seen through shows what it holds.
    Object("Box").SetState(ItemState::Closed);
    Object("Box").Flags = Object("Box").Flags | ItemFlags::Transparent;
    EXPECT_THAT(Type("read iron key"),
                ElementsAre("The iron key is not something you can read.", Prompt));
}

TEST_F(ResolutionTest, CommonItemsFollowTheRoomsKind)
{
    struct Case {
        const char* room;
        bool alsoOutside;
        const char* line;
        const char* answer;
    };
    // The hall is indoors and the garden outdoors; the sky is flagged Outside and the ceiling
    // Inside.
    const Case cases[] = {
        {"Hall", false, "read sky", "I don't see that here."},
        {"Hall", false, "read ceiling", "The ceiling is not something you can read."},
        {"Garden", false, "read sky", "The sky is not something you can read."},
        {"Garden", false, "read ceiling", "I don't see that here."},
        // Outside is asked first.
        {"Hall", true, "read sky", "The sky is not something you can read."},
        {"Hall", true, "read ceiling", "I don't see that here."},
    };
    for (const Case& c : cases) {
        Room& room = *State().Find<Room>(c.room);
        // The room's flags are saved here and restored after the case, so each case starts from
        // the built room.
        const ItemFlags before = room.Flags;
        if (c.alsoOutside) room.Flags = room.Flags | ItemFlags::Outside;
        // The player is moved into the room so that common items are judged by that room's kind.
        Player().Enter(room, RoomDirections::None);
        EXPECT_THAT(Type(c.line), ElementsAre(c.answer, Prompt)) << c.room << ": " << c.line;
        room.Flags = before;
    }
}

TEST_F(ResolutionTest, TakeAndDropNarrowSeveralKeysByWhatThePlayerHoldsDirectly)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> places;
        const char* line;
        const char* answer;
    };
    const Case cases[] = {
        {{{"BrassKey", "__Player__"}, {"IronKey", "Hall"}}, "take key", "You take the iron key."},
        {{{"BrassKey", "__Player__"}, {"IronKey", "Hall"}}, "get key", "You take the iron key."},
        {{{"BrassKey", "__Player__"}, {"IronKey", "Hall"}}, "drop key", "You drop the brass key"},
        {{{"BrassKey", "__Player__"}, {"IronKey", "__Player__"}},
         "take key",
         "You already have every such object in your posession."},
        {{{"BrassKey", "Hall"}, {"IronKey", "Hall"}},
         "drop key",
         "You do not have any such object with you, so dropping is not an option."},
        // A key in a carried bag does not count as carried.
        {{{"Bag", "__Player__"}, {"GoldKey", "Bag"}, {"BrassKey", "__Player__"}},
         "take key",
         "You take the gold key."},
        {{{"Bag", "__Player__"}, {"GoldKey", "Bag"}, {"BrassKey", "__Player__"}},
         "drop key",
         "You drop the brass key"},
        // One candidate is never filtered: the key's own handler answers.
        {{{"BrassKey", "__Player__"}}, "take key", "You already have the brass key."},
        // Picking up has no filter.
        {{{"BrassKey", "__Player__"}, {"IronKey", "Hall"}},
         "pick up key",
         "Which do you mean, the brass key or the iron key?"},
    };
    for (const Case& c : cases) {
        // Each case starts a new game and then takes every key and the bag out of any container,
        // so only c.places decides where they are.
        Start();
        for (const char* id : {"BrassKey", "IronKey", "GoldKey", "Bag"}) {
            if (Object(id).Container) Object(id).Container->RemoveContent(Object(id));
        }
        for (const auto& [id, where] : c.places) Put(id, where);
        const int turn = State().CurrentTurn;
        EXPECT_THAT(Type(c.line), ElementsAre(c.answer, Prompt)) << c.line;
        // A "Which do you mean" answer costs no turn; every other answer costs one.
        const bool asked = std::string(c.answer).starts_with("Which");
        EXPECT_EQ(State().CurrentTurn, turn + (asked ? 0 : 1)) << c.line;
        // Clears a pending question so it does not take the next case's line as its answer.
        harness.Engine->SetNormalParseMode();
    }
}

TEST_F(ResolutionTest, AGameMayAddAFilterForItsOwnVerb)
{
    Put("BrassKey", "Hall");
    Put("IronKey", "Hall");
    VerbFilters filters;
    // The test filter keeps only the last item found.
    filters.Register(AllVerbs::Read, [](int32_t, const std::vector<Item*>& found) {
        return std::vector<Item*>{found.back()};
    });
    const std::vector<Item*> both{&Object("BrassKey"), &Object("IronKey")};
    EXPECT_THAT(filters.Filter(AllVerbs::Read, both), ElementsAre(&Object("IronKey")));
    // A verb with no filter gets back exactly what was found.
    EXPECT_EQ(filters.Filter(AllVerbs::Examine, both), both);
    // Three filters once Read is added, so a new VerbFilters already holds two.
    EXPECT_EQ(filters.Filters().size(), 3u);
}

TEST_F(ResolutionTest, TheIndirectObjectIsResolvedOnlyAfterItsPreposition)
{
    Put("Chest", "Hall");
    // With no key present the lookup fails, and the command still costs a turn.
    EXPECT_THAT(Type("unlock chest with key"), ElementsAre("I don't see that here.", Prompt));
    EXPECT_EQ(State().CurrentTurn, 1);

    Put("BrassKey", "Hall");
    // A single key resolves at once; the refusal is the unlock handler's answer.
    EXPECT_THAT(Type("unlock chest with key"),
                ElementsAre("That makes no sense, you cannot unlock the chest with the brass key.",
                            Prompt));
    EXPECT_EQ(State().CurrentTurn, 2);

    // Without its preposition the indirect object is never looked for, so two keys ask nothing.
    Put("IronKey", "Hall");
    GameDictionary& words = *GameContext::Instance().Dictionary;
    ParsedCommand command;
    command.Verb = AllVerbs::Unlock;
    // No adjectives, only a noun id, in the form the parser produces for "chest".
    command.DirectObject = ParsedObjectReference{{}, words.Find("chest", WordType::Noun)->Id()};
    command.IndirectObject = ParsedObjectReference{{}, words.Find("key", WordType::Noun)->Id()};
    harness.ClearRecords();
    // Preposition is left unset, so the indirect object is never resolved, and the two keys raise
    // no question.
    EXPECT_TRUE(harness.Engine->ProcessParsedCommand(command));
    EXPECT_THAT(harness.Screen.Texts(), ElementsAre("It is not possible to unlock the chest."));
}

TEST_F(ResolutionTest, APrepositionWithoutAnObjectIsNotUnderstood)
{
    Put("BrassKey", "Hall");
    const int32_t brass =
        GameContext::Instance().Dictionary->Find("brass", WordType::Adjective)->Id();
    // Two cases: no object at all, and an object with the adjective "brass" but no noun.
    for (const std::optional<ParsedObjectReference>& object :
         {std::optional<ParsedObjectReference>(),
          std::optional<ParsedObjectReference>(ParsedObjectReference{{brass}, std::nullopt})}) {
        ParsedCommand command;
        command.Verb = AllVerbs::Look;
        command.Preposition = AllPrepositions::At;
        command.DirectObject = object;
        harness.ClearRecords();
        // The command is rejected: false is returned and no turn passes.
        EXPECT_FALSE(harness.Engine->ProcessParsedCommand(command));
        EXPECT_THAT(harness.Screen.Texts(), ElementsAre("I don't really get what you want to do."));
        EXPECT_EQ(State().CurrentTurn, 0);
    }
}

}  // namespace
}  // namespace FablewrightEngine
