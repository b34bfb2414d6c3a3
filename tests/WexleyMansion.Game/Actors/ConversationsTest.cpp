// Tests that play the five conversations of the game through typed lines and one key per
// choice, checking the options on offer, the lines the game must say, and the flags, points
// and things the conversations hand out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/GameStateData.h"
#include "tests/WexleyMansion.Game/Actors/ActorsWorld.h"

namespace WexleyMansion::Game::Testing {
namespace {

using Lines = std::vector<std::string>;

// The player's own line as the screen receives it. Unlike Says it carries no trailing newline,
// because Choose compares it with the first shown text and the dog test adds the empty line after
// it itself.
std::string YouSay(const std::string& text) { return "{yellow}You say:{} " + text; }

// True when any shown text holds the piece anywhere, so a check does not depend on the wording
// around a key phrase. An empty list gives false.
bool Contains(const Lines& shown, const std::string& piece)
{
    for (const std::string& text : shown) {
        if (text.find(piece) != std::string::npos) return true;
    }
    return false;
}

class ConversationsTest : public ActorsTest {
protected:
    // Presses the key and checks that the chosen line was said and these options follow.
    Lines Choose(const std::string& key, const std::string& chosen, const Lines& options)
    {
        const Lines shown = Type(key);
        // The emptiness check guards the front() call below, which would be undefined on an empty
        // list, while still reporting the failure.
        EXPECT_FALSE(shown.empty());
        if (!shown.empty()) {
            EXPECT_EQ(shown.front(), YouSay(chosen)) << "key " << key;
        }
        // OptionsIn keeps only texts shaped like "N. text" with N from 1 to 9, so the comparison
        // is against the bare wording in listed order.
        EXPECT_EQ(OptionsIn(shown), options) << "after " << chosen;
        // An empty expected list means the choice must end the conversation; a non-empty one means
        // the engine must still be in dialog parse mode.
        EXPECT_EQ(InConversation(), !options.empty()) << "after " << chosen;
        return shown;
    }
};

TEST_F(ConversationsTest, TheButlerIntroducesHimselfOnceAndOpensQuestionsAsThePlayerExplores)
{
    Present<Butler>();
    // The turn is recorded here so the check after the farewell can prove the whole first
    // conversation, with all its choices, took exactly one turn.
    const int32_t turn = State().CurrentTurn;
    const std::string will = "I am here about the will of Lord Wexley.";
    const std::string selling = "Why sell of the things of Lord Wexley? Isn't that illegal?";
    const std::string will2 = "So you wouldn't know where the will is?";
    const std::string go = "I need to go";

    Lines shown = Type("talk to butler");
    EXPECT_TRUE(Contains(shown, "Lucius Gainsborough"));
    // On the first talk only the will question is offered, after the introduction.
    EXPECT_EQ(OptionsIn(shown), Lines{will});
    EXPECT_TRUE(Flag("TalkedToButler"));

    // Answering the will question replaces it with three follow-ups, and it is not offered again
    // afterwards.
    shown = Choose("1", will, {selling, will2, go});
    EXPECT_TRUE(Contains(shown, "no will"));
    // The selling question drops off once asked, so the list shrinks to two and "2" now means
    // leaving.
    Choose("1", selling, {will2, go});
    EXPECT_TRUE(Flag("__$_main_4"));
    shown = Choose("2", go, {});
    // The shown list starts with the player's line and its empty line, so entries 2 and 3 are the
    // butler's farewell and the blank after it.
    EXPECT_EQ(Lines(shown.begin() + 2, shown.begin() + 4),
              Says("The butler", "Find me if you need any assistance."));
    EXPECT_EQ(State().CurrentTurn, turn + 1);

    // Setting these flags directly, without visiting any place, is enough to open the three
    // questions about them.
    for (const char* flag : {"TriedToGoUpstairs", "TriedToGoOutside", "TriedCellarLights"})
        State().SetGameFlag(flag);
    const Lines main = {"Why wouldn't you allow me to go upstairs?",
                        "Do you know where I could find the terrace door key?",
                        "There seems to be no light in the cellars", will2, go};
    shown = Type("talk to butler");
    // A second talk opens with a greeting instead of the introduction.
    EXPECT_EQ(Lines(shown.begin(), shown.begin() + 2),
              Says("The butler", "Good day sir, nice to see you again!"));
    EXPECT_EQ(OptionsIn(shown), main);
    // Each main question returns to the same five options. Only the cellar answer mentions the
    // circuit breaker, not the upstairs one.
    EXPECT_FALSE(Contains(Choose("1", main[0], main), "circuit breaker"));
    Choose("2", main[1], main);
    EXPECT_TRUE(Contains(Choose("3", main[2], main), "circuit breaker"));
    EXPECT_TRUE(Contains(Choose("4", will2, main), "no will"));
    // "0" lies outside 1 to 5, so only the selection notice is shown; the following Choose shows
    // the conversation is still under way.
    EXPECT_EQ(Type("0"), Lines{"Please select a number from the selection presented."});
    Choose("5", go, {});

    // The question once asked stays asked in a restored game.
    harness.Engine->RestoreGameState(State().Save());
    // After saving and restoring, the menu is the same five options, so the selling question stays
    // gone.
    EXPECT_EQ(OptionsIn(Type("talk to butler")), main);
}

TEST_F(ConversationsTest, TheMaidTellsOfTheSleepingPillsHerMedalAndTheSecretPassage)
{
    Maid& maid = Present<Maid>();
    // She would otherwise wander off between two conversations.
    maid.AllowedLocations.clear();
    const std::string yourself = "Can you tell me about yourself?";
    const std::string will = "Do you know if Lord Wexley had a will?";
    const std::string wexley = "Did you know Lord Wexley very well?";
    const std::string go = "I need to go";
    const Lines questions = {"Tell me about Simon. Is he still working here?",
                             "You hear him pacing in his room?", "I see."};

    Lines shown = Type("talk to maid");
    EXPECT_TRUE(Contains(shown, "Heather Alden"));
    // The opening menu has three options.
    EXPECT_EQ(OptionsIn(shown), (Lines{yourself, will, go}));
    // Asking about herself leaves the menu unchanged, so that question can be asked again.
    Choose("1", yourself, {yourself, will, go});
    // The will question adds the Lord Wexley question before leaving, which moves leaving from key
    // 3 to key 4.
    Choose("2", will, {yourself, will, wexley, go});
    EXPECT_TRUE(Flag("AskedAboutWill"));
    Choose("3", wexley, questions);
    EXPECT_TRUE(Contains(Choose("2", questions[1], questions), "sleeping pills"));
    Choose("1", questions[0], questions);
    Choose("3", questions[2], {yourself, will, wexley, go});
    Choose("4", go, {});

    // With these four flags set, the greeting menu offers eight options.
    for (const char* flag :
         {"TriedToGoUpstairs", "TriedToGoOutside", "ButlerDoorFound", "SilverMedalGiven"})
        State().SetGameFlag(flag);
    const std::string upstairs = "What's up with the butler? He would not let me go upstairs.";
    const std::string gardens = "Do you know where the key to the terrace is?";
    const std::string butler = "Do you know how I could open the butler's room?";
    const std::string secret = "Please tell me about Lucius' room?";
    const Lines all = {yourself, will,   upstairs,
                       gardens,  wexley, "You don't seem to like the butler very much?",
                       butler,   secret, go};
    shown = Type("talk to maid");
    EXPECT_EQ(Lines(shown.begin(), shown.begin() + 2), Says("The maid", "Hello again!"));
    // The question about disliking the butler is not offered yet. It appears only after the
    // terrace key question, which also sets the Lucius flag.
    EXPECT_EQ(OptionsIn(shown),
              (Lines{yourself, will, upstairs, gardens, wexley, butler, secret, go}));
    Choose("4", gardens, all);
    EXPECT_TRUE(Flag("Lucius"));
    // all[5] is the newly added butler question, now at key 6.
    EXPECT_TRUE(Contains(Choose("6", all[5], all), "medallion"));
    // The butler's room question opens a two-option sub-menu. Both answers return to the full
    // menu, so it is asked twice here, once for each branch.
    Choose("7", butler,
           {"What help could I provide to you?", "No, I'll try to find my own way in there"});
    EXPECT_TRUE(Contains(Choose("1", "What help could I provide to you?", all), "silver medal"));
    Choose("7", butler,
           {"What help could I provide to you?", "No, I'll try to find my own way in there"});
    shown = Choose("2", "No, I'll try to find my own way in there", all);
    EXPECT_EQ(Lines(shown.begin() + 2, shown.begin() + 4), Says("The maid", "As you wish!"));
    EXPECT_TRUE(Contains(Choose("8", secret, {"Which order would that be?"}), "candle sconces"));
    EXPECT_TRUE(Contains(Choose("1", "Which order would that be?", all), "western painting"));
    // Leaving is now the ninth option.
    shown = Choose("9", go, {});
    EXPECT_EQ(Lines(shown.begin() + 2, shown.begin() + 4),
              Says("The maid", "It was nice talking to you."));
}

TEST_F(ConversationsTest, TheGardenerGivesTheShedKeyOnlyToHisLordOnceHeHasSeedsAndPotatoes)
{
    Gardener& gardener = Present<Gardener>();
    // The key is put in the gardener's contents so each later check can tell by ownership whether
    // it was handed over.
    gardener.AddContent(Get<ShedDoorKey>(), true);
    const std::string who = "Who are you?";
    const std::string lord = "What can you tell me about Lord Wexley?";
    const std::string shed = "Do you know where I could find the key to the shed?";
    const std::string gate =
        "I noticed the garden gate is locked. Any idea where the key could be?";
    const std::string dead = "You do know that he is dead?";
    const std::string go = "I need to go";

    // "old gardener" resolves to the same actor as "gardener".
    Lines shown = Type("talk to old gardener");
    EXPECT_TRUE(Contains(shown, "Simon Parker"));
    EXPECT_EQ(OptionsIn(shown), (Lines{who, lord, go}));
    EXPECT_TRUE(Contains(Choose("1", who, {who, lord, go}), "clothing"));
    // The Lord question leads into a two-step chain with one option each, and the chain returns to
    // the main menu.
    Choose("2", lord, {dead});
    Choose("1", dead, {"When have you seen Lord Wexley last time?"});
    EXPECT_TRUE(Contains(Choose("1", "When have you seen Lord Wexley last time?", {who, lord, go}),
                         "study"));
    Choose("3", go, {});

    // Finding the shed and the gate adds two questions between the Lord question and leaving.
    State().SetGameFlag("FoundShed");
    State().SetGameFlag("FoundGardenGate");
    const Lines main = {who, lord, shed, gate, go};
    shown = Type("talk to gardener");
    EXPECT_EQ(OptionsIn(shown), main);
    EXPECT_FALSE(Contains(shown, "Simon Parker"));
    EXPECT_TRUE(Contains(Choose("4", gate, main), "dig"));
    // Asking for the key leads to a refusal branch. "Whatever." returns to the main menu, and the
    // key stays with the gardener.
    Choose("3", shed, {"Could you give it to me?"});
    Choose("1", "Could you give it to me?", {dead, "Whatever."});
    Choose("2", "Whatever.", main);
    Choose("5", go, {});
    EXPECT_TRUE(gardener.Has(Get<ShedDoorKey>()));

    // While this flag is set he greets the player as his lord, and his menu is replaced by three
    // options.
    State().SetGameFlag("WearingCoatOfWexley");
    const std::string lordShed = "You wouldn't have seen the shed key?";
    const Lines mainLord = {lordShed, gate, go};
    shown = Type("talk to gardener");
    EXPECT_EQ(Lines(shown.begin(), shown.begin() + 2), Says("The gardener", "Good day, m'Lord!"));
    EXPECT_EQ(OptionsIn(shown), mainLord);
    // Without the seeds and potatoes, the shed answer points to carrot seeds and he keeps the key.
    EXPECT_TRUE(Contains(Choose("1", lordShed, mainLord), "carrot seeds"));
    Choose("3", go, {});
    EXPECT_TRUE(gardener.Has(Get<ShedDoorKey>()));

    // Hold first moves each item to the player, then OnGiveTo is called directly instead of typing
    // a give command.
    Hold(Get<CarrotSeeds>()).OnGiveTo(gardener);
    Hold(Get<SmallSackOfPotatoes>()).OnGiveTo(gardener);
    Type("talk to gardener");
    // After the handover the shed question is gone from the menu.
    shown = Choose("1", lordShed, {gate, go});
    Lines handover =
        Says("The gardener", "Of course I have, I have it with me. Here you go m'Lord!");
    handover.insert(handover.end(),
                    {"The gardener gives you the small copper key.", "[score +2]", ""});
    // Entries 2 to 6 are the reply, its blank line, the give message, the score notice and a
    // closing blank.
    EXPECT_EQ(Lines(shown.begin() + 2, shown.begin() + 7), handover);
    EXPECT_TRUE(Player().Has(Get<ShedDoorKey>()));
    EXPECT_TRUE(Flag("GivenShedKey"));
    // Handing over the key clears FoundShed.
    EXPECT_FALSE(Flag("FoundShed"));
    EXPECT_EQ(State().CurrentScore, 2);
    Choose("2", go, {});

    // Out of the coat he is the plain gardener again, who knows the player by now.
    State().UnsetGameFlag("WearingCoatOfWexley");
    shown = Type("talk to gardener");
    EXPECT_FALSE(Contains(shown, "m'Lord"));
    EXPECT_EQ(OptionsIn(shown), (Lines{who, lord, gate, go}));
}

TEST_F(ConversationsTest, TheDogOnlyGrowls)
{
    Present<Dog>();
    // Each option is listed with its number, and one empty line follows the whole list.
    const Lines menu = {"1. Nice doggy!", "2. Gimme the shovel!", "3. Drop the shovel!",
                        "4. I need to go", ""};
    Lines expected = Says("The dog", "Ggrrrrr!");
    expected.insert(expected.end(), menu.begin(), menu.end());
    EXPECT_EQ(Type("talk to dog"), expected);

    const std::vector<std::pair<std::string, std::string>> growls = {
        {"Nice doggy!", "Grrr!"},
        {"Gimme the shovel!", "Grrrr rrrrr!"},
        {"Drop the shovel!", "Mmmmhhhrrr!"}};
    // Each of the first three options gets its own growl, then the greeting and the full menu
    // again. The dog's conversation restarts from its opening after every choice.
    for (std::size_t i = 0; i < growls.size(); ++i) {
        Lines answer = {YouSay(growls[i].first), ""};
        for (const std::string& text : Says("The dog", growls[i].second)) answer.push_back(text);
        for (const std::string& text : expected) answer.push_back(text);
        EXPECT_EQ(Type(std::to_string(i + 1)), answer);
    }
    Lines bye = {YouSay("I need to go"), ""};
    for (const std::string& text : Says("The dog", "Grrhh.")) bye.push_back(text);
    // Leaving ends with a growl and no menu.
    EXPECT_EQ(Type("4"), bye);
    EXPECT_FALSE(InConversation());
}

TEST_F(ConversationsTest, LordWexleyRewardsTheFirstTalkAndExplainsHimselfStepByStep)
{
    Present<LordWexley>();
    const std::string alive = "You are alive!";
    const std::string grave = "I thought you were dead. I saw your grave.";
    const std::string funeral = "Why would you fake your funeral?";
    const std::string know = "Does anyone else know about this?";
    const std::string will = "Where is your will, by the way?";
    const std::string go = "I need to go";

    Lines shown = Type("talk to lord wexley");
    // On the first talk the score notice comes before the greeting.
    Lines expected = {"[score +10]"};
    for (const std::string& text : Says("Lord Wexley", "Hello, my name is Lord Wexley."))
        expected.push_back(text);
    EXPECT_EQ(Lines(shown.begin(), shown.begin() + 3), expected);
    EXPECT_EQ(OptionsIn(shown), (Lines{alive, go}));

    // The first question disappears once asked, and the grave and will questions take its place.
    shown = Choose("1", alive, {grave, will, go});
    EXPECT_EQ(Lines(shown.begin() + 2, shown.begin() + 4),
              Says("Lord Wexley", "Yes, well, obviously I am."));
    EXPECT_TRUE(Contains(Choose("1", grave, {grave, funeral, will, go}), "{white}empty{}"));
    // Each answer keeps the earlier questions and adds the next one before the will question.
    Choose("2", funeral, {grave, funeral, know, will, go});
    EXPECT_TRUE(Contains(Choose("3", know, {grave, funeral, know, will, go}),
                         "{white}Twilight Brothers{}"));
    shown = Choose("4", will, {grave, funeral, know, will, go});
    EXPECT_TRUE(Contains(shown, "safe"));
    EXPECT_TRUE(Contains(shown, "journal"));
    Choose("5", go, {});

    // A second talk repeats the greeting without the score notice and keeps every question opened
    // so far. The unchanged score of 10 shows the reward is given once.
    shown = Type("talk to wexley");
    EXPECT_EQ(Lines(shown.begin(), shown.begin() + 2),
              Says("Lord Wexley", "Hello, my name is Lord Wexley."));
    EXPECT_EQ(OptionsIn(shown), (Lines{grave, funeral, know, will, go}));
    EXPECT_EQ(State().CurrentScore, 10);
}

}  // namespace
}  // namespace WexleyMansion::Game::Testing
