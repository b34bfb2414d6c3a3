// Plays the walkthrough file through the real program over pipes, one input a line, reading
// each answer before the next input, and fails on a hang, a crash or a missing full score.
//
// Usage: PlaythroughDriver [--timeout SECONDS] [--restart-at CHECKPOINT] <walkthrough>
//                          <command> [args...]
// The command runs the game (it may be a wrapper such as valgrind followed by the program).
// With --restart-at the game is saved at that checkpoint, ended, and started again with the
// save's name as its last argument, which restores it, before the walkthrough goes on.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/playthrough/Walkthrough.h"

namespace {

using WexleyMansion::Playthrough::ShowsText;
using WexleyMansion::Playthrough::Step;
using WexleyMansion::Playthrough::StepKind;
using Clock = std::chrono::steady_clock;

constexpr int MaxLooksForTheMaid = 300;

struct Failure {
    std::string What;
};

// Whether everything the program printed ends where it waits for the next input: the prompt,
// the yes/no prompt, the last "Press ENTER" line, or a conversation's numbered options and the
// empty line after them.
bool WaitsForInput(const std::string& output)
{
    auto endsWith = [&output](std::string_view tail) {
        return output.size() >= tail.size() &&
               output.compare(output.size() - tail.size(), tail.size(), tail) == 0;
    };
    // The screen ends every wrapped row with a blank.
    if (endsWith("\n>") || endsWith("\n[yes/no]? ") ||
        endsWith("Press ENTER to exit the game. \n") || endsWith("Press ENTER to exit the game.\n"))
        return true;
    if (output.size() < 3 || !endsWith("\n\n")) return false;
    std::size_t end = output.size() - 2;
    const std::size_t start = output.rfind('\n', end - 1);
    const std::string last = output.substr(start == std::string::npos ? 0 : start + 1,
                                           end - (start == std::string::npos ? 0 : start + 1));
    std::size_t digits = 0;
    while (digits < last.size() && last[digits] >= '0' && last[digits] <= '9') ++digits;
    return digits > 0 && last.compare(digits, 2, ". ") == 0;
}

// Whether the maid is in the room after this answer: the last sentence about her decides.
bool MaidIsHere(const std::string& output)
{
    const std::string text = WexleyMansion::Playthrough::NormalizeSpace(output);
    bool here = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('.', start);
        if (end == std::string::npos) end = text.size();
        std::string sentence = text.substr(start, end - start);
        while (!sentence.empty() && sentence[0] == ' ') sentence.erase(0, 1);
        // What she does, says, or the list of who is here; her room's description is neither.
        if (sentence.rfind("The maid ", 0) == 0)
            here = sentence.find(" leaves") == std::string::npos;
        else if (sentence.find("the maid") != std::string::npos && sentence.size() >= 9 &&
                 sentence.compare(sentence.size() - 9, 9, " are here") == 0)
            here = true;
        start = end + 1;
    }
    return here;
}

class Game {
public:
    Game(std::vector<std::string> command, std::filesystem::path directory, int timeoutSeconds)
        : timeout(timeoutSeconds)
    {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            throw Failure{std::string("cannot make pipes: ") + std::strerror(errno)};
        pid = fork();
        if (pid < 0) throw Failure{std::string("cannot fork: ") + std::strerror(errno)};
        if (pid == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            close(toChild[0]);
            close(toChild[1]);
            close(fromChild[0]);
            close(fromChild[1]);
            if (chdir(directory.c_str()) != 0) _exit(126);
            std::vector<char*> argv;
            for (std::string& part : command) argv.push_back(part.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(errno));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        input = toChild[1];
        output = fromChild[0];
    }
    ~Game()
    {
        if (input >= 0) close(input);
        if (output >= 0) close(output);
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // What the program printed until it waited for input again, or until it ended.
    std::string Answer(const std::string& after)
    {
        std::string answer;
        const auto deadline = Clock::now() + std::chrono::seconds(timeout);
        while (!WaitsForInput(answer)) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                throw Failure{"no answer within " + std::to_string(timeout) + " seconds after " +
                              after + "; it showed:\n" + answer};
            pollfd ready{output, POLLIN, 0};
            const int polled = poll(&ready, 1, static_cast<int>(left.count()));
            if (polled < 0 && errno == EINTR) continue;
            if (polled <= 0) continue;
            char buffer[4096];
            const ssize_t got = read(output, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                ended = true;
                break;
            }
            answer.append(buffer, static_cast<std::size_t>(got));
        }
        transcript += answer;
        return answer;
    }

    void Send(const std::string& line)
    {
        const std::string typed = line + "\n";
        std::size_t done = 0;
        while (done < typed.size()) {
            const ssize_t n = write(input, typed.data() + done, typed.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw Failure{"the program stopped reading before \"" + line + "\""};
            done += static_cast<std::size_t>(n);
        }
    }

    std::string Type(const std::string& line, int lineNumber)
    {
        if (ended)
            throw Failure{"the program ended before line " + std::to_string(lineNumber) + " \"" +
                          line + "\""};
        Send(line);
        return Answer("line " + std::to_string(lineNumber) + " \"" + line + "\"");
    }

    // No more input: the program must end by itself, in order.
    void Finish()
    {
        close(input);
        input = -1;
        const auto deadline = Clock::now() + std::chrono::seconds(timeout);
        while (!ended) {
            Answer("the end of input");
            if (Clock::now() > deadline) throw Failure{"the program went on after its input"};
        }
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) throw Failure{"the program did not end after its input"};
            usleep(10000);
        }
        pid = -1;
        if (WIFSIGNALED(status))
            throw Failure{"the program died of signal " + std::to_string(WTERMSIG(status))};
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw Failure{"the program ended with status " + std::to_string(WEXITSTATUS(status))};
    }

