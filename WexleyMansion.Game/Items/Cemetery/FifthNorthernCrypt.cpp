// The lord's faked grave: forced open with the crowbar on the second try, it shows the hidden
// chamber.
#include "WexleyMansion.Game/Items/Cemetery/FifthNorthernCrypt.h"

#include "FablewrightEngine/GameState.h"
#include "WexleyMansion.Game/Items/Cemetery/FifthNorthernCryptInside.h"
#include "WexleyMansion.Game/Items/Garden/Crowbar.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

FifthNorthernCrypt::FifthNorthernCrypt() : Crypt(ClassName)
{
    ShortDescription = "fifth northern crypt";
    LongDescription =
        "A white marble plaque covers the funerary recess, which holds the remains "
        "of a Wexley ancestor. There is some text on the plaque. There is a funerary "
        "bouquet in front of this crypt.";
    ReadDescription =
        "{white}William Wexley II{}\n$\n{yellow}1975 - 2019{}\n\nMay he rest in peace.";
}

// Only the crowbar takes the special path; other tools fall back to Crypt's refusal. Forcing runs
// in stages kept as item flags: the first try sets TriedForcing, the second sets ForcedOpen and
// opens the chamber, and later tries only report that it is open.
bool FifthNorthernCrypt::OnForceWith(Item& indirectObject)
{
    if (!IsExactly<Crowbar>(&indirectObject)) return Crypt::OnForceWith(indirectObject);
    if (HasItemFlag("ForcedOpen")) {
        Say("It is already open.");
        return true;
    }
    // The first try is refused so that nobody breaks into a grave by accident.
    if (!HasItemFlag("TriedForcing")) {
        Say("We in this game generally do not support grave robbing, so you had better have a "
            "valid\nreason to force this crypt. This one time we stop you from trying, but tell "
            "us once\nmore and we will let you do it.");
        SetItemFlag("TriedForcing");
        return true;
    }
    Say("You try forcing the marble plaque with the crowbar and succeed. Behind the plaque\nis "
        "just an empty space, no casket, no urn, nothing. Which is very strange.");
    SetItemFlag("ForcedOpen");
    // Unsetting Closed on the chamber is what lets its contents be seen and reached, since the
    // chamber is built closed.
    FifthNorthernCryptInside* inside = GameState().Find<FifthNorthernCryptInside>();
    inside->UnsetState(ItemState::Closed);
    // The key and the note are mentioned only while the key still sits in the chamber; where the
    // note is gets no check.
    Item* key = GameState().FindObject("MasterBedroomKey");
    if (key->Container == inside) {
        Say("On closer inspection you notice " + key->ADesc() + " and " +
            GameState().FindObject("CryptNote")->TheDesc() + " inside the crypt.");
    }
    return true;
}

}  // namespace WexleyMansion::Game
