// Tests that the dialog loader survives hostile input: random bytes and huge, tricky lines.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "FablewrightEngine/Dialog/ActorDialog.h"
#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {
namespace {

// Loading either gives a dialog whose cursor is valid or raises one of the engine's errors.
void ExpectLoadsOrFails(const std::string& script)
{
    try {
        const auto dialog = ActorDialog::Load(script);
        EXPECT_FALSE(dialog->SectionOrder.empty());
        EXPECT_EQ(dialog->Sections.Size(), dialog->SectionOrder.size());
    } catch (const EngineError&) {
    }
}

TEST(DialogRobustnessTest, RandomScriptsNeverCrash)
{
    // Pieces of the script syntax mixed with stray bytes, so random scripts reach every rule.
    const std::vector<std::string> pieces{
        ":",           ":main",    "\n",           "\r",
        "\r\n",        " ",        "\t",           "#",
        "@ ",          "@",        "->",           "-> ",
        "[",           "]",        "![",           "{",
        "}",           "once",     "Once",         "if ",
        "ifnot ",      "set ",     "unset ",       "trigger ",
        "goto ",       "exit",     "maid:",        "a",
        "_",           "ü",        "\xEF\xBB\xBF", "\x92",
        "\xC3",        "\xF0\x9F", "\xFF",         std::string(1, '\0'),
        "\xE2\x80\xA8"};
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 60);
    for (int round = 0; round < 20000; ++round) {
        std::string script = round % 2 == 0 ? ":s\n" : "";
        for (int i = length(random); i > 0; --i) script += pieces[pick(random)];
        ExpectLoadsOrFails(script);
    }
}

TEST(DialogRobustnessTest, HugeLinesLoadInLinearTime)
{
    // Lines built to defeat a backtracking matcher: each would take hours if every possible
    // end of an option's text were tried against the rest of the line.
    constexpr int n = 200000;
    std::string arrows = ":s\n@ x";
    std::string brackets = ":s\n@ x";
    std::string words = ":s\n@ x ->";
    for (int i = 0; i < n; ++i) {
        arrows += " ->a";
        brackets += "![a";
        words += "w";
    }
    const auto withArrows = ActorDialog::Load(arrows + "\n");
    EXPECT_EQ(withArrows->Sections.At("s")[0].Goto, "a");
    EXPECT_EQ(withArrows->Sections.At("s")[0].Lines.size(), arrows.size() - 3 - 2 - 4);
    const auto withBrackets = ActorDialog::Load(brackets + "]\n");
    EXPECT_EQ(withBrackets->Sections.At("s")[0].Conditional, DialogInstructionConditional::IfFalse);
    const auto withWord = ActorDialog::Load(words + " {once}\n");
    EXPECT_EQ(withWord->Sections.At("s")[0].Goto.size(), static_cast<std::size_t>(n));

    std::string manySections;
    std::string continued = ":s\nmaid: a\n";
    for (int i = 0; i < n; ++i) {
        manySections.append(":").append(std::to_string(i)).append("\nexit\n");
        continued += " b\n";
    }
    EXPECT_EQ(ActorDialog::Load(manySections)->SectionOrder.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(ActorDialog::Load(continued)->Sections.At("s")[0].Lines.size(),
              static_cast<std::size_t>(1 + 2 * n));
}

}  // namespace
}  // namespace FablewrightEngine
