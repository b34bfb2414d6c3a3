// Tests of keypads: wrong codes, the right code, and a keypad that is already unlocked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FablewrightEngine/GameEntities/Keypad.h"
#include "tests/FablewrightEngine/GameEntities/MechanismTestWorld.h"

namespace FablewrightEngine::Testing {
namespace {

// Remembers whether the keypad was still locked when its hook ran.
class WatchedKeypad : public Keypad {
public:
    using Keypad::Keypad;
    // Holds one entry per call of the hook, each recording the Locked state at that moment. The
    // test expects exactly {true}: one call, made while the keypad was still locked.
    std::vector<bool> lockedInHook;
    void OnUnlockedWithCode() override
    {
        // The state is read before the base hook runs, so the recorded value is not affected by
        // anything the base hook does.
        lockedInHook.push_back(HasState(ItemState::Locked));
        Keypad::OnUnlockedWithCode();
    }
};

const std::string Chirp = "The keypad makes a chirping sound and a green led flashes.";
const std::string NoReaction = "The keypad does not react to you pushing the buttons on it.";

// Builds the refusal text for a code; for example, Wrong("123") yields "You enter 123 on the
// keypad, it makes a long beep and a red led flashes. Wrong code maybe?".
std::string Wrong(const std::string& code)
{
    return "You enter " + code +
           " on the keypad, it makes a long beep and a red led flashes. Wrong code maybe?";
}

class KeypadTest : public MechanismTestWorld {
protected:
    void Build(GameState& state) override
    {
        // The code is stored as text, so "0305762" and "3057620" do not count as equal to it.
        Make<WatchedKeypad>(state, &Foyer(state), "keypad", {"keypad"}, {}, "Keypad").Code =
            "305762";
    }
    static WatchedKeypad& Pad() { return Find<WatchedKeypad>("Keypad"); }
    // "enter <code> on keypad", or "into" when asked.
    Texts Enter(const std::string& code, bool into = false)
    {
        // The code travels as the command's argument. "on" or "into" is the preposition before the
        // keypad, which is the object.
        return Run(Command(AllVerbs::Enter, &Pad())
                       .Argument(code)
                       .Before(into ? AllPrepositions::Into : AllPrepositions::On));
    }
};

TEST_F(KeypadTest, WrongCodesThenTheRightOneThenNoMore)
{
    // Build passes no flags, so Fixed, Silent and Lockable here come from the keypad type itself.
    EXPECT_EQ(Pad().Flags, ItemFlags::Fixed | ItemFlags::Silent | ItemFlags::Lockable);
    // The steps run in order on one keypad. Four wrong codes leave it locked. The right code
    // chirps and unlocks it. After that, any code, right or wrong, gets only the no-reaction text.
    const struct {
        std::string code;
        bool into;
        Texts shown;
        bool lockedAfter;
    } steps[] = {
        {"123", false, {Wrong("123")}, true},
        // Compared exactly: no leading zero, no shorter or longer code.
        {"0305762", false, {Wrong("0305762")}, true},
        {"30576", true, {Wrong("30576")}, true},
        {"3057620", false, {Wrong("3057620")}, true},
        {"305762", false, {Chirp}, false},
        {"305762", false, {NoReaction}, false},
        {"123", true, {NoReaction}, false},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Enter(step.code, step.into), step.shown) << step.code;
        EXPECT_EQ(Pad().HasState(ItemState::Locked), step.lockedAfter) << step.code;
    }
    // The hook ran once, and saw the keypad still locked.
    EXPECT_EQ(Pad().lockedInHook, std::vector<bool>{true});
}

TEST_F(KeypadTest, EnteringIntoIsEnteringOn)
{
    EXPECT_EQ(Enter("305762", true), Texts{Chirp});
    EXPECT_FALSE(Pad().HasState(ItemState::Locked));
}

TEST_F(KeypadTest, UseExplainsTheCode)
{
    // Use without a code shows the hint and then a request for more detail. Run still requires the
    // command to be taken.
    EXPECT_EQ(Run(Command(AllVerbs::Use, &Pad())),
              (Texts{"To use the keypad You might want to try and enter a code using {yellow}enter "
                     "[code] on the keypad{} \n\t\t\t\t\twhere [code] is the code to enter.",
                     "You will have to be more specific."}));
}

TEST_F(KeypadTest, TypedCodeWrongThenRight)
{
    // 305761 differs from the code only in its last digit. After the right code, the "into" form
    // gets no reaction either.
    EXPECT_EQ(Typed("enter 305761 on keypad"), Texts{Wrong("305761")});
    EXPECT_EQ(Typed("enter 305762 on keypad"), Texts{Chirp});
    EXPECT_EQ(Typed("enter 305762 into keypad"), Texts{NoReaction});
}

}  // namespace
}  // namespace FablewrightEngine::Testing
