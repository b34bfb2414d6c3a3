// Tests of the five dialog scripts compiled into the game: they load, every jump lands on a
// section, no run can loop or end without a choice or an exit, and they hold the options and
// flags the rest of the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FablewrightEngine/Dialog/DialogInstruction.h"
#include "FablewrightEngine/Utils/StringExtensions.h"
#include "tests/WexleyMansion.Game/Actors/ActorsWorld.h"

namespace WexleyMansion::Game::Testing {
namespace {

using FablewrightEngine::DialogInstruction;
using Type = FablewrightEngine::DialogInstructionType;
using Conditional = FablewrightEngine::DialogInstructionConditional;

// The dialog scripts checked by the tests that run over every file.
const std::vector<std::string> Scripts = {"butler.acd", "maid.acd", "gardener.acd", "dog.acd",
                                          "lordwexley.acd"};
// The leading mark that only the files flagged byteOrderMark in Shapes may start with.
const std::string ByteOrderMark = "\xEF\xBB\xBF";

// The expected layout of one script: its file name, whether it opens with the mark, and its
// section labels in load order.
struct Shape {
    std::string file;
    bool byteOrderMark;
    std::vector<std::string> sections;
};

const std::vector<Shape> Shapes = {
    {"butler.acd",
     false,
     {"firstmeeting", "nexttime", "main", "will", "will2", "selling", "cellar", "upstairs",
      "gardens", "exit"}},
    {"maid.acd",
     false,
     {"start", "nexttime", "main", "yourself", "will", "upstairs", "gardens", "butlerrelationship",
      "wexley", "wexleyquestions", "simon", "pacing", "butler", "asyouwish", "medal",
      "butlersecret", "candleholder", "exit"}},
    {"gardener.acd",
     false,
     {"aslord", "intro", "main", "shedkey", "shedkeygive", "simon", "wexley", "wexleydead",
      "wexleylast", "gardengate", "mainlord", "lordshedkey", "lordshedkeycarrotpotato",
      "gardengatelord", "exit"}},
    {"dog.acd", true, {"main", "grr", "grrrr", "mmhh", "exit"}},
    {"lordwexley.acd",
     true,
     {"entry", "main", "alive", "grave", "funeral", "know", "will", "exit"}},
};

// Each resource must exist, contain no carriage returns, be left unchanged by SanitizeUtf8, and
// start with '#' right after any mark. Its loaded SectionOrder must then equal the expected list.
TEST(ActorScriptsTest, EveryScriptLoadsFromTheGameWithItsSectionsInOrder)
{
    for (const Shape& shape : Shapes) {
        SCOPED_TRACE(shape.file);
        const auto bytes = FindResource("WexleyMansion.Game.Actors." + shape.file);
        ASSERT_TRUE(bytes.has_value());
        const std::string_view text = *bytes;
        EXPECT_EQ(text.starts_with(ByteOrderMark), shape.byteOrderMark);
        EXPECT_EQ(text.find('\r'), std::string_view::npos);
        EXPECT_EQ(FablewrightEngine::StringExtensions::SanitizeUtf8(text), text);
        EXPECT_TRUE(text.starts_with(shape.byteOrderMark ? ByteOrderMark + "#" : "#"));
        EXPECT_EQ(LoadScript(shape.file)->SectionOrder, shape.sections);
    }
    // An unknown script name yields no resource.
    EXPECT_FALSE(FindResource("WexleyMansion.Game.Actors.nobody.acd").has_value());
}

// Follows one run of the conversation from the start of a section, taking every guard both
// ways. True when the run is sure to end with an option that is always offered or after an
// exit; a jump to a missing section, a guard in the last section, an empty section or a run
// that comes back to a section it passed fails the test.
bool RunEndsWithAChoice(const ActorDialog& dialog, const std::string& label,
                        std::vector<std::string> path, bool choiceOrExit)
{
    // The path is passed by value, so each branch keeps its own record of the sections it has
    // passed, and meeting one of them again counts as a loop.
    if (std::ranges::find(path, label) != path.end()) {
        ADD_FAILURE() << "a run loops back to " << label;
        return false;
    }
    path.push_back(label);
    // Find returns null for a label that is not in the script, which covers a jump to a missing
    // section.
    const std::vector<DialogInstruction>* section = dialog.Sections.Find(label);
    if (section == nullptr || section->empty()) {
        ADD_FAILURE() << "no instructions under " << label;
        return false;
    }
    for (const DialogInstruction& instruction : *section) {
        switch (instruction.Type) {
            case Type::If:
            case Type::IfNot: {
                // A guard is followed both ways: once into the section that comes next in
                // SectionOrder, by recursing, and once past the guard, by going on through this
                // section. choiceOrExit is passed by value, so a choice found in the branch does
                // not count for the rest of this section.
                const auto at = std::ranges::find(dialog.SectionOrder, label);
                if (at + 1 == dialog.SectionOrder.end()) {
                    ADD_FAILURE() << "a guard in the last section " << label;
                    return false;
                }
                if (!RunEndsWithAChoice(dialog, *(at + 1), path, choiceOrExit)) return false;
                break;
            }
            case Type::PlayerSay:
                // Only an option with no condition counts, since an option guarded by a flag or a
                // once-rule might not be offered.
                choiceOrExit |= instruction.Conditional == Conditional::NoConditions;
                break;
            case Type::ExitDialog:
                choiceOrExit = true;
                break;
            case Type::Goto:
                // A jump ends the scan of this section, and the run's result is decided by the
                // target section.
                return RunEndsWithAChoice(dialog, instruction.Goto, path, choiceOrExit);
            default:
                break;
        }
    }
    // Reaching the end of a section with no unconditional option and no exit means the player
    // would be left with nothing to choose.
    if (!choiceOrExit) ADD_FAILURE() << "a run ends in " << label << " with nothing to choose";
    return choiceOrExit;
}

TEST(ActorScriptsTest, EveryJumpLandsOnASectionAndNoRunSpinsOrStrands)
{
    for (const std::string& file : Scripts) {
        SCOPED_TRACE(file);
        const auto dialog = LoadScript(file);
        for (const std::string& label : dialog->SectionOrder) {
            SCOPED_TRACE(label);
            // Every section is tried as a starting point, with an empty path and nothing yet to
            // choose.
            EXPECT_TRUE(RunEndsWithAChoice(*dialog, label, {}, false));
            for (const DialogInstruction& instruction : dialog->Sections.At(label)) {
                if (instruction.Type == Type::PlayerSay) {
                    // Every option's target must be a section of the same script; the message
                    // prints the option text and its target.
                    EXPECT_TRUE(dialog->Sections.Contains(instruction.Goto))
                        << instruction.Lines << " -> '" << instruction.Goto << "'";
                }
                // An exit anywhere else would mean a speech line that the loader read as one.
                if (instruction.Type == Type::ExitDialog) {
                    EXPECT_EQ(label, "exit");
                }
            }
        }
    }
}

// One player option, flattened from a PlayerSay instruction, so whole scripts can be compared as
// lists.
struct Option {
    std::string section;
    std::string text;
    std::string target;
    // "" always offered, "[Flag]" while the flag is set, "{once}" until chosen.
    std::string condition;
    bool operator==(const Option&) const = default;
    // Lets gtest print a readable line for each option when the lists differ.
    friend std::ostream& operator<<(std::ostream& os, const Option& o)
    {
        return os << o.section << ": " << o.text << " -> " << o.target << " " << o.condition;
    }
};

// Walks the sections in SectionOrder and keeps each PlayerSay in place. IfTrue becomes "[Flag]",
// IfFalse becomes "![Flag]" and Once becomes "{once}"; any other conditional leaves the condition
// empty.
std::vector<Option> OptionsOf(const ActorDialog& dialog)
{
    std::vector<Option> options;
    for (const std::string& label : dialog.SectionOrder) {
        for (const DialogInstruction& instruction : dialog.Sections.At(label)) {
            if (instruction.Type != Type::PlayerSay) continue;
            std::string condition;
            if (instruction.Conditional == Conditional::IfTrue)
                condition = "[" + instruction.Flag + "]";
            if (instruction.Conditional == Conditional::IfFalse)
                condition = "![" + instruction.Flag + "]";
            if (instruction.Conditional == Conditional::Once) condition = "{once}";
            options.push_back({label, instruction.Lines, instruction.Goto, condition});
        }
    }
    return options;
}

TEST(ActorScriptsTest, TheScriptsOfferTheGamesOptions)
{
    const std::vector<std::pair<std::string, std::vector<Option>>> expected = {
        {"butler.acd",
         {{"firstmeeting", "I am here about the will of Lord Wexley.", "will", ""},
          {"main", "Why wouldn't you allow me to go upstairs?", "upstairs", "[TriedToGoUpstairs]"},
          {"main", "Do you know where I could find the terrace door key?", "gardens",
           "[TriedToGoOutside]"},
          {"main", "There seems to be no light in the cellars", "cellar", "[TriedCellarLights]"},
          {"main", "Why sell of the things of Lord Wexley? Isn't that illegal?", "selling",
           "{once}"},
          {"main", "So you wouldn't know where the will is?", "will2", ""},
          {"main", "I need to go", "exit", ""}}},
        {"maid.acd",
         {{"main", "Can you tell me about yourself?", "yourself", ""},
          {"main", "Do you know if Lord Wexley had a will?", "will", ""},
          {"main", "What's up with the butler? He would not let me go upstairs.", "upstairs",
           "[TriedToGoUpstairs]"},
          {"main", "Do you know where the key to the terrace is?", "gardens", "[TriedToGoOutside]"},
          {"main", "Did you know Lord Wexley very well?", "wexley", "[AskedAboutWill]"},
          {"main", "You don't seem to like the butler very much?", "butlerrelationship",
           "[Lucius]"},
          {"main", "Do you know how I could open the butler's room?", "butler",
           "[ButlerDoorFound]"},
          {"main", "Please tell me about Lucius' room?", "butlersecret", "[SilverMedalGiven]"},
          {"main", "I need to go", "exit", ""},
          {"wexleyquestions", "Tell me about Simon. Is he still working here?", "simon", ""},
          {"wexleyquestions", "You hear him pacing in his room?", "pacing", ""},
          {"wexleyquestions", "I see.", "main", ""},
          {"butler", "What help could I provide to you?", "medal", ""},
          {"butler", "No, I'll try to find my own way in there", "asyouwish", ""},
          {"butlersecret", "Which order would that be?", "candleholder", ""}}},
        {"gardener.acd",
         {{"main", "Who are you?", "simon", ""},
          {"main", "What can you tell me about Lord Wexley?", "wexley", ""},
          {"main", "Do you know where I could find the key to the shed?", "shedkey", "[FoundShed]"},
          {"main", "I noticed the garden gate is locked. Any idea where the key could be?",
           "gardengate", "[FoundGardenGate]"},
          {"main", "I need to go", "exit", ""},
          {"shedkey", "Could you give it to me?", "shedkeygive", ""},
          {"shedkeygive", "You do know that he is dead?", "wexleydead", ""},
          {"shedkeygive", "Whatever.", "main", ""},
          {"wexley", "You do know that he is dead?", "wexleydead", ""},
          {"wexleydead", "When have you seen Lord Wexley last time?", "wexleylast", ""},
          {"mainlord", "You wouldn't have seen the shed key?", "lordshedkey", "[FoundShed]"},
          {"mainlord", "I noticed the garden gate is locked. Any idea where the key could be?",
           "gardengatelord", "[FoundGardenGate]"},
          {"mainlord", "I need to go", "exit", ""}}},
        {"dog.acd",
         {{"main", "Nice doggy!", "grr", ""},
          {"main", "Gimme the shovel!", "grrrr", ""},
          {"main", "Drop the shovel!", "mmhh", ""},
          {"main", "I need to go", "exit", ""}}},
        {"lordwexley.acd",
         {{"main", "You are alive!", "alive", "{once}"},
          {"main", "I thought you were dead. I saw your grave.", "grave", "[WexleyIsAlive]"},
          {"main", "Why would you fake your funeral?", "funeral", "[WexleyFakedFuneral]"},
          {"main", "Does anyone else know about this?", "know", "[WexleyHadHelp]"},
          {"main", "Where is your will, by the way?", "will", "[WexleyIsAlive]"},
          {"main", "I need to go", "exit", ""}}},
    };
    for (const auto& [file, options] : expected) {
        SCOPED_TRACE(file);
        EXPECT_EQ(OptionsOf(*LoadScript(file)), options);
    }
    // Saved games remember the chosen once-options under these names.
    EXPECT_EQ(LoadScript("butler.acd")->Sections.At("main")[3].SelfName, "__$_main_4");
    EXPECT_EQ(LoadScript("lordwexley.acd")->Sections.At("main")[0].SelfName, "__$_main_1");
}

// The flag names one script uses, grouped by instruction kind; triggered holds event names rather
// than flags.
struct Flags {
    std::set<std::string> tested;  // by guards
    std::set<std::string> set;
    std::set<std::string> unset;
    std::set<std::string> triggered;
    bool operator==(const Flags&) const = default;
};

TEST(ActorScriptsTest, TheScriptsGuardSetAndTriggerTheGamesFlags)
{
    // The dog's script touches no flags at all. The gardener's script triggers "GiveShedKey", the
    // same event that ActorEventsTest sends to the gardener, and tests "GardenerSatisfied", which
    // his gift handling sets.
    const std::vector<std::pair<std::string, Flags>> expected = {
        {"butler.acd", {{"TalkedToButler"}, {"TalkedToButler"}, {}, {}}},
        {"maid.acd", {{"TalkedToMaid"}, {"TalkedToMaid", "AskedAboutWill", "Lucius"}, {}, {}}},
        {"gardener.acd",
         {{"WearingCoatOfWexley", "TalkedToGardener", "GardenerSatisfied"},
          {"TalkedToGardener", "GivenShedKey"},
          {"FoundShed"},
          {"GiveShedKey"}}},
        {"dog.acd", {}},
        {"lordwexley.acd", {{}, {"WexleyIsAlive", "WexleyFakedFuneral", "WexleyHadHelp"}, {}, {}}},
    };
    for (const auto& [file, flags] : expected) {
        SCOPED_TRACE(file);
        Flags found;
        const auto dialog = LoadScript(file);
        // Sections are read in map order, which does not matter here because every result goes
        // into a set.
        for (const auto& [label, section] : dialog->Sections) {
            for (const DialogInstruction& instruction : section) {
                if (instruction.Type == Type::If || instruction.Type == Type::IfNot)
                    found.tested.insert(instruction.Flag);
                if (instruction.Type == Type::Set) found.set.insert(instruction.Flag);
                if (instruction.Type == Type::Unset) found.unset.insert(instruction.Flag);
                if (instruction.Type == Type::Trigger)
                    found.triggered.insert(instruction.EventName);
            }
        }
        // Compared with EXPECT_TRUE because Flags has no printer for gtest to show.
        EXPECT_TRUE(found == flags);
    }
}

}  // namespace
}  // namespace WexleyMansion::Game::Testing
