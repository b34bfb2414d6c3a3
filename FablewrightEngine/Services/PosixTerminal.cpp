// Drives a POSIX terminal: buffered writes, ANSI escapes, window size, raw key reads, and the
// terminal given back on stop, exit and signals.
#include "FablewrightEngine/Services/PosixTerminal.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {

namespace {

constexpr char resetColor[] = "\x1b[0m";
// The terminal's title stack: the player's title is pushed before the game's first title and
// popped whenever the terminal is given back. Terminals without the stack ignore both.
constexpr char saveTitle[] = "\x1b[22;0t";
constexpr char restoreTitle[] = "\x1b[23;0t";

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

// What the terminal must be given back when the process stops or dies, and what the game must
// set again when it continues. The signal handlers read it; everything else changes it only
// while those signals are held (SignalsHeld), so a handler never sees half an update.
struct termios playerMode;
struct termios keyMode;
// The input terminal while a key read has it out of line mode.
volatile sig_atomic_t modeFd = -1;
// The output terminal while a colour other than its own may be in force there.
volatile sig_atomic_t colorFd = -1;
volatile sig_atomic_t colorIndex = 0;
// The output terminal once the game has set its title there, and whether the player's title
// is saved on its stack at the moment.
volatile sig_atomic_t titleFd = -1;
volatile sig_atomic_t titleSaved = 0;
// The escape that sets the game's title, to set it again after a stop.
char titleEscape[1024];
volatile sig_atomic_t titleEscapeLength = 0;
// Whether continuing is handled on its own, or by the stop handler once the stop is over.
volatile sig_atomic_t continueHandled = 0;

constexpr int handledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT};

void AddHandledSignals(sigset_t& set)
{
    sigemptyset(&set);
    for (int signal : handledSignals) sigaddset(&set, signal);
}

class SignalsHeld {
public:
    SignalsHeld()
    {
        sigset_t set;
        AddHandledSignals(set);
        sigprocmask(SIG_BLOCK, &set, &previous);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous;
};

// Safe in a signal handler.
void WriteAll(int fd, const char* text, std::size_t length)
{
    while (length > 0) {
        ssize_t n = write(fd, text, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        length -= static_cast<std::size_t>(n);
    }
}

void WriteAll(int fd, const char* text) { WriteAll(fd, text, std::strlen(text)); }

// The player's mode, colour and title, as they were before the game changed them.
void GiveTerminalBack()
{
    if (modeFd >= 0) tcsetattr(modeFd, TCSANOW, &playerMode);
    if (colorFd >= 0) WriteAll(colorFd, resetColor);
    if (titleFd >= 0 && titleSaved) {
        WriteAll(titleFd, restoreTitle);
        titleSaved = 0;
    }
}

// The game's mode, colour and title once more; doing it twice changes nothing.
void TakeTerminalAgain()
{
    if (modeFd >= 0) tcsetattr(modeFd, TCSANOW, &keyMode);
    if (colorFd >= 0) WriteAll(colorFd, ColorEscape(static_cast<TerminalColor>(colorIndex)));
    if (titleFd >= 0 && !titleSaved) {
        WriteAll(titleFd, saveTitle);
        WriteAll(titleFd, titleEscape, static_cast<std::size_t>(titleEscapeLength));
        titleSaved = 1;
    }
}

// A process in the background of its controlling terminal must not touch it: it would only be
// stopped again. Any other terminal has no foreground to wait for.
bool InForeground(int fd)
{
    if (fd < 0) return true;
    pid_t foreground = tcgetpgrp(fd);
    return foreground < 0 || foreground == getpgrp();
}

bool TerminalInForeground()
{
    return InForeground(modeFd) && InForeground(colorFd) && InForeground(titleFd);
}

// The signal's own action (dying or stopping), taken at once; the signal is blocked again
// afterwards, for a stop that is continued.
void RaiseWithDefaultAction(int signal)
{
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
    sigprocmask(SIG_BLOCK, &set, nullptr);
}

extern "C" void RestoreTerminalAndDie(int signal)
{
    int saved = errno;
    GiveTerminalBack();
    errno = saved;
    RaiseWithDefaultAction(signal);
}

void InstallHandler(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    // One handler at a time: the continue handler runs only once the stop handler is over.
    AddHandledSignals(action.sa_mask);
    sigaction(signal, &action, nullptr);
}

extern "C" void TakeTerminalOnContinue(int)
{
    int saved = errno;
    if (TerminalInForeground()) TakeTerminalAgain();
    errno = saved;
}

// Gives the terminal back, really stops, and once continued takes the terminal again.
extern "C" void RestoreTerminalAndStop(int)
{
    int saved = errno;
    if (TerminalInForeground()) GiveTerminalBack();
    RaiseWithDefaultAction(SIGTSTP);
    InstallHandler(SIGTSTP, RestoreTerminalAndStop);
    if (!continueHandled && TerminalInForeground()) TakeTerminalAgain();
    errno = saved;
}

// A program that calls exit() skips the terminal's destructor; its colour and title must not
// outlive it.
extern "C" void GiveTerminalBackAtExit()
{
    SignalsHeld held;
    GiveTerminalBack();
    modeFd = -1;
    colorFd = -1;
    titleFd = -1;
}

// A signal the process already ignores or handles stays as it is (nohup relies on that); the
// handler, once installed, is no longer the default, so a second terminal installs nothing.
void InstallSignalHandlers()
{
    for (int signal : handledSignals) {
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) != 0) continue;
        if ((previous.sa_flags & SA_SIGINFO) != 0 || previous.sa_handler != SIG_DFL) continue;
        if (signal == SIGTSTP)
            InstallHandler(signal, RestoreTerminalAndStop);
        else if (signal == SIGCONT) {
            InstallHandler(signal, TakeTerminalOnContinue);
            continueHandled = 1;
        } else
            InstallHandler(signal, RestoreTerminalAndDie);
    }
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
        SignalsHeld held;
        if (tcgetattr(fd, &playerMode) != 0) return;
        keyMode = playerMode;
        keyMode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        if (echo) keyMode.c_lflag |= ECHO;
        keyMode.c_cc[VMIN] = 1;
        keyMode.c_cc[VTIME] = 0;
        active = tcsetattr(fd, TCSANOW, &keyMode) == 0;
        if (active) modeFd = fd;
    }
    ~RawMode()
    {
        if (!active) return;
        SignalsHeld held;
        tcsetattr(fd, TCSANOW, &playerMode);
        modeFd = -1;
    }
    RawMode(const RawMode&) = delete;
    RawMode& operator=(const RawMode&) = delete;

    // An escape sequence (an arrow key) arrives as one burst; reads then stop at its end.
    bool ReadWithoutWaiting()
    {
        if (!active) return false;
        SignalsHeld held;
        keyMode.c_cc[VMIN] = 0;
        keyMode.c_cc[VTIME] = 0;
        return tcsetattr(fd, TCSANOW, &keyMode) == 0;
    }

