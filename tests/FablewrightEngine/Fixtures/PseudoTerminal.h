// A pseudo-terminal for the tests of the real terminal, skipped where the machine has none.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace FablewrightEngine::Testing {

// Whatever can be read from fd within the timeout.
inline std::string Drain(int fd, int timeoutMs = 200)
{
    std::string text;
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, timeoutMs) > 0 && (p.revents & POLLIN) != 0) {
        char buffer[4096];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        timeoutMs = 50;
    }
    return text;
}

// Reads from fd, adding to text, until done(text) holds; false if a few seconds pass first.
inline bool ReadUntil(int fd, std::string& text,
                      const std::function<bool(const std::string&)>& done)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done(text)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[4096];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// The same, until the text holds what is awaited at or after from.
inline bool ReadUntil(int fd, std::string& text, std::string_view awaited, std::size_t from = 0)
{
    return ReadUntil(fd, text, [awaited, from](const std::string& read) {
        return read.find(awaited, from) != std::string::npos;
    });
}

inline void Send(int fd, std::string_view text)
{
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

inline bool InLineMode(int fd)
{
    termios mode{};
    tcgetattr(fd, &mode);
    return (mode.c_lflag & ICANON) != 0 && (mode.c_lflag & ECHO) != 0;
}

inline bool Echoes(int fd)
{
    termios mode{};
    tcgetattr(fd, &mode);
    return (mode.c_lflag & ECHO) != 0;
}

// Waits until a key read has switched line mode off.
inline bool WaitForKeyMode(int fd)
{
    for (int i = 0; i < 500; ++i) {
        termios mode{};
        tcgetattr(fd, &mode);
        if ((mode.c_lflag & ICANON) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Sends the key once the terminal has left line mode, as a person would type it.
inline std::thread TypeLater(int master, int slave, std::string key)
{
    return std::thread([=] {
        if (WaitForKeyMode(slave)) Send(master, key);
    });
}

// The child's status once it has ended (or stopped, with WUNTRACED); a child that does neither
// within a few seconds is killed, and nullopt tells so.
inline std::optional<int> WaitForChild(pid_t child, int options = 0)
{
    for (int i = 0; i < 500; ++i) {
        int status = 0;
        pid_t done = waitpid(child, &status, options | WNOHANG);
        if (done == child) return status;
        if (done < 0) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return std::nullopt;
}

// Each test gets a fresh pair, and a TERM that shows escapes whatever the test runner has; where
// no pseudo-terminal can be opened (a container without /dev/pts) the test is skipped.
class PseudoTerminalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* term = std::getenv("TERM")) previousTerm = term;
        setenv("TERM", "xterm", 1);
        if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
            GTEST_SKIP() << "needs a pseudo-terminal, and none can be opened here (openpty: "
                         << std::strerror(errno) << ")";
    }
    void TearDown() override
    {
        if (master >= 0) close(master);
        if (slave >= 0) close(slave);
        if (previousTerm)
            setenv("TERM", previousTerm->c_str(), 1);
        else
            unsetenv("TERM");
    }

    void SetWindow(unsigned short rows, unsigned short columns)
    {
        winsize window{};
        window.ws_row = rows;
        window.ws_col = columns;
        ASSERT_EQ(ioctl(slave, TIOCSWINSZ, &window), 0);
    }

    // Runs body in a child process with the pseudo-terminal as its standard input and output,
    // in a process group of its own (as a shell starts a job, so Ctrl-Z really stops it), with
    // every terminal signal as a fresh program finds it (even under nohup). The child's exit
    // status is body's result.
    pid_t StartOnTerminal(const std::function<int()>& body)
    {
        pid_t child = fork();
        if (child != 0) return child;
        close(master);
        setpgid(0, 0);
        dup2(slave, 0);
        dup2(slave, 1);
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT}) std::signal(signal, SIG_DFL);
        _exit(body());
    }

    int master = -1;
    int slave = -1;

private:
    std::optional<std::string> previousTerm;
};

}  // namespace FablewrightEngine::Testing
