// How a world class names itself, and the tests that use that name.
#pragma once

#include <concepts>
#include <typeinfo>

#include "FablewrightEngine/FluentGameDSL/WordsAttribute.h"

namespace FablewrightEngine {

class Item;

// Declares a class's name (which is also the internal id of an object of a game class) and
// Self, so that a template given the class can check that the name is the class's own and
// not silently inherited from a base. It also makes `WordsAttribute` inside the class record
// the class as the owner of the words it declares, for the same reason.
#define FW_CLASS(Name)                         \
    using Self = Name;                         \
    static constexpr char ClassName[] = #Name; \
    using WordsAttribute = ::FablewrightEngine::ClassWords<Name>;

// A class that has declared its own name with FW_CLASS.
template <class T>
concept DeclaresClassId = requires
{
    typename T::Self;
    T::ClassName;
}
&&std::same_as<typename T::Self, T>;

// Whether the object is of class T itself; an object of a class derived from T does not count.
template <class T>
bool IsExactly(const Item* item)
{
    return item != nullptr && typeid(*item) == typeid(T);
}

}  // namespace FablewrightEngine
