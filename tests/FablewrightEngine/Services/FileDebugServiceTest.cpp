// Tests of the debug log: its name from the start time and the records it appends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FablewrightEngine/Services/FileDebugService.h"
#include "FablewrightEngine/Utils/Errors.h"

namespace FablewrightEngine {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

FileDebugService::Clock At(sys_days day, system_clock::duration time)
{
    return [=] { return system_clock::time_point(day) + time; };
}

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

class DebugLogFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "debuglog-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory = pattern;
    }
    void TearDown() override { fs::remove_all(directory); }

    std::string Contents(const FileDebugService& log) const
    {
        std::ifstream in(directory / log.LogName(), std::ios::binary);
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
        std::ofstream earlier(directory / "GameDebug_2026-03-07_09-05-03.log", std::ios::binary);
        earlier << "from an earlier run\n";
    }
    FileDebugService log(clock, directory);
    log.OnWriteLine("The {yellow}hall{}.\n  $\n\tSecond line");
    log.OnParseCommand("  Take LAMP ");
    log.OnParseCommand("");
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

TEST_F(DebugLogFile, FailedAppendRaisesAnError)
{
    FileDebugService missing(clock, directory / "no such directory");
    EXPECT_THROW(missing.OnWriteLine("text"), IoError);

    // A full disk: the log's name leads to a device that refuses every write.
    FileDebugService full(clock, directory);
    fs::create_symlink("/dev/full", directory / full.LogName());
    EXPECT_THROW(full.OnParseCommand("look"), IoError);
    EXPECT_THROW(full.OnException(DataError("bad")), IoError);
}

}  // namespace
}  // namespace FablewrightEngine
