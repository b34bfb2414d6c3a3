// Drives a POSIX terminal: buffered writes, ANSI escapes, window size and raw key reads.
#include "FablewrightEngine/Services/PosixTerminal.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

namespace {

constexpr char resetColor[] = "\x1b[0m";

// What a dying process must put back; written before a key read switches the mode, read only
// by the signal handler.
struct termios savedMode;
volatile sig_atomic_t rawModeFd = -1;
volatile sig_atomic_t colorResetFd = -1;

extern "C" void RestoreTerminalAndDie(int signal)
{
    int saved = errno;
    if (rawModeFd >= 0) tcsetattr(rawModeFd, TCSANOW, &savedMode);
    if (colorResetFd >= 0) {
        ssize_t ignored = write(colorResetFd, resetColor, sizeof resetColor - 1);
        (void)ignored;
    }
    errno = saved;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// A program that calls exit() skips the terminal's destructor; its colour must not outlive it.
extern "C" void ResetColorAtExit()
{
    if (colorResetFd < 0) return;
    ssize_t ignored = write(colorResetFd, resetColor, sizeof resetColor - 1);
    (void)ignored;
}

// A signal the process already ignores or handles stays as it is (nohup relies on that); the
// handler, once installed, is no longer the default, so a second terminal installs nothing.
void InstallSignalHandlers()
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) != 0) continue;
        if ((previous.sa_flags & SA_SIGINFO) != 0 || previous.sa_handler != SIG_DFL) continue;
        struct sigaction action {};
        action.sa_handler = RestoreTerminalAndDie;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

const char* ColorEscape(TerminalColor color)
{
    switch (color) {
        case TerminalColor::DefaultGrey:
            return "\x1b[37m";
        case TerminalColor::BrightRed:
            return "\x1b[91m";
        case TerminalColor::BrightGreen:
            return "\x1b[92m";
        case TerminalColor::BrightYellow:
            return "\x1b[93m";
        case TerminalColor::BrightBlue:
            return "\x1b[94m";
        case TerminalColor::BrightCyan:
            return "\x1b[96m";
        case TerminalColor::BrightWhite:
            return "\x1b[97m";
    }
    return "\x1b[37m";
}

std::string FirstCharacter(const std::string& line)
{
    std::u32string decoded = StringExtensions::DecodeUtf8(line);
    return decoded.empty() ? std::string() : StringExtensions::EncodeUtf8(decoded[0]);
}

std::size_t SequenceLength(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Puts the terminal's mode back however the key read is left.
class RawMode {
public:
    RawMode(int fd, bool echo) : fd(fd)
    {
        if (tcgetattr(fd, &savedMode) != 0) return;
        struct termios raw = savedMode;
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        if (echo) raw.c_lflag |= ECHO;
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        rawModeFd = fd;
        active = tcsetattr(fd, TCSANOW, &raw) == 0;
        if (!active) rawModeFd = -1;
    }
    ~RawMode()
    {
        if (!active) return;
        tcsetattr(fd, TCSANOW, &savedMode);
        rawModeFd = -1;
    }
    RawMode(const RawMode&) = delete;
    RawMode& operator=(const RawMode&) = delete;

    // An escape sequence (an arrow key) arrives as one burst; reads then stop at its end.
    bool ReadWithoutWaiting()
    {
        struct termios quick {};
        if (!active || tcgetattr(fd, &quick) != 0) return false;
        quick.c_cc[VMIN] = 0;
        quick.c_cc[VTIME] = 0;
        return tcsetattr(fd, TCSANOW, &quick) == 0;
    }

private:
    int fd;
    bool active = false;
};

}  // namespace

PosixTerminal::PosixTerminal(int inputFd, int outputFd)
    : inputFd(inputFd),
      outputFd(outputFd),
      inputIsTerminal(isatty(inputFd) == 1),
      outputIsTerminal(isatty(outputFd) == 1)
{
    if (inputIsTerminal || outputIsTerminal) InstallSignalHandlers();
    static const bool exitHookInstalled = std::atexit(ResetColorAtExit) == 0;
    (void)exitHookInstalled;
}