private:
    int fd;
    bool active = false;
};

// A terminal that says it cannot show escapes (or says nothing) shows them as garbage.
bool TermShowsEscapes()
{
    const char* term = std::getenv("TERM");
    return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

}  // namespace

PosixTerminal::PosixTerminal(int inputFd, int outputFd)
    : inputFd(inputFd),
      outputFd(outputFd),
      inputIsTerminal(isatty(inputFd) == 1),
      outputIsTerminal(isatty(outputFd) == 1),
      escapes(outputIsTerminal && TermShowsEscapes())
{
    if (inputIsTerminal || outputIsTerminal) InstallSignalHandlers();
    static const bool exitHookInstalled = std::atexit(GiveTerminalBackAtExit) == 0;
    (void)exitHookInstalled;
}

PosixTerminal::~PosixTerminal()
{
    Flush();
    SignalsHeld held;
    if (colorWritten) pendingOutput += resetColor;
    if (titleFd == outputFd && titleSaved) pendingOutput += restoreTitle;
    Flush();
    if (colorFd == outputFd) colorFd = -1;
    if (titleFd == outputFd) {
        titleFd = -1;
        titleSaved = 0;
    }
}

void PosixTerminal::Write(std::string_view text)
{
    pendingOutput += text;
    if (pendingOutput.size() >= 16384) Flush();
}

void PosixTerminal::SetColor(TerminalColor value)
{
    if (!escapes || (colorKnown && value == color)) return;
    pendingOutput += ColorEscape(value);
    color = value;
    colorKnown = true;
    colorWritten = true;
    colorIndex = static_cast<sig_atomic_t>(value);
    colorFd = outputFd;
}

void PosixTerminal::SetTitle(const std::string& title)
{
    if (!escapes) return;
    // A control character would end the escape early and show the rest as text.
    std::string escape = "\x1b]0;";
    for (char c : title)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) escape += c;
    // Kept whole for setting it again after a stop, cut at a character if it is absurdly long.
    std::size_t kept = std::min(escape.size(), sizeof titleEscape - 1);
    if (kept < escape.size())
        while (kept > 0 && (static_cast<unsigned char>(escape[kept]) & 0xC0) == 0x80) --kept;
    escape.resize(kept);
    escape += '\x07';

    Flush();
    // The saved title and its flag change together, or a stop in between would save it twice.
    SignalsHeld held;
    if (titleFd != outputFd || !titleSaved) {
        pendingOutput += saveTitle;
        titleFd = outputFd;
        titleSaved = 1;
    }
    std::memcpy(titleEscape, escape.data(), escape.size());
    titleEscapeLength = static_cast<sig_atomic_t>(escape.size());
    pendingOutput += escape;
    Flush();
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
