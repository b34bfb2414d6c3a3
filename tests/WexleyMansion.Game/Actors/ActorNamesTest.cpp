// Tests that the player can name each actor by its words and that the texts about it use the
// right name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/WexleyMansion.Game/Actors/ActorsWorld.h"

namespace WexleyMansion::Game::Testing {
namespace {

class ActorNamesTest : public ActorsTest {};

TEST_F(ActorNamesTest, EveryActorAnswersToItsWords)
{
    Present<Butler>();
    Present<Maid>().AllowedLocations.clear();
    Present<Gardener>();
    Present<Dog>();
    Present<LordWexley>();
    const std::vector<std::pair<std::string, std::string>> names = {
        {"butler", "Butler"},     {"maid", "Maid"},
        {"gardener", "Gardener"}, {"old gardener", "Gardener"},
        {"dog", "Dog"},           {"lord", "LordWexley"},
        {"wexley", "LordWexley"}, {"lord wexley", "LordWexley"}};
    for (const auto& [words, id] : names) {
        SCOPED_TRACE(words);
        const std::vector<std::string> shown = Type("examine " + words);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), State().FindObject(id)->GetDescription());
    }
    EXPECT_EQ(Type("look")[2],
              "The butler, the maid, the gardener, the dog and Lord Wexley are here.");
}

}  // namespace
}  // namespace WexleyMansion::Game::Testing
