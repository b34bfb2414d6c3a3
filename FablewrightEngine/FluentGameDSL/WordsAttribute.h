// The words a world class declares for the player to call its objects by.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace FablewrightEngine {

template <class Owner>
struct ClassWords;

// A class declares `static constexpr WordsAttribute Words{"adjectives, nouns"};` or, for a class
// that has no words on purpose, `static constexpr WordsAttribute Words = WordsAttribute::None();`.
// Inside a class that names itself with FW_CLASS, `WordsAttribute` means ClassWords of that
// class, so the declaration records which class made it.
struct WordsAttribute {
    std::string_view Words;
    bool Empty = false;

    constexpr explicit WordsAttribute(std::string_view words) : Words(words) {}

    // A class with no words, which is no authoring error.
    static constexpr WordsAttribute None()
    {
        WordsAttribute attribute{std::string_view{}};
        attribute.Empty = true;
        return attribute;
    }

    // The words class T declares itself: none when it declares none (words that a base class
    // declared do not count), an empty text when it declares that it has none, else its words
    // text.
    template <class T>
    static std::optional<std::string> GetWords()
    {
        if constexpr (requires { T::Words; }) {
            using Declared = std::remove_cvref_t<decltype(T::Words)>;
            static_assert(!std::is_same_v<Declared, WordsAttribute>,
                          "declare words as the WordsAttribute of a class that names itself with "
                          "FW_CLASS, so that the class they belong to is known");
            if constexpr (std::is_same_v<Declared, ClassWords<T>>) {
                const WordsAttribute& attribute = T::Words;
                if (attribute.Empty) return std::string{};
                return std::string{attribute.Words};
            } else {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
};

// Words declared by the class Owner. A class inherits its base's Words member, but that member's
// type names the base, so GetWords can tell the two apart.
template <class Owner>
struct ClassWords : WordsAttribute {
    constexpr explicit ClassWords(std::string_view words) : WordsAttribute(words) {}

    static constexpr ClassWords None()
    {
        ClassWords attribute{std::string_view{}};
        attribute.Empty = true;
        return attribute;
    }
};

}  // namespace FablewrightEngine
