// What the butler says and does: his remarks, his thirst for wine and his falling asleep.
#include "WexleyMansion.Game/Actors/Butler.h"

#include <string>

#include "FablewrightEngine/GameEntities/ClassId.h"
#include "FablewrightEngine/GameState.h"
#include "FablewrightEngine/Utils/StringExtensions.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlass.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithDruggedWine.h"
#include "WexleyMansion.Game/Items/GroundFloor/WineGlassWithWine.h"

namespace WexleyMansion::Game {

namespace {

using FablewrightEngine::Item;
using FablewrightEngine::StringExtensions::Capitalize;

// Item flags: he has just had a drink; he has had the drugged one and sleeps.
const std::string DrunkFlag = "Drunk";
const std::string DruggedFlag = "Drugged";
// The hint to talk to him has been given.
const std::string TalkHintFlag = "ButlerTalkHint";
// Lets the player up the stairs of the foyer.
const std::string ButlerIsAsleepFlag = "ButlerIsAsleep";

// Number of turns after a plain glass before the Drunk trigger fires and OnEvent clears the Drunk
// flag, which lets him take another glass.
constexpr int32_t SoberAgainAfterTurns = 20;
// Number of turns between drinking the drugged wine and the Drugged event that puts him to sleep.
// Until it fires he is still awake: he talks, makes remarks and is described as usual.
constexpr int32_t FallsAsleepAfterTurns = 3;

// Said before the two branches of Accept split, so he gives the same thanks for drugged wine as
// for plain wine.
const std::string Thanks = "Oh thank you sir, you are most kind. I like this wine very much.";

}  // namespace

Butler::Butler() : Actor(ClassName)
{
    ShortDescription = "butler";
    LongDescription =
        "This must be the butler of Wexley Mansion, you can tell by his white shirt and black "
        "dress. He is an oldish, baldish man with grey hair, and his nose has a reddish tint. "
        "You think you notice a faint smell of alcohol on his breath.";
}

// The flag is set only when the Drugged event fires, not when he drinks. For the first
// FallsAsleepAfterTurns turns after the drugged glass this still returns false.
bool Butler::IsDrugged() const { return HasItemFlag(DruggedFlag); }

std::string Butler::GetDescription() const
{
    if (IsDrugged()) {
        return "The butler is laying on the floor and seems to be sleeping at the moment. There "
               "is a\nsmell of alcohol on the breath.";
    }
    return LongDescription;
}

std::string Butler::GetShortDescription() const
{
    return IsDrugged() ? "sleeping " + ShortDescription : ShortDescription;
}

// Both verbs lead to OnTalkWith, so the sleeping check sits in one place.
bool Butler::OnTalkTo() { return OnTalkWith(); }

bool Butler::OnTalkWith()
{
    if (IsDrugged()) {
        SayAsActor("Zzzzz...");
        return true;
    }
    // Awake, he uses the conversation of the base Actor.
    return Actor::OnTalkWith();
}

void Butler::OnEvent(const std::string& name)
{
    // Nothing else happens when this event fires. Clearing the flag is enough to stop Accept
    // refusing the next glass.
    if (name == DrunkFlag) {
        UnsetItemFlag(DrunkFlag);
    } else if (name == DruggedFlag) {
        SayAsActor("Ooh, I feel very sleepy suddenly.");
        // Said while he is still "the butler": the flag that renames him comes after.
        Say(Capitalize(TheDesc()) + " falls to the floor and starts snoaring.");
        SetItemFlag(DruggedFlag);
        // The item flag renames and silences him. The game flag is shared game state, read outside
        // this class.
        GameState().SetGameFlag(ButlerIsAsleepFlag);
    }
}

bool Butler::CanAccept(Item& item)
{
    // The empty WineGlass is neither of these two classes, so it is never taken.
    return FablewrightEngine::IsExactly<WineGlassWithWine>(&item) ||
           FablewrightEngine::IsExactly<WineGlassWithDruggedWine>(&item);
}

void Butler::Accept(Item& item)
{
    // Returns before any swap or trigger, so a refused glass changes nothing here.
    if (HasItemFlag(DrunkFlag)) {
        SayAsActor(
            "I am sorry sir, but I cannot drink again just yet. You just offered me a drink!");
        return;
    }

    // The single empty glass in the game state stands in for whichever full glass is drunk.
    auto* emptyGlass = GameState().Find<WineGlass>();
    SayAsActor(Thanks);
    if (FablewrightEngine::IsExactly<WineGlassWithDruggedWine>(&item)) {
        Say(Capitalize(TheDesc()) + " drinks the wine.");
        // The swap comes first, so the empty glass sits where the full one was. AddContent then
        // moves it to him, so in this branch the player does not get the glass back.
        GameState().SwapItems(&item, emptyGlass);
        AddContent(*emptyGlass, true);
        // Falling asleep is left to the trigger. OnEvent does it FallsAsleepAfterTurns turns
        // later.
        SetTrigger(DruggedFlag, FallsAsleepAfterTurns);
    } else {
        Say(Capitalize(TheDesc()) + " drinks the wine, then hands the wine glass back to you.");
        // No AddContent follows here, so the empty glass stays where the full one was: this is the
        // glass "handed back".
        GameState().SwapItems(&item, emptyGlass);
        SetTrigger(DrunkFlag, SoberAgainAfterTurns);
    }
    // Set on both branches. Only the plain branch starts a trigger that clears it, so after the
    // drugged glass he refuses every further glass.
    SetItemFlag(DrunkFlag);
}

void Butler::OnIdle()
{
    if (IsDrugged()) {
        // A draw under 40 from NextRandom(100) gives a snore line. For example, 39 snores and 40
        // stays silent. The early return skips the awake remarks.
        if (GameState().NextRandom(100) < 40) Say(Capitalize(TheDesc()) + " is snoaring loudly.");
        return;
    }
    // The hint is kept on his item flags and is never unset. So it shows on the first idle turn
    // while he is awake, and never again.
    if (!HasItemFlag(TalkHintFlag)) {
        SetItemFlag(TalkHintFlag);
        Say("You might want to {yellow}talk to " + TheDesc() +
            "{}, maybe he has something interesting to say?");
        return;
    }
    // One draw picks the remark. Under 30 he looks at you, 30 to 59 he narrows his eyes, 60 to 79
    // he yawns, and from 80 he says nothing. For example, a draw of 45 gives the narrowed eyes.
    const int32_t draw = GameState().NextRandom(100);
    if (draw < 30) {
        Say(Capitalize(TheDesc()) + " is looking at you.");
    } else if (draw < 60) {
        Say(Capitalize(TheDesc()) + " narrows his eyes and is observing your every move.");
    } else if (draw < 80) {
        Say(Capitalize(TheDesc()) + " yawns in boredom.");
    }
}

}  // namespace WexleyMansion::Game
