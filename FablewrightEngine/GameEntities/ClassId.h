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

// U, named through T: a type that some compilers only look into once T is known.
template <class T, class U>
struct DependentType {
    using Type = U;
};

// Whether the object is of class T itself; an object of a class derived from T does not count.
// Item is incomplete here, so the object is typed through T and examined where this is used.
template <class T>
bool IsExactly(const Item* item)
{
    const typename DependentType<T, Item>::Type* object = item;
    return object != nullptr && typeid(*object) == typeid(T);
}

}  // namespace FablewrightEngine