PosixTerminal::~PosixTerminal()
{
    if (colorWritten) pendingOutput += resetColor;
    Flush();
    if (colorResetFd == outputFd) colorResetFd = -1;
}

void PosixTerminal::Write(std::string_view text)
{
    pendingOutput += text;
    if (pendingOutput.size() >= 16384) Flush();
}

void PosixTerminal::SetColor(TerminalColor value)
{
    if (!outputIsTerminal || (colorKnown && value == color)) return;
    pendingOutput += ColorEscape(value);
    color = value;
    colorKnown = true;
    colorWritten = true;
    colorResetFd = outputFd;
}

void PosixTerminal::SetTitle(const std::string& title)
{
    if (!outputIsTerminal) return;
    // A control character would end the escape early and show the rest as text.
    pendingOutput += "\x1b]0;";
    for (char c : title)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) pendingOutput += c;
    pendingOutput += '\x07';
}

TerminalSize PosixTerminal::Size()
{
    TerminalSize size;
    if (!outputIsTerminal) return size;
    struct winsize window {};
    if (ioctl(outputFd, TIOCGWINSZ, &window) == 0) {
        if (window.ws_col > 0) size.Width = window.ws_col;
        if (window.ws_row > 0) size.Height = window.ws_row;
    }
    return size;
}

void PosixTerminal::Flush()
{
    std::size_t done = 0;
    while (done < pendingOutput.size()) {
        ssize_t n = write(outputFd, pendingOutput.data() + done, pendingOutput.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Nobody is reading any more; what cannot be shown is dropped.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    pendingOutput.clear();
}

std::optional<unsigned char> PosixTerminal::ReadByte()
{
    if (inputPos < inputBuffer.size()) return static_cast<unsigned char>(inputBuffer[inputPos++]);
    inputBuffer.clear();
    inputPos = 0;
    char chunk[4096];
    for (;;) {
        ssize_t n = read(inputFd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        inputBuffer.assign(chunk, static_cast<std::size_t>(n));
        return static_cast<unsigned char>(inputBuffer[inputPos++]);
    }
}

std::optional<std::string> PosixTerminal::ReadLine()
{
    Flush();
    std::string line;
    bool any = false;
    while (std::optional<unsigned char> byte = ReadByte()) {
        any = true;
        if (*byte == '\n') break;
        line += static_cast<char>(*byte);
    }
    if (!any) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::optional<std::string> PosixTerminal::ReadKey(bool echo)
{
    Flush();
    if (!inputIsTerminal) {
        std::optional<std::string> line = ReadLine();
        if (!line) return std::nullopt;
        return FirstCharacter(*line);
    }
    return ReadRawKey(echo);
}

std::optional<std::string> PosixTerminal::ReadRawKey(bool echo)
{
    RawMode mode(inputFd, echo);
    std::optional<unsigned char> lead = ReadByte();
    if (!lead) return std::nullopt;
    std::string key(1, static_cast<char>(*lead));
    if (*lead == 0x1b) {
        // The rest of the sequence is part of this one key press.
        inputBuffer.clear();
        inputPos = 0;
        char rest[64];
        if (mode.ReadWithoutWaiting())
            while (read(inputFd, rest, sizeof rest) > 0) {
            }
        return key;
    }
    for (std::size_t i = 1; i < SequenceLength(*lead); ++i) {
        std::optional<unsigned char> next = ReadByte();
        if (!next) break;
        if ((*next & 0xC0) != 0x80) {
            --inputPos;
            break;
        }
        key += static_cast<char>(*next);
    }
    return key;
}

bool PosixTerminal::OutputIsTerminal() const { return outputIsTerminal; }

bool PosixTerminal::InputIsTerminal() const { return inputIsTerminal; }

}  // namespace FablewrightEngine
