// The real terminal on POSIX file descriptors: ANSI colours, the title escape, termios key reads.
#pragma once

#include <string>

#include "FablewrightEngine/Services/Terminal.h"

namespace FablewrightEngine {

// Colours and the title are written only when the output is a terminal that shows escapes (TERM
// is set and not "dumb"); without a terminal the width is 80 columns. A key read switches the
// input terminal out of line mode for the one read only. The player's mode, colour and title are
// given back when the read ends (the mode), when the terminal goes away, before the process dies
// of Ctrl-C, SIGTERM or SIGHUP, and when Ctrl-Z stops it; once continued, the game's are set
// again.
class PosixTerminal final : public Terminal {
public:
    // The descriptors stay open; they belong to the caller.
    explicit PosixTerminal(int inputFd = 0, int outputFd = 1);
    ~PosixTerminal() override;
    PosixTerminal(const PosixTerminal&) = delete;
    PosixTerminal& operator=(const PosixTerminal&) = delete;

    void Write(std::string_view text) override;
    void SetColor(TerminalColor color) override;
    void SetTitle(const std::string& title) override;
    TerminalSize Size() override;
    void Flush() override;
    std::optional<std::string> ReadLine() override;
    std::optional<std::string> ReadKey(bool echo) override;
    bool OutputIsTerminal() const override;
    bool InputIsTerminal() const override;

private:
    std::optional<unsigned char> ReadByte();
    std::optional<std::string> ReadRawKey(bool echo);

    int inputFd;
    int outputFd;
    bool inputIsTerminal;
    bool outputIsTerminal;
    bool escapes;
    bool colorWritten = false;
    bool colorKnown = false;
    TerminalColor color = TerminalColor::DefaultGrey;
    std::string pendingOutput;
    std::string inputBuffer;
    std::size_t inputPos = 0;
};

}  // namespace FablewrightEngine
