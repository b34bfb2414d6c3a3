// Tests of the save files: the scrambled bytes, replacing a file safely, failures, and the list.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "FablewrightEngine/Services/SaveFileService.h"
#include "FablewrightEngine/Utils/Errors.h"
#include "tests/FablewrightEngine/Saves/ScratchDirectory.h"

namespace FablewrightEngine {
namespace {

using Testing::ScratchDirectory;

// Checks the scrambling byte by byte: byte i of the file must equal byte i of the text XORed with
// entry i % 5 of SaveFileService::xordata, so the key repeats every five bytes and the file is
// exactly as long as the text.
TEST(SaveFileServiceTest, WritesEveryByteXoredWithTheKeyInTurn)
{
    ScratchDirectory directory;
    // The text holds a two-byte UTF-8 character and seven digits, 14 bytes in all, so the check
    // covers bytes above 0x7F and more than two full turns of the five-entry key.
    const std::string text = "{\"\u00e9\":1234567}";
    SaveFileService::SaveData("game.sav", text);

    const std::string bytes = ScratchDirectory::ReadFile("game.sav");
    ASSERT_EQ(bytes.size(), text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(
            static_cast<uint8_t>(bytes[i]),
            static_cast<uint8_t>(static_cast<uint8_t>(text[i]) ^ SaveFileService::xordata[i % 5]))
            << "byte " << i;
    }
    // Loading must undo the scrambling and give back the very text that was saved.
    EXPECT_EQ(SaveFileService::LoadData("game.sav"), text);
}

TEST(SaveFileServiceTest, ReplacesAnEarlierFileAndLeavesNothingElseBehind)
{
    ScratchDirectory directory;
    // The earlier file is longer than the new contents, so a write that did not truncate would
    // leave its tail behind and the load would not equal "new".
    ScratchDirectory::WriteFile("game.sav", "an earlier save that is longer than the new one");
    SaveFileService::SaveData("game.sav", "new");
    EXPECT_EQ(SaveFileService::LoadData("game.sav"), "new");
    // Only the save itself may remain; no temporary file used while replacing it may be left
    // beside it.
    EXPECT_EQ(ScratchDirectory::Names(), std::set<std::string>{"game.sav"});
}

TEST(SaveFileServiceTest, AWriteThatFailsHalfwayLeavesTheEarlierSave)
{
    ScratchDirectory directory;
    SaveFileService::SaveData("game.sav", "the earlier save");
    const std::string earlier = ScratchDirectory::ReadFile("game.sav");

    // A file size limit makes the write fail as a full disk would.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit rlim_cur is lowered, to 8 bytes, so the 1000-byte save cannot fit; with
    // SIGXFSZ ignored, the write fails with an error instead of ending the process.
    rlimit previousLimit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    rlimit small = previousLimit;
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string reason;
    try {
        SaveFileService::SaveData("game.sav", std::string(1000, 'x'));
    } catch (const IoError& error) {
        reason = error.what();
    }
    // The limit and the signal handler are put back before the checks, so later writes in the
    // process are not held to 8 bytes.
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(reason, "File too large");
    // The failed save must leave the earlier bytes untouched and no partial file beside them.
    EXPECT_EQ(ScratchDirectory::ReadFile("game.sav"), earlier);
    EXPECT_EQ(ScratchDirectory::Names(), std::set<std::string>{"game.sav"});
}

TEST(SaveFileServiceTest, FailuresRaiseIoErrorWithTheReason)
{
    ScratchDirectory directory;
    // A directory named like a save gives the cases a path that exists but is not a file.
    std::filesystem::create_directory("folder.sav");
    struct Case {
        const char* what;
        std::function<void()> action;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"reading a missing file", [] { SaveFileService::LoadData("missing.sav"); },
         "No such file or directory"},
        {"reading a directory", [] { SaveFileService::LoadData("folder.sav"); }, "Is a directory"},
        {"writing over a directory", [] { SaveFileService::SaveData("folder.sav", "x"); },
         "Is a directory"},
        {"writing into a missing directory",
         [] { SaveFileService::SaveData("nowhere/game.sav", "x"); }, "No such file or directory"},
    };
    // Every action must throw IoError whose message is the system's reason text; an action that
    // returns is recorded as a failure under its description.
    for (const Case& c : cases) {
        try {
            c.action();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const IoError& error) {
            EXPECT_EQ(error.what(), c.reason) << c.what;
        }
    }
    // After all four failures only the folder is left, so no failed save created a file.
    EXPECT_EQ(ScratchDirectory::Names(), std::set<std::string>{"folder.sav"});
}

TEST(SaveFileServiceTest, LoadingReplacesBytesThatAreNoUtf8)
{
    ScratchDirectory directory;
    // The scrambled bytes include 0xFF, which never occurs in valid UTF-8, and loading must
    // replace it with U+FFFD rather than fail; the literal is split so that "b" is not read as
    // part of the \xff escape.
    ScratchDirectory::WriteFile("odd.sav", SaveFileService::Scramble("a\xff"
                                                                     "b"));
    EXPECT_EQ(SaveFileService::LoadData("odd.sav"),
              "a\uFFFD"
              "b");
}

TEST(SaveFileServiceTest, ListsTheRegularFilesEndingInSav)
{
    ScratchDirectory directory;
    // Only an exact, case-sensitive ".sav" ending counts, and a file named ".sav" alone is listed
    // too.
    for (const char* name : {"one.sav", "two.sav", "x.sav.bak", "upper.SAV", "notes.txt", ".sav"})
        ScratchDirectory::WriteFile(name, "");
    // A directory ending in .sav must not be listed, since only regular files count.
    std::filesystem::create_directory("folder.sav");
    const std::vector<std::string> listed = SaveFileService::ListSaveFiles();
    // The listing is compared as a set, so its order is not checked.
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()),
              (std::set<std::string>{"one.sav", "two.sav", ".sav"}));
    EXPECT_TRUE(SaveFileService::Exists("one.sav"));
    EXPECT_FALSE(SaveFileService::Exists("three.sav"));
}

}  // namespace
}  // namespace FablewrightEngine
