// Warming, cooling and reading the journal, whose last entry tells how to open the safe.
#include "WexleyMansion.Game/Items/SecondFloor/Journal.h"

namespace WexleyMansion::Game {

using namespace FablewrightEngine;

// A Book whose ReadDescription gives the three dial steps, left, right, left, that SafeDial's
// combination expects; picking it up scores 2.
Journal::Journal() : Book(ClassName)
{
    ShortDescription = "journal";
    LongDescription =
        "Judging from the cover, this looks to be a journal of some kind.\n"
        "You might want to read it?";
    ScoreForPickingUp = 2;
    ReadDescription =
        "As the pages warm up, the writing becomes visible. Most of it is the mumblings of an "
        "old aristocrat, but the last entry catches your eye:\n"
        "$\n"
        "\"I feel weak. I believe the sickness has finally overcome me, and I look forward to "
        "parting with my earthly pain. I have put my will into the safe and set a combination, "
        "so that only a select few can find it. Whoever needs my will must do as follows:\n"
        "$\n"
        "First, find out when my great grandmother Hazel Scarlet was born. Take the last two "
        "digits of the year of her birth and turn the dial left to that number.\n"
        "$\n"
        "Second, take the last two digits of the year in which a member of our family died "
        "tragically at the age of two, and turn the dial right to that number.\n"
        "$\n"
        "Third, for the final turn to the left, take the year of birth on the fifth eastern "
        "crypt in the mausoleum.\"";
}

// Shows ReadDescription only while the Hot item flag is set, that is, between Warmed and the next
// CoolDown event; otherwise the pages read as blank.
bool Journal::OnRead()
{
    if (HasItemFlag("Hot")) {
        Say(ReadDescription);
    } else {
        Say("That is strange, the journal seems to be empty. The pages look used though, so\n"
            "this might be some sort of trick? Invisible ink? Who knows.");
    }
    return true;
}

// Event names other than CoolDown are ignored; CoolDown clears Hot, so reading falls back to the
// blank-page text.
void Journal::OnEvent(const std::string& name)
{
    if (name == "CoolDown") UnsetItemFlag("Hot");
}

void Journal::Warmed()
{
    if (HasItemFlag("Hot")) {
        Say("You blow even more hot air onto " + TheDesc() +
            ", but nothing happens. It was already warm.");
        return;
    }
    // Hot is set here and cleared only by OnEvent, when the CoolDown trigger scheduled next fires
    // 20 of SetTrigger's units later; warming after that starts a new cycle.
    SetItemFlag("Hot");
    SetTrigger("CoolDown", 20);
    Say("You blow hot air onto " + TheDesc() +
        ". The journal starts to warms up.\n"
        "You notice, that there now seems to be some sort of writing visible on the pages.");
}

}  // namespace WexleyMansion::Game
