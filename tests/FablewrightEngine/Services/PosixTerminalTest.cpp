// Tests of the real terminal on pipes and pseudo-terminals: escapes, reads, and the mode restored.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "FablewrightEngine/Services/PosixTerminal.h"

namespace FablewrightEngine {
namespace {

// Whatever can be read from fd within the timeout.
std::string Drain(int fd, int timeoutMs = 200)
{
    std::string text;
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, timeoutMs) > 0 && (p.revents & POLLIN) != 0) {
        char buffer[256];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        timeoutMs = 50;
    }
    return text;
}

void Send(int fd, std::string_view text)
{
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

bool InLineMode(int fd)
{
    termios mode{};
    tcgetattr(fd, &mode);
    return (mode.c_lflag & ICANON) != 0 && (mode.c_lflag & ECHO) != 0;
}

bool WaitForKeyMode(int fd)
{
    for (int i = 0; i < 500; ++i) {
        termios mode{};
        tcgetattr(fd, &mode);
        if ((mode.c_lflag & ICANON) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

struct Pipes {
    Pipes()
    {
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
    }
    ~Pipes()
    {
        for (int fd : {in[0], in[1], out[0], out[1]})
            if (fd >= 0) close(fd);
    }
    void EndInput()
    {
        close(in[1]);
        in[1] = -1;
    }
    int in[2]{-1, -1};
    int out[2]{-1, -1};
};

TEST(PosixTerminalTest, OnPipesWritesPlainTextAndReadsLines)
{
    Pipes pipes;
    Send(pipes.in[1], "look\r\n\n12\n\nlast");
    pipes.EndInput();
    PosixTerminal terminal(pipes.in[0], pipes.out[1]);
    EXPECT_FALSE(terminal.InputIsTerminal());
    EXPECT_FALSE(terminal.OutputIsTerminal());
    EXPECT_EQ(terminal.Size().Width, 80);

    terminal.SetColor(TerminalColor::BrightRed);
    terminal.SetTitle("Hall");
    terminal.Write("prompt>");
    EXPECT_EQ(terminal.ReadLine(), "look");
    // Everything written is out before the read.
    EXPECT_EQ(Drain(pipes.out[0]), "prompt>");
    EXPECT_EQ(terminal.ReadLine(), "");
    EXPECT_EQ(terminal.ReadKey(false), "1");
    EXPECT_EQ(terminal.ReadKey(true), "");
    EXPECT_EQ(terminal.ReadLine(), "last");
    EXPECT_EQ(terminal.ReadLine(), std::nullopt);
    EXPECT_EQ(terminal.ReadKey(false), std::nullopt);
}

class PseudoTerminal : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0); }
    void TearDown() override
    {
        close(master);
        close(slave);
    }
    int master = -1;
    int slave = -1;
};

TEST_F(PseudoTerminal, WritesColourAndTitleEscapesAndReadsTheSize)
{
    winsize window{};
    window.ws_row = 30;
    window.ws_col = 100;
    ASSERT_EQ(ioctl(slave, TIOCSWINSZ, &window), 0);
    {
        PosixTerminal terminal(slave, slave);
        EXPECT_TRUE(terminal.OutputIsTerminal());
        EXPECT_EQ(terminal.Size().Width, 100);
        EXPECT_EQ(terminal.Size().Height, 30);
        terminal.SetColor(TerminalColor::BrightRed);
        terminal.Write("a");
        terminal.SetColor(TerminalColor::BrightRed);
        terminal.SetColor(TerminalColor::DefaultGrey);
        terminal.Write("b");
        terminal.SetTitle("Hall\a\x1b - [Score: 5 out of 100]");
    }
    EXPECT_EQ(Drain(master),
              "\x1b[91ma\x1b[37mb\x1b]0;Hall - [Score: 5 out of 100]\a"
              "\x1b[0m");
}

// Sends the key once the terminal has left line mode, as a person would type it.
std::thread TypeLater(int master, int slave, std::string key)
{
    return std::thread([=] {
        if (WaitForKeyMode(slave)) Send(master, key);
    });
}

TEST_F(PseudoTerminal, ReadsOneKeyAndPutsTheLineModeBack)
{
    ASSERT_TRUE(InLineMode(slave));
    PosixTerminal terminal(slave, slave);
    struct Case {
        const char* typed;
        bool echo;
        const char* key;
        const char* echoed;
    };
    const Case cases[] = {
        {"7", false, "7", ""}, {"k", true, "k", "k"},
        {"é", false, "é", ""}, {"\x1b[A", false, "\x1b", ""},  // an arrow key is one key press
        {"5", false, "5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::thread typist = TypeLater(master, slave, c.typed);
        EXPECT_EQ(terminal.ReadKey(c.echo), c.key);
        typist.join();
        EXPECT_TRUE(InLineMode(slave));
        EXPECT_EQ(Drain(master, 50), c.echoed);
    }
}

TEST_F(PseudoTerminal, SignalsDuringAKeyReadPutTheModeAndColourBack)
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(signal, SIG_DFL);  // as a fresh program finds it, even under nohup
            PosixTerminal terminal(slave, slave);
            terminal.SetColor(TerminalColor::BrightGreen);
            terminal.Write("x");
            terminal.ReadKey(false);
            _exit(3);
        }
        ASSERT_TRUE(WaitForKeyMode(slave));
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_TRUE(InLineMode(slave));
        EXPECT_EQ(Drain(master), "\x1b[92mx\x1b[0m");
    }
}

TEST_F(PseudoTerminal, ExitWithoutUnwindingStillPutsTheColourBack)
{
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PosixTerminal terminal(slave, slave);
        terminal.SetColor(TerminalColor::BrightRed);
        terminal.Write("error");
        terminal.Flush();
        std::exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(Drain(master), "\x1b[91merror\x1b[0m");
}

}  // namespace
}  // namespace FablewrightEngine
