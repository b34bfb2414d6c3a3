// The built-in vocabulary and grammar, registered in the order that fixes the word ids.
#include "FablewrightEngine/Commands/EnglishCommandParser.h"

#include <initializer_list>
#include <string>

#include "FablewrightEngine/Commands/AllPrepositions.h"
#include "FablewrightEngine/Commands/AllVerbs.h"
#include "FablewrightEngine/Commands/GameDictionary.h"
#include "FablewrightEngine/Commands/HelperWords.h"
#include "FablewrightEngine/GameContext.h"
#include "FablewrightEngine/IGameLib.h"

namespace FablewrightEngine {

// Each restriction list copies the ids that are current when it is built, so a word must be
// registered before any rule that names it.
void EnglishCommandParser::Initialize(GameContext& context)
{
    using T = EnglishGrammarTokenType;
    using P = AllPrepositions;
    using V = AllVerbs;
    // Dereferenced without a check, so the context must already hold a dictionary.
    GameDictionary& dictionary = *context.Dictionary;

    // Stores the new verb id in the AllVerbs field through the reference, then gives each alias
    // that same id, so "g" and "again" parse to one verb.
    const auto verb = [&](int32_t& id, const std::string& spelling,
                          std::initializer_list<const char*> aliases = {}) {
        id = dictionary.RegisterVerb(spelling);
        for (const char* alias : aliases) {
            dictionary.RegisterVerbAlias(alias, id);
        }
    };
    const auto rule = [&](int32_t verbId, std::initializer_list<T> tokenTypes) {
        grammar.AddRule(verbId, tokenTypes);
    };
    const auto custom = [&](int32_t verbId) -> EnglishGrammarRule& {
        return grammar.AddRuleForVerb(verbId);
    };
    // The common pair of rules: the verb on an object, or on an object with another.
    const auto objectOrObjectWith = [&](int32_t verbId) {
        // For example "lock door" and "lock door with key"; the key becomes the indirect object
        // after the preposition With.
        rule(verbId, {T::Object});
        custom(verbId).AddToken(T::Object).AddToken(T::Preposition, {P::With}).AddToken(T::Object);
    };

    // ConvertInputToWords drops determiner readings, so "take the lamp" reaches the grammar as
    // "take lamp".
    for (const char* determiner : {"a", "an", "the", "this"}) {
        dictionary.AddDeterminer(determiner);
    }

    // The ids come from the dictionary in call order, which differs from the field order in
    // AllPrepositions.
    P::At = dictionary.AddPreposition("at");
    P::Over = dictionary.AddPreposition("over");
    P::Under = dictionary.AddPreposition("under");
    P::Behind = dictionary.AddPreposition("behind");
    P::To = dictionary.AddPreposition("to");
    P::In = dictionary.AddPreposition("in");
    P::Into = dictionary.AddPreposition("into");
    P::On = dictionary.AddPreposition("on");
    P::Off = dictionary.AddPreposition("off");
    P::Onto = dictionary.AddPreposition("onto");
    P::With = dictionary.AddPreposition("with");
    P::From = dictionary.AddPreposition("from");

    // Quit has no rules, and HasEmptyRule counts a verb without rules as having the empty one, so
    // "quit" alone parses but any longer line starting with it fails.
    verb(V::Quit, "quit");

    verb(V::Help, "help");
    rule(V::Help, {});
    // A two-word help line never reaches this rule, because Parse answers it directly with the
    // second word as the topic.
    rule(V::Help, {T::HelpTopic});
    // Without a game, no topic words are added.
    if (context.Game != nullptr) {
        for (const auto& topic : context.Game->HelpTopics()) {
            // The empty key holds the general help, which is not a topic word.
            if (!topic.first.empty()) {
                dictionary.AddHelpTopic(topic.first);
            }
        }
    }

    verb(V::Load, "load", {"restore"});
    rule(V::Load, {});
    // AnyWord passes any word, but ApplyRule then needs its Unknown reading, which
    // ConvertInputToWords gives only to a word outside the dictionary; "save game1" keeps "game1"
    // as the argument.
    rule(V::Load, {T::AnyWord});

    verb(V::Save, "save");
    rule(V::Save, {});
    rule(V::Save, {T::AnyWord});

    // These verbs and inventory have no rules, so like quit they are accepted only alone.
    verb(V::Restart, "restart");
    verb(V::About, "about");
    verb(V::Score, "score");
    verb(V::Again, "again", {"g"});
    verb(V::Wait, "wait", {"z"});

    verb(V::Look, "look");
    rule(V::Look, {});
    custom(V::Look).AddToken(T::Preposition, {P::At, P::Behind, P::Under}).AddToken(T::Object);

    verb(V::Examine, "examine", {"x"});
    rule(V::Examine, {T::Object});

    verb(V::Inventory, "inventory", {"i"});

    verb(V::Take, "take", {"get"});
    rule(V::Take, {T::Object});

    verb(V::Drop, "drop");
    rule(V::Drop, {T::Object});

    // Registers "pick" together with the postfix "up"; ParseMatchedWords discards the postfix, so
    // "pick up lamp" gives the Pick verb and the lamp.
    V::Pick = dictionary.RegisterVerbWithPostfix("pick", "up");
    // The postfix is looked up just after registering it and the pointer is used unchecked; "up"
    // also becomes a direction verb further down.
    const int32_t upPostfix = dictionary.Find("up", WordType::VerbPostfix)->Id();
    custom(V::Pick).AddToken(T::VerbPostfix, {upPostfix}).AddToken(T::Object);

    verb(V::Put, "put");
    custom(V::Put)
        .AddToken(T::Object)
        .AddToken(T::Preposition, {P::Onto, P::On, P::In, P::Into})
        .AddToken(T::Object);

    verb(V::Give, "give");
    custom(V::Give).AddToken(T::Object).AddToken(T::Preposition, {P::To}).AddToken(T::Object);

    verb(V::Wear, "wear");
    rule(V::Wear, {T::Object});
    // Both word orders of taking off belong to Take: "take off coat" stores Off as Preposition,
    // while "take coat off" stores it as IndirectPreposition with no indirect object.
    custom(V::Take).AddToken(T::Preposition, {P::Off}).AddToken(T::Object);
    custom(V::Take).AddToken(T::Object).AddToken(T::Preposition, {P::Off});

    verb(V::Dig, "dig");
    // The single object follows the preposition, so in "dig with spade" the spade is the direct
    // object and With is the Preposition.
    custom(V::Dig).AddToken(T::Preposition, {P::With}).AddToken(T::Object);

    verb(V::Force, "force", {"pry"});
    objectOrObjectWith(V::Force);

    verb(V::Talk, "talk", {"chat", "speak"});
    custom(V::Talk).AddToken(T::Preposition, {P::With, P::To}).AddToken(T::Object);

    verb(V::Open, "open");
    rule(V::Open, {T::Object});
    verb(V::Close, "close");
    rule(V::Close, {T::Object});
    verb(V::Lock, "lock");
    objectOrObjectWith(V::Lock);
    verb(V::Unlock, "unlock");
    objectOrObjectWith(V::Unlock);
    verb(V::Pull, "pull");
    rule(V::Pull, {T::Object});
    verb(V::Push, "push");
    rule(V::Push, {T::Object});

    verb(V::Use, "use");
    rule(V::Use, {T::Object});
    custom(V::Use)
        .AddToken(T::Object)
        .AddToken(T::Preposition, {P::With, P::On})
        .AddToken(T::Object);

    verb(V::Read, "read");
    rule(V::Read, {T::Object});

    verb(V::Fill, "fill");
    rule(V::Fill, {T::Object});
    custom(V::Fill)
        .AddToken(T::Object)
        .AddToken(T::Preposition, {P::With, P::From})
        .AddToken(T::Object);

    verb(V::Kick, "kick");
    rule(V::Kick, {T::Object});
    verb(V::Break, "break");
    rule(V::Break, {T::Object});
    verb(V::Replace, "replace");
    rule(V::Replace, {T::Object});
    verb(V::Fix, "fix");
    objectOrObjectWith(V::Fix);

    verb(V::Pour, "pour");
    // Pour has only this three-part rule, so "pour water" alone finds no match.
    custom(V::Pour)
        .AddToken(T::Object)
        .AddToken(T::Preposition, {P::Into, P::Onto, P::In, P::On})
        .AddToken(T::Object);

    verb(V::Lubricate, "lubricate");
    objectOrObjectWith(V::Lubricate);
    verb(V::Clean, "clean");
    objectOrObjectWith(V::Clean);

    verb(V::Search, "search");
    rule(V::Search, {T::Object});
    custom(V::Search).AddToken(T::Preposition, {P::Behind, P::Under}).AddToken(T::Object);

    verb(V::Sit, "sit");
    // Sit has rules but no empty one, so "sit" alone is turned down.
    custom(V::Sit).AddToken(T::Preposition, {P::On, P::Onto}).AddToken(T::Object);

    verb(V::Hit, "hit", {"attack", "kill", "punch"});
    objectOrObjectWith(V::Hit);
    // Registered before the turn rules because their restriction list copies these ids.
    HelperWords::Left = dictionary.AddHelper("left");
    HelperWords::Right = dictionary.AddHelper("right");

    verb(V::Turn, "turn");
    rule(V::Turn, {T::Object});
    custom(V::Turn).AddToken(T::Object).AddToken(T::Preposition, {P::Off, P::On});
    custom(V::Turn).AddToken(T::Preposition, {P::Off, P::On}).AddToken(T::Object);
    // In "turn dial left to 30", left sets VerbParameter, To lands in IndirectPreposition after
    // the noun, and "30" becomes the argument.
    custom(V::Turn)
        .AddToken(T::Object)
        .AddToken(T::Helper, {HelperWords::Left, HelperWords::Right})
        .AddToken(T::Preposition, {P::To})
        .AddToken(T::AnyNumber);

    verb(V::Flip, "flip");
    rule(V::Flip, {T::Object});

    verb(V::Enter, "enter");
    rule(V::Enter, {T::Object});
    // In "enter 1234 on keypad", the number is the argument, On is the Preposition because no noun
    // has come yet, and the keypad is the direct object.
    custom(V::Enter)
        .AddToken(T::AnyNumber)
        .AddToken(T::Preposition, {P::On, P::Into})
        .AddToken(T::Object);

    verb(V::North, "north", {"n"});
    rule(V::North, {});
    verb(V::Northeast, "northeast", {"ne"});
    rule(V::Northeast, {});
    verb(V::East, "east", {"e"});
    rule(V::East, {});
    verb(V::Southeast, "southeast", {"se"});
    rule(V::Southeast, {});
    verb(V::South, "south", {"s"});
    rule(V::South, {});
    verb(V::Southwest, "southwest", {"sw"});
    rule(V::Southwest, {});
    verb(V::West, "west", {"w"});
    rule(V::West, {});
    verb(V::Northwest, "northwest", {"nw"});
    rule(V::Northwest, {});
    verb(V::Up, "up", {"u"});
    rule(V::Up, {});
    verb(V::Down, "down", {"d"});
    rule(V::Down, {});
    // "in" is already a preposition; it now also has a verb reading, which Parse takes when the
    // word begins the line.
    verb(V::In, "in");
    rule(V::In, {});
    verb(V::Out, "out");
    rule(V::Out, {});

    verb(V::Exits, "exits");
    // A custom rule with no tokens is the empty rule, so "exits" parses alone.
    custom(V::Exits);

    verb(V::Go, "go", {"move", "walk", "run"});
    rule(V::Go, {});
    // Built last because the list copies the direction ids; ParseMatchedWords assigns Verb for
    // each verb word, so the direction replaces Go.
    custom(V::Go).AddToken(
        T::Verb, {V::North, V::Northeast, V::East, V::Southeast, V::South, V::Southwest, V::West,
                  V::Northwest, V::In, V::Out, V::Up, V::Down});
}

}  // namespace FablewrightEngine
