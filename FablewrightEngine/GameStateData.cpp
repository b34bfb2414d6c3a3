// The JSON text of a saved game: writing it and reading it back, checking the shape of every
// value on the way in.
#include "FablewrightEngine/GameStateData.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace FablewrightEngine {

namespace {

using Json = nlohmann::ordered_json;

// Each alternative becomes its own JSON kind: a text becomes a string, a whole number a number,
// and the list, the only alternative left, an array of strings.
Json ValueToJson(const ObjectStateValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int64_t>(&value)) return *number;
    Json list = Json::array();
    for (const std::string& text : std::get<std::vector<std::string>>(value)) list.push_back(text);
    return list;
}

// The message joins the place and the finding, e.g. where "the flag Lit" and what "is neither true
// nor false" give "The saved game is damaged: the flag Lit is neither true nor false."
[[noreturn]] void Fail(const std::string& where, const std::string& what)
{
    throw DataError("The saved game is damaged: " + where + " " + what + ".");
}

// Used only for the four maps a save cannot lack; a missing one fails with its name in quotes.
const Json& Member(const Json& object, const char* name, const std::string& where)
{
    const auto found = object.find(name);
    if (found == object.end()) Fail(where, std::string("has no \"") + name + "\"");
    return *found;
}

// Returns the value it checked, so the check can sit inside a range-for or a chain of calls.
const Json& ObjectValue(const Json& value, const std::string& where)
{
    if (!value.is_object()) Fail(where, "is no object");
    return value;
}

int64_t IntegerIn(const Json& value, int64_t min, int64_t max, const std::string& where)
{
    // The parser stores non-negative whole numbers as unsigned, so most positive values take this
    // branch. Comparing them as unsigned keeps a number such as 2^63 from wrapping to a negative
    // int64 and passing the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(max)) Fail(where, "is out of range");
        return static_cast<int64_t>(number);
    }
    // Floating-point numbers, booleans and null end here.
    if (!value.is_number_integer()) Fail(where, "is no whole number");
    const auto number = value.get<int64_t>();
    if (number < min || number > max) Fail(where, "is out of range");
    return number;
}

int32_t Int32(const Json& value, const std::string& where)
{
    // The narrowing cast is exact, because IntegerIn has already confined the number to the 32-bit
    // range.
    return static_cast<int32_t>(IntegerIn(value, std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max(), where));
}

std::string Text(const Json& value, const std::string& where)
{
    if (!value.is_string()) Fail(where, "is no text");
    return value.get<std::string>();
}

// A property that a reader may do without: its kind is checked when it is there.
template <class Read>
void Optional(const Json& object, const char* name, const std::string& where, Read read)
{
    const auto found = object.find(name);
    // The place named in errors grows by the property's name, e.g. "the event X" becomes "the
    // event X.Counter".
    if (found != object.end()) read(*found, where + "." + name);
}

ObjectStateValue ReadObjectStateValue(const Json& value, const std::string& where)
{
    // The kinds are tried in the order text, whole number, list. A float, boolean, null or nested
    // object matches none of them.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) {
        // Unsigned numbers above the int64 maximum also reach this call and fail as out of range.
        return IntegerIn(value, std::numeric_limits<int64_t>::min(),
                         std::numeric_limits<int64_t>::max(), where);
    }
    if (value.is_array()) {
        std::vector<std::string> list;
        list.reserve(value.size());
        // Every element must be text; a wrong one is reported as the value's place followed by
        // "[]".
        for (const Json& element : value) list.push_back(Text(element, where + "[]"));
        return list;
    }
    // Fail never returns, so no value needs to follow.
    Fail(where, "is neither a text, a whole number nor a list of texts");
}

GameObjectData ReadObject(const Json& value, const std::string& where)
{
    ObjectValue(value, where);
    GameObjectData data;
    // An absent state leaves ItemState::None. A present one must fit in 32 unsigned bits;
    // 4294967296, for example, fails as out of range.
    Optional(value, "ItemState", where, [&data](const Json& state, const std::string& at) {
        data.ItemState =
            static_cast<ItemState>(IntegerIn(state, 0, std::numeric_limits<uint32_t>::max(), at));
    });
    Optional(value, "ObjectState", where, [&data](const Json& state, const std::string& at) {
        for (const auto& [key, entry] : ObjectValue(state, at).items()) {
            data.ObjectState.Set(key, ReadObjectStateValue(entry, at + "." + key));
        }
    });
    return data;
}