    bool Ended() const { return ended; }
    const std::string& Transcript() const { return transcript; }

private:
    int timeout;
    pid_t pid = -1;
    int input = -1;
    int output = -1;
    bool ended = false;
    std::string transcript;
};

struct Options {
    int Timeout = 30;
    std::string RestartAt;
    std::string Walkthrough;
    std::vector<std::string> Command;
};

std::optional<Options> ReadOptions(int argc, char** argv)
{
    Options options;
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        if (flag == "--timeout") {
            options.Timeout = std::atoi(argv[++i]);
            if (options.Timeout <= 0) return std::nullopt;
        } else if (flag == "--restart-at") {
            options.RestartAt = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    if (argc - i < 2) return std::nullopt;
    options.Walkthrough = argv[i++];
    for (; i < argc; ++i) options.Command.emplace_back(argv[i]);
    // The program runs in a directory of its own, so a path relative to here must not stay
    // relative: the command's, and a wrapper's argument that names the program.
    for (std::string& part : options.Command) {
        std::error_code ignored;
        if (part.find('/') != std::string::npos && part[0] != '-' &&
            std::filesystem::exists(part, ignored))
            part = std::filesystem::absolute(part).string();
    }
    return options;
}

int Play(const Options& options, const std::filesystem::path& directory)
{
    const std::vector<Step> steps =
        WexleyMansion::Playthrough::LoadWalkthrough(options.Walkthrough);
    auto game = std::make_unique<Game>(options.Command, directory, options.Timeout);
    std::string last = game->Answer("the start");
    std::string lastInput = "the start";
    int failures = 0;
    bool restarted = false;

    for (const Step& step : steps) {
        switch (step.Kind) {
            case StepKind::Score:
                // Only the game's state knows the score on the way; the end shows it all.
                break;
            case StepKind::Expect:
                if (!ShowsText(last, step.Text)) {
                    ++failures;
                    std::cerr << "line " << step.Line << ": after " << lastInput << " expected \""
                              << step.Text << "\", the program showed:\n"
                              << last << "\n";
                }
                break;
            case StepKind::MeetMaid: {
                int looks = 0;
                while (!MaidIsHere(last)) {
                    if (++looks > MaxLooksForTheMaid)
                        throw Failure{"line " + std::to_string(step.Line) +
                                      ": the maid never came by"};
                    last = game->Type("look", step.Line);
                }
                break;
            }
            case StepKind::Checkpoint: {
                if (step.Text != options.RestartAt) break;
                const std::string name = "play" + step.Text;
                if (!ShowsText(game->Type("save " + name, step.Line), "Done."))
                    throw Failure{"line " + std::to_string(step.Line) + ": the save failed"};
                game->Finish();
                if (!ShowsText(game->Transcript(), "Ok, bye!"))
                    throw Failure{"the program did not say goodbye after the save"};
                std::vector<std::string> command = options.Command;
                command.push_back(name);
                game.reset();
                game = std::make_unique<Game>(command, directory, options.Timeout);
                last = game->Answer("the restart from " + name);
                if (!ShowsText(last, "Restoring '" + name + "' ..."))
                    throw Failure{"the program did not restore " + name + ":\n" + last};
                restarted = true;
                break;
            }
            case StepKind::Input:
                lastInput = "line " + std::to_string(step.Line) + " \"" + step.Text + "\"";
                last = game->Type(step.Text, step.Line);
                break;
        }
    }
    game->Finish();
    if (!options.RestartAt.empty() && !restarted)
        throw Failure{"no checkpoint " + options.RestartAt + " in the walkthrough"};
    if (!ShowsText(game->Transcript(), "THE END") ||
        !ShowsText(game->Transcript(), "You have achieved 74 out of 74 points"))
        throw Failure{"the game did not end with 74 out of 74; its last answer:\n" + last};
    if (failures > 0) {
        std::cerr << failures << " expected texts were not shown\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: PlaythroughDriver [--timeout SECONDS] [--restart-at CHECKPOINT] "
                     "<walkthrough> <command> [args...]\n";
        return 2;
    }
    // A program that dies must be reported, not end the driver on a broken pipe.
    signal(SIGPIPE, SIG_IGN);

    std::string pattern =
        (std::filesystem::temp_directory_path() / "wexley-driver-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::cerr << "cannot make a working directory: " << std::strerror(errno) << "\n";
        return 1;
    }
    const std::filesystem::path directory = pattern;
    int result = 1;
    try {
        result = Play(*options, directory);
    } catch (const Failure& failure) {
        std::cerr << "playthrough failed: " << failure.What << "\n";
    } catch (const std::exception& error) {
        std::cerr << "playthrough failed: " << error.what() << "\n";
    }
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
    if (result == 0) std::cout << "The walkthrough reached the end with 74 out of 74.\n";
    return result;
}
