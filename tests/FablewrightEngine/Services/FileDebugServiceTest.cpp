// Tests of the debug log: its name from the start time, the records it appends, and what it
// refuses to write into.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "FablewrightEngine/Services/FileDebugService.h"
#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

// Makes a Clock that returns the same moment on every call: the given day plus the time into it.
FileDebugService::Clock At(sys_days day, system_clock::duration time)
{
    return [=] { return system_clock::time_point(day) + time; };
}

// The log name carries the clock's reading in UTC to the second; the second case shows the
// fraction of a second is dropped, not rounded up, and the third a leap day at midnight.
TEST(FileDebugServiceTest, IsNamedAfterTheUtcStartTime)
{
    struct Case {
        sys_days day;
        system_clock::duration time;
        const char* expected;
    };
    const Case cases[] = {
        {2026y / 3 / 7, 9h + 5min + 3s, "GameDebug_2026-03-07_09-05-03.log"},
        {1999y / 12 / 31, 23h + 59min + 59s + 999ms, "GameDebug_1999-12-31_23-59-59.log"},
        {2024y / 2 / 29, 0s, "GameDebug_2024-02-29_00-00-00.log"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileDebugService(At(c.day, c.time)).LogName(), c.expected);
    }
}

// Gives each test a fresh directory under the temporary directory, removed with its contents
// afterwards, and a fixed clock for the log name.
class DebugLogFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "debuglog-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern;
    }
    void TearDown() override { fs::remove_all(directory); }

    // Reads a log by the name the service gives it, inside the fixture's directory; a missing file
    // reads as empty.
    std::string Contents(const FileDebugService& log) const { return Contents(log.LogName()); }
    std::string Contents(const fs::path& name) const
    {
        std::ifstream in(directory / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    FileDebugService::Clock clock = At(2026y / 3 / 7, 9h + 5min + 3s);
    fs::path directory;
};

TEST_F(DebugLogFile, AppendsTextsInputsAndErrorsAsGiven)
{
    {
        // A file of the same name exists before the service starts, so the expected text shows the
        // service appends to it rather than replacing it.
        std::ofstream earlier(directory / "GameDebug_2026-03-07_09-05-03.log", std::ios::binary);
        earlier << "from an earlier run\n";
    }
    FileDebugService log(clock, directory);
    // Text is written as given, markup braces and inner newlines kept, with one newline added.
    log.OnWriteLine("The {yellow}hall{}.\n  $\n\tSecond line");
    // Command lines get ">" in front and keep their spacing and case; an empty one gives ">"
    // alone.
    log.OnParseCommand("  Take LAMP ");
    log.OnParseCommand("");
    // An exception is framed by two rule lines and shown as its qualified type name, a colon and
    // its message.
    log.OnException(KeyNotFoundError("No object has the id 'Lamp'"));
    EXPECT_EQ(Contents(log),
              "from an earlier run\n"
              "The {yellow}hall{}.\n  $\n\tSecond line\n"
              ">  Take LAMP \n"
              ">\n"
              "========= Exception ================================\n"
              "FablewrightEngine::KeyNotFoundError: No object has the id 'Lamp'\n"
              "====================================================\n");
}

// Files of this process cannot grow past a size while it lives, as on a disk that fills up: a
// write that crosses the limit is cut short, one that starts at it fails.
class FileSizeLimit {
public:
    // Ignoring SIGXFSZ makes an oversized write fail with an error instead of ending the process;
    // only the soft limit changes, and active records whether setrlimit succeeded.
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limit = previous;
        limit.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Restores the size limit and then the signal handler.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active = false;

private:
    rlimit previous{};
    void (*previousSignal)(int) = SIG_DFL;
};

TEST_F(DebugLogFile, FailedAppendRaisesAnErrorAndLeavesNoPartOfTheRecord)
{
    // A log in a directory that does not exist throws IoError on its first write.
    FileDebugService missing(clock, directory / "no such directory");
    EXPECT_THROW(missing.OnWriteLine("text"), IoError);

    const std::string earlier = "from an earlier run\n";
    FileDebugService full(clock, directory);
    {
        std::ofstream(directory / full.LogName(), std::ios::binary) << earlier;
    }
    // Room for five more bytes, then for none: the record is cut short, then gets nowhere, and
    // neither time leaves a trace.
    struct Attempt {
        rlim_t room;
        bool active;
        std::string error;
    };
    // The limit is the earlier size plus the room: with 5 the write stops after 5 bytes, with 0
    // none goes through; the record is 30 characters plus a newline, the 31 bytes in the first
    // message.
    Attempt attempts[] = {{5, false, ""}, {0, false, ""}};
    for (Attempt& attempt : attempts) {
        // Each limit lives for one attempt only, so it is lifted before the checks.
        FileSizeLimit limit(earlier.size() + attempt.room);
        attempt.active = limit.active;
        try {
            full.OnWriteLine("A text longer than five bytes.");
        } catch (const IoError& error) {
            attempt.error = error.what();
        }
    }
    // Where the limit cannot be lowered the attempts ran without it and prove nothing, so the test
    // is skipped.
    if (!attempts[0].active || !attempts[1].active)
        GTEST_SKIP() << "the file size limit cannot be lowered here";
    const std::string prefix =
        "Cannot append to the debug log " + (directory / full.LogName()).string() + ": ";
    // A short write is reported with its count out of the record's size; a write that gets nowhere
    // gives the system's reason.
    EXPECT_EQ(attempts[0].error, prefix + "only 5 of 31 bytes could be written");
    EXPECT_EQ(attempts[1].error, prefix + "File too large");
    // Neither attempt left any of its bytes in the log, not even the five that fitted.
    EXPECT_EQ(Contents(full), earlier);
}

// Each case puts something other than a plain file of its own at the log's path before the first
// write; opening must be refused with the matching reason, and the target must keep its text.
TEST_F(DebugLogFile, NeverWritesThroughALinkNorIntoAnythingButAPlainFile)
{
    const fs::path target = directory / "target.txt";
    const fs::path absent = directory / "absent.txt";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> place;
        const char* reason;
    };
    const Case cases[] = {
        {"symbolic link to a file", [&](const fs::path& log) { fs::create_symlink(target, log); },
         "it is a symbolic link"},
        {"dangling symbolic link", [&](const fs::path& log) { fs::create_symlink(absent, log); },
         "it is a symbolic link"},
        {"symbolic link to a device",
         [&](const fs::path& log) { fs::create_symlink("/dev/null", log); },
         "it is a symbolic link"},
        {"hard link", [&](const fs::path& log) { fs::create_hard_link(target, log); },
         "it has another name (a hard link)"},
        {"FIFO", [&](const fs::path& log) { ASSERT_EQ(mkfifo(log.c_str(), 0666), 0); },
         "it is not a plain file"},
        {"directory", [&](const fs::path& log) { fs::create_directory(log); },
         "it is not a plain file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The target is rewritten in each case, so each starts from "kept\n" even if an
            // earlier one changed it.
            std::ofstream(target, std::ios::binary) << "kept\n";
        }
        FileDebugService log(clock, directory);
        const fs::path name = directory / log.LogName();
        c.place(name);
        try {
            log.OnWriteLine("the whole session");
            ADD_FAILURE() << "the record was written";
        } catch (const IoError& error) {
            // The reasons tell a symbolic link, dangling or to a device included, a second name of
            // an existing file, and any other non-regular file apart.
            EXPECT_EQ(error.what(), "Cannot open the debug log " + name.string() + ": " + c.reason);
        }
        EXPECT_EQ(Contents(target.filename()), "kept\n");
        // A dangling link must not make the service create the file it points to.
        EXPECT_FALSE(fs::exists(absent));
        // Removes what the case placed so the next case finds the path free; remove_all also takes
        // a directory or FIFO.
        fs::remove_all(name);
    }
}

}  // namespace
}  // namespace FablewrightEngine
