// The words a world class declares for the player to call its objects by.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace FablewrightEngine {

// A class declares `static constexpr WordsAttribute Words{"adjectives, nouns"};` or, for a class
// that has no words on purpose, `static constexpr WordsAttribute Words = WordsAttribute::None();`.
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

    // The words of class T: none when it declares none, an empty text when it declares that it
    // has none, else its words text.
    template <class T>
    static std::optional<std::string> GetWords()
    {
        if constexpr (requires {
                          {
                              T::Words
                              } -> std::convertible_to<const WordsAttribute&>;
                      }) {
            const WordsAttribute& attribute = T::Words;
            if (attribute.Empty) return std::string{};
            return std::string{attribute.Words};
        } else {
            return std::nullopt;
        }
    }
};

}  // namespace FablewrightEngine