GameEventData ReadEvent(const Json& value, const std::string& where)
{
    ObjectValue(value, where);
    GameEventData data;
    // Every property of an event is optional; a missing one keeps the default of GameEventData.
    Optional(value, "Name", where,
             [&data](const Json& v, const std::string& at) { data.Name = Text(v, at); });
    Optional(value, "Counter", where,
             [&data](const Json& v, const std::string& at) { data.Counter = Int32(v, at); });
    Optional(value, "LastFired", where,
             [&data](const Json& v, const std::string& at) { data.LastFired = Int32(v, at); });
    Optional(value, "Type", where, [&data](const Json& v, const std::string& at) {
        // Only 0 and 1 are accepted as a GameEventType.
        data.Type = static_cast<GameEventType>(IntegerIn(v, 0, 1, at));
    });
    Optional(value, "OwnerId", where,
             [&data](const Json& v, const std::string& at) { data.OwnerId = Text(v, at); });
    return data;
}

// The reader descends once for every level of nesting, so a few hundred thousand brackets
// would exhaust the stack. A save nests five levels at most (the game, "Objects", a record,
// its "ObjectState", a list), so far deeper nesting is refused before the reader sees it.
constexpr int MaxNesting = 32;

void CheckNesting(std::string_view json)
{
    // Only brackets outside texts are counted, so a name such as "[[[" inside quotes adds nothing
    // to the depth.
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inText) {
            // An escaped character, a quotation mark or a backslash among them, is skipped.
            if (c == '\\') {
                // Skips the escaped character, so in "\"" the escaped quotation mark does not end
                // the text.
                ++i;
            } else if (c == '"') {
                inText = false;
            }
            continue;
        }
        if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            // The 33rd open bracket without a matching close is the first one refused.
            if (++depth > MaxNesting) {
                throw DataError("The saved game is damaged: it nests deeper than " +
                                std::to_string(MaxNesting) + " levels.");
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

GameStateData Read(const Json& root)
{
    const std::string where = "the game";
    ObjectValue(root, where);
    GameStateData data;
    // A missing score or turn count stays 0, while the four maps below are required.
    Optional(root, "CurrentScore", where,
             [&data](const Json& v, const std::string& at) { data.CurrentScore = Int32(v, at); });
    Optional(root, "CurrentTurn", where,
             [&data](const Json& v, const std::string& at) { data.CurrentTurn = Int32(v, at); });
    for (const auto& [name, value] : ObjectValue(Member(root, "Flags", where), "Flags").items()) {
        if (!value.is_boolean()) Fail("the flag " + name, "is neither true nor false");
        data.Flags.Set(name, value.get<bool>());
    }
    for (const auto& [name, value] :
         ObjectValue(Member(root, "Variables", where), "Variables").items()) {
        data.Variables.Set(name, Text(value, "the variable " + name));
    }
    for (const auto& [id, value] : ObjectValue(Member(root, "Objects", where), "Objects").items()) {
        data.Objects.Set(id, ReadObject(value, "the object " + id));
    }
    for (const auto& [key, value] : ObjectValue(Member(root, "Events", where), "Events").items()) {
        data.Events.Set(key, ReadEvent(value, "the event " + key));
    }
    return data;
}

}  // namespace

std::string GameStateData::ToJson() const
{
    // ordered_json keeps insertion order, so the properties come out in the order of the members.
    Json root = Json::object();
    root["CurrentScore"] = CurrentScore;
    root["CurrentTurn"] = CurrentTurn;
    Json& flags = root["Flags"] = Json::object();
    for (const auto& [name, value] : Flags) flags[name] = value;
    Json& variables = root["Variables"] = Json::object();
    for (const auto& [name, value] : Variables) variables[name] = value;
    Json& objects = root["Objects"] = Json::object();
    for (const auto& [id, object] : Objects) {
        Json record = Json::object();
        // Written as an unsigned 32-bit number, the range that ReadObject accepts.
        record["ItemState"] = static_cast<uint32_t>(object.ItemState);
        Json& state = record["ObjectState"] = Json::object();
        for (const auto& [key, value] : object.ObjectState) state[key] = ValueToJson(value);
        objects[id] = std::move(record);
    }
    Json& events = root["Events"] = Json::object();
    for (const auto& [key, event] : Events) {
        Json record = Json::object();
        record["Name"] = event.Name;
        record["Counter"] = event.Counter;
        record["LastFired"] = event.LastFired;
        // Written as its number, which ReadEvent takes back only as 0 or 1.
        record["Type"] = static_cast<int32_t>(event.Type);
        record["OwnerId"] = event.OwnerId;
        events[key] = std::move(record);
    }
    // Texts that are not valid UTF-8 are written with the replacement character instead of
    // failing the save.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

GameStateData GameStateData::FromJson(std::string_view json)
{
    // Runs outside the try block, so its DataError is not rewrapped as unreadable JSON. DataErrors
    // from Read are not JSON exceptions either, so they also pass through unchanged.
    CheckNesting(json);
    try {
        return Read(Json::parse(json.begin(), json.end()));
    } catch (const Json::exception& error) {
        throw DataError(std::string("The saved game is not readable JSON: ") + error.what());
    }
}

}  // namespace FablewrightEngine
