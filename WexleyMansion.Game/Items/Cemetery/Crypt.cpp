// The crypts refuse to be opened or forced: the game does not reward grave robbing.
#include "WexleyMansion.Game/Items/Cemetery/Crypt.h"

#include <utility>

#include "WexleyMansion.Game/Items/Garden/Crowbar.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

// Each subclass passes its ClassName as the id and then replaces ShortDescription and
// ReadDescription, and some also the LongDescription.
Crypt::Crypt(std::string internalId) : ReadableProp(std::move(internalId))
{
    ShortDescription = "funerary recess";
    LongDescription =
        "A white marble plaque covers the funerary recess, which holds the remains "
        "of a Wexley ancestor. There is some text on the plaque.";
    ReadDescription = "??";
}

void Crypt::RefuseGraveRobbing()
{
    Say("We in this game do not support grave robbing, at least not without reason.\nAnd you "
        "have no reason to open " +
        TheDesc() + ".");
}

// Opening and bare-handed forcing both just refuse and report handled, so the base Item actions
// never run for a crypt.
bool Crypt::OnOpen()
{
    RefuseGraveRobbing();
    return true;
}

bool Crypt::OnForce()
{
    RefuseGraveRobbing();
    return true;
}

bool Crypt::OnForceWith(Item& indirectObject)
{
    // The crowbar gets the plain refusal, since it could pry a plaque; any other tool gets a
    // longer reply that first says it cannot force the crypt.
    if (IsExactly<Crowbar>(&indirectObject)) {
        RefuseGraveRobbing();
        return true;
    }
    Say("First, " + indirectObject.TheDesc() + " cannot be used to force " + TheDesc() +
        ". Second, even if if would\nbe possible, we in this game do not support grave robbing, "
        "at least not without reason.\nAnd you have no reason to open " +
        TheDesc() + ".");
    return true;
}

}  // namespace WexleyMansion::Game
