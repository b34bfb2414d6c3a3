// The mansion game on a pseudo-terminal: Ctrl-Z in a conversation, the pause, the window title
// given back at every end, and a terminal that shows no escapes.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "FablewrightEngine/GameContext.h"
#include "WexleyMansion/Program.h"
#include "tests/FablewrightEngine/Fixtures/PseudoTerminal.h"
#include "tests/FablewrightEngine/Saves/ScratchDirectory.h"

namespace {

namespace FW = FablewrightEngine;
using FW::Testing::InLineMode;
using FW::Testing::ReadUntil;
using FW::Testing::Send;
using FW::Testing::WaitForChild;
using FW::Testing::WaitForKeyMode;

constexpr std::string_view saveTitle = "\x1b[22;0t";
constexpr std::string_view restoreTitle = "\x1b[23;0t";
constexpr std::string_view firstTitle = "\x1b]0;In front of mansion - [Score: 0 out of 74]\a";
constexpr std::string_view blank = "\r            \r";

std::size_t Count(const std::string& text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

bool EndsWith(const std::string& text, std::string_view end)
{
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class ProgramOnTerminal : public FW::Testing::PseudoTerminalTest {
protected:
    // The game as the executable starts it, with TERM as given (nullptr: unset).
    pid_t StartGame(std::optional<std::string> term = "xterm")
    {
        return StartOnTerminal([term] {
            if (term)
                setenv("TERM", term->c_str(), 1);
            else
                unsetenv("TERM");
            FW::GameContext::Instance().ResetForTests();
            return WexleyMansion::Program().Main({});
        });
    }

    // Types a line, as the terminal echoes it, and waits for the prompt after its answer.
    void Type(const std::string& line, std::string_view awaited = "\n>")
    {
        std::size_t from = shown.size();
        Send(master, line + "\r");
        ASSERT_TRUE(ReadUntil(master, shown, line + "\r\n", from));
        ASSERT_TRUE(ReadUntil(master, shown, awaited, from + line.size() + 2)) << shown;
    }

    // Presses ENTER at every pause until the first prompt, checking each pause on the way.
    void PageToThePrompt()
    {
        int pauses = 0;
        for (;;) {
            ASSERT_TRUE(ReadUntil(master, shown, [](const std::string& text) {
                return EndsWith(text, "--more--") || EndsWith(text, "\n>");
            })) << shown;
            if (EndsWith(shown, "\n>")) break;
            ++pauses;
            ASSERT_TRUE(WaitForKeyMode(slave));
            EXPECT_FALSE(FW::Testing::Echoes(slave));
            std::size_t from = shown.size();
            Send(master, "\r");
            // Nothing echoed: the blanking comes straight after "--more--" and clears its row.
            ASSERT_TRUE(ReadUntil(master, shown, [from](const std::string& text) {
                return text.size() >= from + blank.size();
            }));
            EXPECT_EQ(shown.substr(from, blank.size()), blank);
        }
        EXPECT_GT(pauses, 0);
    }

    FW::Testing::ScratchDirectory directory;
    std::string shown;
};

TEST_F(ProgramOnTerminal, AfterCtrlZInAConversationTheNextKeyIsTakenAtOnceUnechoed)
{
    SetWindow(100, 80);
    pid_t child = StartGame();
    ASSERT_TRUE(ReadUntil(master, shown, "\n>"));
    Type("pull rope");
    Type("wait");
    Type("south");
    Type("talk to butler", "I am here about the will of Lord Wexley.");
    ASSERT_TRUE(WaitForKeyMode(slave));

    kill(child, SIGTSTP);  // what the terminal sends on Ctrl-Z
    std::optional<int> status = WaitForChild(child, WUNTRACED);
    ASSERT_TRUE(status && WIFSTOPPED(*status));
    EXPECT_TRUE(InLineMode(slave));
    ASSERT_TRUE(ReadUntil(master, shown, restoreTitle));
    EXPECT_TRUE(EndsWith(shown, std::string("\x1b[0m") + std::string(restoreTitle)));

    kill(child, SIGCONT);  // fg
    std::size_t from = shown.size();
    ASSERT_TRUE(ReadUntil(master, shown, "\x1b]0;Foyer - [Score: 1 out of 74]\a", from));
    EXPECT_NE(shown.find(saveTitle, from), std::string::npos);
    ASSERT_TRUE(WaitForKeyMode(slave));
    EXPECT_FALSE(FW::Testing::Echoes(slave));
    from = shown.size();
    Send(master, "1");  // no ENTER
    ASSERT_TRUE(ReadUntil(master, shown, "The will, sir?", from));
    // An echo would come before the answer.
    std::string beforeAnswer = shown.substr(from, shown.find("You say: ", from) - from);
    EXPECT_EQ(beforeAnswer.find('1'), std::string::npos) << beforeAnswer;

    kill(child, SIGINT);
    status = WaitForChild(child);
    ASSERT_TRUE(status && WIFSIGNALED(*status));
    EXPECT_TRUE(InLineMode(slave));
}

// However the game ends, the player's title comes back, once, after the game's last text.
TEST_F(ProgramOnTerminal, TheTitleIsSavedAtTheStartAndGivenBackAtEveryEnd)
{
    enum class End { Quit, EndOfInput, CtrlC };
    for (End end : {End::Quit, End::EndOfInput, End::CtrlC}) {
        SCOPED_TRACE(static_cast<int>(end));
        shown.clear();
        SetWindow(100, 80);
        pid_t child = StartGame();
        ASSERT_TRUE(ReadUntil(master, shown, "\n>"));
        std::size_t saved = shown.find(saveTitle);
        ASSERT_NE(saved, std::string::npos);
        EXPECT_EQ(shown.find("\x1b]0;"), saved + saveTitle.size());
        EXPECT_NE(shown.find(firstTitle), std::string::npos);

        if (end == End::Quit) {
            Type("quit", "[yes/no]? ");
            Send(master, "yes\r");
        } else if (end == End::EndOfInput) {
            Send(master, "\x04");
        } else {
            kill(child, SIGINT);  // what the terminal sends on Ctrl-C
        }
        std::optional<int> status = WaitForChild(child);
        ASSERT_TRUE(status);
        if (end == End::CtrlC) {
            EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT);
        } else {
            EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
        }
        ASSERT_TRUE(ReadUntil(master, shown, restoreTitle, saved));
        shown += FW::Testing::Drain(master);
        EXPECT_TRUE(EndsWith(shown, restoreTitle)) << shown;
        EXPECT_EQ(shown.find("Ok, bye!") != std::string::npos, end != End::CtrlC);
        EXPECT_EQ(Count(shown, saveTitle), 1u);
        EXPECT_EQ(Count(shown, restoreTitle), 1u);
        EXPECT_TRUE(InLineMode(slave));
    }
}

// ENTER at a pause is not echoed, so the pause's row is blanked; a terminal that says it shows
// no escapes gets none, and pages and keys just as a capable one.
TEST_F(ProgramOnTerminal, EnterAtAPauseBlanksItAndOnlyACapableTerminalGetsEscapes)
{
    const std::optional<std::string> terms[] = {"xterm", "dumb", "", std::nullopt};
    for (const std::optional<std::string>& term : terms) {
        SCOPED_TRACE(term.value_or("unset"));
        shown.clear();
        SetWindow(12, 80);
        pid_t child = StartGame(term);
        PageToThePrompt();
        Type("quit", "[yes/no]? ");
        Send(master, "yes\r");
        std::optional<int> status = WaitForChild(child);
        ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
        shown += FW::Testing::Drain(master);
        EXPECT_NE(shown.find("Ok, bye!"), std::string::npos);
        bool capable = term == "xterm";
        EXPECT_EQ(shown.find('\x1b') != std::string::npos, capable) << shown;
        EXPECT_EQ(shown.find(firstTitle) != std::string::npos, capable);
    }
}

}  // namespace
