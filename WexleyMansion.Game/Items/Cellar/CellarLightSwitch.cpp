// Trying the cellar lights without power is remembered: the butler can be asked about it.
#include "WexleyMansion.Game/Items/Cellar/CellarLightSwitch.h"

#include "FablewrightEngine/GameState.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

CellarLightSwitch::CellarLightSwitch() : Lightswitch(ClassName)
{
    ShortDescription = "lightswitch";
    LongDescription = "Looks like the light switch for the cellar.";
    // VisibleInDarkness keeps the switch findable while the cellar rooms are still unlit.
    Flags |= ItemFlags::Fixed | ItemFlags::Silent | ItemFlags::VisibleInDarkness;
    RoomsConnectedToSwitch = std::vector<std::string>{"Larder", "RootCellar", "WineCellar"};
}

bool CellarLightSwitch::HasPower() const
{
    // Power depends only on this game flag. Until something sets it, every flip goes to the dead
    // branch below.
    return GameState().HasGameFlag("CellarCircuitBreakerFixed");
}

bool CellarLightSwitch::OnTurnOn()
{
    // Without power the base handler is skipped, so the switch state stays the same and
    // AfterTurnedOn never runs. The flag is set again on every try, which has no further effect.
    if (HasPower()) return Lightswitch::OnTurnOn();
    GameState().SetGameFlag("TriedCellarLights");
    Say("You flip " + TheDesc() + " but nothing happens.");
    return true;
}

bool CellarLightSwitch::OnTurnOff()
{
    if (HasPower()) return Lightswitch::OnTurnOff();
    GameState().SetGameFlag("TriedCellarLights");
    Say("You flip " + TheDesc() + " but nothing happens.");
    return true;
}

void CellarLightSwitch::AfterTurnedOn()
{
    // The base runs first, so its changes are made before the message is shown.
    Lightswitch::AfterTurnedOn();
    Say("The lights turn on.");
}

void CellarLightSwitch::AfterTurnedOff()
{
    Lightswitch::AfterTurnedOff();
    Say("The lights go out and it is now dark in the cellar.");
}

}  // namespace WexleyMansion::Game
