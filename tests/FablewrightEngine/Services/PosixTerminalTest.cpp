// Tests of the real terminal on pipes and pseudo-terminals: escapes, reads, and the mode restored.
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "FablewrightEngine/Services/PosixTerminal.h"
#include "tests/FablewrightEngine/Fixtures/PseudoTerminal.h"

namespace FablewrightEngine {
namespace {

using Testing::Drain;
using Testing::InLineMode;
using Testing::Send;
using Testing::TypeLater;
using Testing::WaitForKeyMode;

// Owns two pipes, each with [0] as the read end and [1] as the write end. Every end starts at -1,
// so a failed pipe call leaves nothing for the destructor to close.
struct Pipes {
    Pipes()
    {
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
    }
    ~Pipes()
    {
        // Ends already closed by EndInput are -1 and skipped, so no descriptor is closed twice.
        for (int fd : {in[0], in[1], out[0], out[1]})
            if (fd >= 0) close(fd);
    }
    void EndInput()
    {
        // Closing the only write end lets reads on in[0] reach end of input once the buffered
        // bytes are used up, so the last reads in the test return nullopt.
        close(in[1]);
        in[1] = -1;
    }
    int in[2]{-1, -1};
    int out[2]{-1, -1};
};

TEST(PosixTerminalTest, OnPipesWritesPlainTextAndReadsLines)
{
    Pipes pipes;
    // The input is written and its write end closed before the terminal exists, so every read
    // below is served from the pipe buffer.
    Send(pipes.in[1], "look\r\n\n12\n\nlast");
    pipes.EndInput();
    PosixTerminal terminal(pipes.in[0], pipes.out[1]);
    EXPECT_FALSE(terminal.InputIsTerminal());
    EXPECT_FALSE(terminal.OutputIsTerminal());
    EXPECT_EQ(terminal.Size().Width, 80);

    // Colour and title calls write nothing to a pipe: the drain below finds only the prompt.
    terminal.SetColor(TerminalColor::BrightRed);
    terminal.SetTitle("Hall");
    terminal.Write("prompt>");
    // The CR of the first line's CR LF is not part of the line.
    EXPECT_EQ(terminal.ReadLine(), "look");
    // Everything written is out before the read.
    EXPECT_EQ(Drain(pipes.out[0]), "prompt>");
    EXPECT_EQ(terminal.ReadLine(), "");
    // On a pipe a key read takes a whole line and gives its first character. "12" yields "1" and
    // its "2" is gone, so the next key read meets the empty line and gives "", and the next line
    // read gets "last".
    EXPECT_EQ(terminal.ReadKey(false), "1");
    EXPECT_EQ(terminal.ReadKey(true), "");
    EXPECT_EQ(terminal.ReadLine(), "last");
    // At end of input both kinds of read give nullopt, not an empty string.
    EXPECT_EQ(terminal.ReadLine(), std::nullopt);
    EXPECT_EQ(terminal.ReadKey(false), std::nullopt);
}

using PseudoTerminal = Testing::PseudoTerminalTest;

TEST_F(PseudoTerminal, WritesColourAndTitleEscapesAndReadsTheSize)
{
    // Rows 30 and columns 100, as the Height and Width checks below show.
    SetWindow(30, 100);
    {
        PosixTerminal terminal(slave, slave);
        EXPECT_TRUE(terminal.OutputIsTerminal());
        EXPECT_EQ(terminal.Size().Width, 100);
        EXPECT_EQ(terminal.Size().Height, 30);
        terminal.SetColor(TerminalColor::BrightRed);
        terminal.Write("a");
        // A repeated BrightRed adds no escape: only one colour escape comes before "a".
        terminal.SetColor(TerminalColor::BrightRed);
        terminal.SetColor(TerminalColor::DefaultGrey);
        terminal.Write("b");
        // The BEL and ESC inside the title are dropped, so the sequence carries "Hall - [Score: 5
        // out of 100]" and only its closing BEL ends it.
        terminal.SetTitle("Hall\a\x1b - [Score: 5 out of 100]");
        terminal.SetTitle("Cellar");
    }
    // The player's title is saved once, before the first, and given back at the end.
    EXPECT_EQ(Drain(master),
              "\x1b[91ma\x1b[37mb\x1b[22;0t\x1b]0;Hall - [Score: 5 out of 100]\a\x1b]0;Cellar\a"
              "\x1b[0m\x1b[23;0t");
}

TEST_F(PseudoTerminal, ATerminalThatShowsNoEscapesGetsNone)
{
    SetWindow(30, 100);
    // Each TERM value, and no TERM at all, is in place before a new terminal is built on the same
    // pseudo-terminal.
    for (const char* term : {"dumb", "", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(term ? term : "unset");
        if (term)
            setenv("TERM", term, 1);
        else
            unsetenv("TERM");
        {
            PosixTerminal terminal(slave, slave);
            EXPECT_TRUE(terminal.OutputIsTerminal());
            EXPECT_EQ(terminal.Size().Width, 100);
            terminal.SetTitle("Hall");
            terminal.SetColor(TerminalColor::BrightRed);
            terminal.Write("a");
            // ReadKey waits for input, so the key is typed from a second thread while this one
            // reads.
            std::thread typist = TypeLater(master, slave, "7");
            EXPECT_EQ(terminal.ReadKey(false), "7");
            typist.join();
        }
        EXPECT_EQ(Drain(master), "a");
    }
}

TEST_F(PseudoTerminal, ReadsOneKeyAndPutsTheLineModeBack)
{
    // The pseudo-terminal must start in line mode, or the InLineMode check after each read would
    // prove nothing.
    ASSERT_TRUE(InLineMode(slave));
    PosixTerminal terminal(slave, slave);
    struct Case {
        const char* typed;
        bool echo;
        const char* key;
        const char* echoed;
    };
    // An arrow key gives only its ESC, and the "5" case after it shows the rest of its sequence is
    // not handed out as later keys. The two-byte "é" comes back whole.
    const Case cases[] = {
        {"7", false, "7", ""}, {"k", true, "k", "k"},
        {"é", false, "é", ""}, {"\x1b[A", false, "\x1b", ""},  // an arrow key is one key press
        {"5", false, "5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::thread typist = TypeLater(master, slave, c.typed);
        // The echo flag decides whether the key is written back; only the "k" case expects it on
        // the master.
        EXPECT_EQ(terminal.ReadKey(c.echo), c.key);
        typist.join();
        EXPECT_TRUE(InLineMode(slave));
        EXPECT_EQ(Drain(master, 50), c.echoed);
    }
}

TEST_F(PseudoTerminal, SignalsDuringAKeyReadPutTheModeColourAndTitleBack)
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        // The child blocks in a key read with a colour and title set. It must die by the signal,
        // so return 3 is never reached.
        pid_t child = StartOnTerminal([] {
            PosixTerminal terminal;
            terminal.SetTitle("Hall");
            terminal.SetColor(TerminalColor::BrightGreen);
            terminal.Write("x");
            terminal.ReadKey(false);
            return 3;
        });
        ASSERT_GE(child, 0);
        // Sending the signal only once the child is in key mode makes it land during the read.
        ASSERT_TRUE(WaitForKeyMode(slave));
        kill(child, signal);
        std::optional<int> status = Testing::WaitForChild(child);
        // The child ends by the same signal, not by exiting, yet line mode, the colour reset and
        // the title restore have all been put back.
        ASSERT_TRUE(status && WIFSIGNALED(*status));
        EXPECT_EQ(WTERMSIG(*status), signal);
        EXPECT_TRUE(InLineMode(slave));
        EXPECT_EQ(Drain(master), "\x1b[22;0t\x1b]0;Hall\a\x1b[92mx\x1b[0m\x1b[23;0t");
    }
}

// Ctrl-Z gives the player's terminal back before the process stops; once continued, the game's
// mode, colour and title are set again, so the next key is taken at once and not echoed.
TEST_F(PseudoTerminal, StopGivesTheTerminalBackAndContinueTakesItAgain)
{
    for (bool keyRead : {true, false}) {
        SCOPED_TRACE(keyRead ? "key read" : "line read");
        pid_t child = StartOnTerminal([keyRead] {
            PosixTerminal terminal;
            terminal.SetTitle("Hall");
            terminal.SetColor(TerminalColor::BrightGreen);
            terminal.Write("x");
            std::optional<std::string> input =
                keyRead ? terminal.ReadKey(false) : terminal.ReadLine();
            terminal.Write("[" + input.value_or("none") + "]");
            return 0;
        });
        ASSERT_GE(child, 0);
        // Only a key read changes the mode, so only then is there a key mode to wait for before
        // stopping.
        if (keyRead) {
            ASSERT_TRUE(WaitForKeyMode(slave));
        }
        std::string shown;
        // Reading up to the "x" makes sure the child has written its screen before it is stopped.
        ASSERT_TRUE(Testing::ReadUntil(master, shown, "x"));
        EXPECT_EQ(shown, "\x1b[22;0t\x1b]0;Hall\a\x1b[92mx");

        kill(child, SIGTSTP);
        // WUNTRACED makes the wait report the stop instead of waiting for an exit.
        std::optional<int> status = Testing::WaitForChild(child, WUNTRACED);
        ASSERT_TRUE(status && WIFSTOPPED(*status));
        EXPECT_TRUE(InLineMode(slave));
        EXPECT_EQ(Drain(master), "\x1b[0m\x1b[23;0t");

        kill(child, SIGCONT);
        shown.clear();
        ASSERT_TRUE(Testing::ReadUntil(master, shown, "Hall\a"));
        // On continue the colour comes back first, then the title is saved and set again.
        EXPECT_EQ(shown, "\x1b[92m\x1b[22;0t\x1b]0;Hall\a");
        if (keyRead) {
            ASSERT_TRUE(WaitForKeyMode(slave));
            EXPECT_FALSE(Testing::Echoes(slave));
            Send(master, "k");
            // The "k" is not echoed: only the bracketed result and the resets at exit follow.
            EXPECT_EQ(Drain(master), "[k]\x1b[0m\x1b[23;0t");
        } else {
            EXPECT_TRUE(InLineMode(slave));
            Send(master, "look\n");
            // In line mode the pseudo-terminal's own echo shows the typed line, with its newline
            // as CR LF, before the result.
            EXPECT_EQ(Drain(master), "look\r\n[look]\x1b[0m\x1b[23;0t");
        }
        status = Testing::WaitForChild(child);
        EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
        EXPECT_TRUE(InLineMode(slave));
    }
}

TEST_F(PseudoTerminal, ExitWithoutUnwindingStillPutsTheColourAndTitleBack)
{
    pid_t child = StartOnTerminal([] {
        PosixTerminal terminal;
        terminal.SetTitle("Hall");
        terminal.SetColor(TerminalColor::BrightRed);
        terminal.Write("error");
        // The flush puts the title and coloured text out before the exit.
        terminal.Flush();
        // std::exit does not unwind, so the local terminal's destructor never runs, yet the resets
        // expected after the text still appear.
        std::exit(1);
        // Never reached after std::exit; it only gives the lambda an int result like the other
        // children.
        return 0;
    });
    ASSERT_GE(child, 0);
    std::optional<int> status = Testing::WaitForChild(child);
    ASSERT_TRUE(status && WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    EXPECT_EQ(Drain(master), "\x1b[22;0t\x1b]0;Hall\a\x1b[91merror\x1b[0m\x1b[23;0t");
}

}  // namespace
}  // namespace FablewrightEngine
