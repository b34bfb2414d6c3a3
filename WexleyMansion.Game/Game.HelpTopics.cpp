// The help texts of the mansion game, by topic, in the order the player is told about them.
#include "WexleyMansion.Game/Game.h"

namespace WexleyMansion::Game {

// Each call stores one text in helpTopics under a key. The entry under the empty key is the
// general text, and its cyan words name the seven other keys: movement, inventory, interactions,
// talking, waiting, shortcommands and saveload. Each of those has its own Set call below, spelled
// the same way, so renaming a key means changing its cyan word in the general text too. Colour
// marks come in pairs: each {yellow}, {cyan} or {white} is closed by {}.
void Game::AddHelpTopics()
{
    // Lines are broken by hand with "\n", and each continuation line starts with four spaces. A
    // blank line ("\n\n") separates paragraphs. Adjacent string literals are joined at compile
    // time, so a break between literals adds no space or newline.
    helpTopics.Set("",
                   "{white}Wexley Mansion{} is a classic text adventure, a parser-based game:\n"
                   "    you play it by typing commands. The game understands many commands,\n"
                   "    but a handful of them is all you need. You cannot get stuck or be\n"
                   "    killed in this game.\n"
                   "\n"
                   "You move around with commands such as {yellow}north{} or {yellow}southwest{},\n"
                   "    {yellow}up{} or {yellow}down{}, or short ones like {yellow}n{} and "
                   "{yellow}sw{}.\n"
                   "    Type {yellow}help movement{} to learn more.\n"
                   "\n"
                   "To do things, use verbs like {yellow}open{}, {yellow}close{}, "
                   "{yellow}unlock{}, {yellow}push{},\n"
                   "    {yellow}pull{}, {yellow}use{}, {yellow}take{}, {yellow}drop{} and "
                   "{yellow}give{}. Descriptions show the verbs\n"
                   "    you can use in {yellow}yellow{}. Type {yellow}inventory{} or "
                   "{yellow}i{} to see what you carry.\n"
                   "\n"
                   "Type {yellow}help topic{} to read about one topic: {cyan}movement{},\n"
                   "    {cyan}inventory{}, {cyan}interactions{}, {cyan}talking{}, "
                   "{cyan}waiting{} or {cyan}shortcommands{}.\n"
                   "\n"
                   "Type {yellow}score{} to see how you are doing and {yellow}about{} to learn "
                   "about the game.\n"
                   "    The topic {cyan}saveload{} tells you how to save and restore your "
                   "game.\n"
                   "\n"
                   "Have fun!");

    // Points the player on to the interactions and talking topics for blocked ways. Those keys
    // must keep these exact names.
    helpTopics.Set("movement",
                   "You can go in the eight directions of the compass: {yellow}north{},\n"
                   "    {yellow}northeast{}, {yellow}east{}, {yellow}southeast{}, "
                   "{yellow}south{}, {yellow}southwest{}, {yellow}west{} and\n"
                   "    {yellow}northwest{}, or use their short forms {yellow}n{}, "
                   "{yellow}ne{}, {yellow}e{}, {yellow}se{}, {yellow}s{}, {yellow}sw{},\n"
                   "    {yellow}w{} and {yellow}nw{}. Where the text suggests it, you can also "
                   "go {yellow}up{}, {yellow}down{},\n"
                   "    {yellow}in{} and {yellow}out{}.\n"
                   "\n"
                   "Type {yellow}exits{} to list the exits you can see. You can also "
                   "{yellow}enter{} something,\n"
                   "    such as a door or a building, by its name.\n"
                   "\n"
                   "Sometimes a door, a person or something else blocks your way until you\n"
                   "    solve the situation. The topics {cyan}interactions{} and "
                   "{cyan}talking{} may help.");

    // The same wait and z pair is listed again under shortcommands, so a change to these commands
    // touches both texts.
    helpTopics.Set("waiting",
                   "Type {yellow}wait{} or {yellow}z{} to let one turn pass without doing "
                   "anything else.\n"
                   "    Time also passes whenever you do something.");

    // Names the verbs the general text highlights, and adds read and put ... into.
    helpTopics.Set("interactions",
                   "You can {yellow}look at{} or {yellow}examine{} things, and {yellow}read{} "
                   "things.\n"
                   "    You can {yellow}open{} things that are closed, or {yellow}unlock{} them "
                   "with a key.\n"
                   "    {yellow}take{} picks a thing up and {yellow}drop{} puts it down again. "
                   "You can {yellow}put{}\n"
                   "    an object {yellow}into{} something, and {yellow}give{} something to "
                   "another character.\n"
                   "    With {yellow}use{} one object {yellow}with{} another you can do most "
                   "things:\n"
                   "    {yellow}use{} serves for most interactions.");

    // Describes how save names look and how restore without a name behaves. This is only text, so
    // it has to be kept in step with the save and restore commands.
    helpTopics.Set("saveload",
                   "{white}Wexley Mansion{} is fairly short, but you need not finish it in "
                   "one go.\n"
                   "    Type {yellow}save{} and a name to store your progress on disk; the "
                   "name is\n"
                   "    made of letters and numbers, without a path. You can keep several "
                   "saves,\n"
                   "    although the game has no dead ends.\n"
                   "\n"
                   "Type {yellow}restore{} and a name to bring a save back, or "
                   "{yellow}restore{} without\n"
                   "    a name to list your saves. Type {yellow}restart{} to start over.");

    // Covers look and examine as well as carrying, so it partly repeats the interactions topic.
    helpTopics.Set("inventory",
                   "You can {yellow}examine{} or {yellow}look at{} the things named in the "
                   "description\n"
                   "    of a room. {yellow}look{} on its own shows the description of the "
                   "room again.\n"
                   "\n"
                   "{yellow}take{} a thing to carry it along. {yellow}inventory{} or "
                   "{yellow}i{} lists what you\n"
                   "    carry, and {yellow}drop{} leaves a thing where you are. "
                   "{yellow}use{} ... {yellow}with{} ... can\n"
                   "    stand for any special verb.");

    // Tells the player that choices are picked with number keys, not typed topics.
    helpTopics.Set("talking",
                   "Type {yellow}talk to{} and the name of a character to start a "
                   "conversation;\n"
                   "    you do not name a topic. The conversation offers numbered choices:\n"
                   "    pick one by pressing its number key. Talking to a character again\n"
                   "    later can offer new choices.");

    // The only topic with lines holding a lone "$" between entries. Each short-form pair sits
    // between two of them.
    helpTopics.Set("shortcommands",
                   "Most commands have short forms. A direction is its first letters:\n"
                   "    {yellow}n{} for north, {yellow}se{} for southeast, and so on.\n"
                   "$\n"
                   "{yellow}wait{} or {yellow}z{}\n"
                   "$\n"
                   "{yellow}inventory{} or {yellow}i{}\n"
                   "$\n"
                   "{yellow}examine{} or {yellow}x{}");
}

}  // namespace WexleyMansion::Game
