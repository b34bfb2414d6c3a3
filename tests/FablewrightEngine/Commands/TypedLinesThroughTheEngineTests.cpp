// Hostile typed lines through the running engine: each is answered, none crashes or hangs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/FablewrightEngine/Fixtures/EngineHarness.h"

namespace FablewrightEngine::Testing {
namespace {

using ::testing::ElementsAre;

// Each line must get exactly the not-understood reply followed by the prompt. The lines cover a
// ten-thousand-character phrase, stray high bytes, an embedded NUL, an escape byte, control bytes
// and word runs that start like real commands.
TEST(TypedLinesThroughTheEngineTest, LinesThatAreNoCommandAreNotUnderstood)
{
    // The loop stops at the first size of 10000 or more, so "foyer " is repeated 1667 times,
    // giving 10002 characters.
    std::string manyWords;
    while (manyWords.size() < 10000) manyWords += "foyer ";
    // The line built with length 7 keeps the NUL and the "at" after it; a plain literal would end
    // the string at the NUL.
    const std::vector<std::string> lines = {
        "take " + manyWords,
        std::string(10000, 'q'),
        "look \xff\xfe\xc3",
        "\xe2\x82",
        std::string("look\0at", 7),
        "look\x1b[2J at",
        "\x01\x02\x03",
        "help me now",
        "save my game",
        "turn foyer left to twelve",
    };
    for (const std::string& line : lines) {
        // A fresh harness for each line means one input cannot change the reply to the next;
        // clearing the records drops what construction wrote, so Output holds only this line's
        // reply.
        EngineHarness harness;
        harness.ClearRecords();
        harness.Input(line);
        // Only the first 30 characters are quoted in the message, so a failure on the long lines
        // stays readable.
        EXPECT_THAT(harness.Screen.Output(),
                    ElementsAre("I didn't really get that.", RecordingScreenService::PromptMark))
            << "typed: \"" << line.substr(0, 30) << "\"";
    }
}

}  // namespace
}  // namespace FablewrightEngine::Testing
