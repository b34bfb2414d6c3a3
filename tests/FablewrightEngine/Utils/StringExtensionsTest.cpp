// Tests of the UTF-8 text helpers: decoding, casing, trimming, word characters and numbers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FablewrightEngine/Utils/StringExtensions.h"

namespace FablewrightEngine {
namespace {

namespace SE = StringExtensions;

TEST(StringExtensionsTest, DecodeUtf8ReplacesEachIllFormedSequence)
{
    struct Case {
        std::string input;
        std::u32string expected;
    };
    // A sequence broken off after a valid lead gives one U+FFFD, and the breaking byte is decoded
    // on its own. A form rejected at its second byte leaves each byte to be replaced separately,
    // so overlong, surrogate and above-range forms give one U+FFFD per byte. NUL is kept.
    const std::vector<Case> cases = {
        {"", U""},
        {"abc", U"abc"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},                  // never-valid byte
        {"\x80\x80", U"\uFFFD\uFFFD"},  // stray continuation bytes
        {"\xC3", U"\uFFFD"},            // truncated at the end
        {"\xE2\x82"
         "a",
         U"\uFFFDa"},                                       // truncated prefix is one replacement
        {"\xC3(", U"\uFFFD("},                              // the breaking byte is kept
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong "/"
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    // The three checks tie the helpers together: the count equals the decoded length, and
    // sanitizing equals re-encoding the decoded text.
    for (const Case& c : cases) {
        EXPECT_EQ(SE::DecodeUtf8(c.input), c.expected) << "input: " << c.input;
        EXPECT_EQ(SE::CodePointCount(c.input), c.expected.size()) << "input: " << c.input;
        EXPECT_EQ(SE::SanitizeUtf8(c.input), SE::EncodeUtf8(c.expected)) << "input: " << c.input;
    }
}

TEST(StringExtensionsTest, EncodeUtf8RoundTripsAndReplacesNonScalars)
{
    // The last code point, U+10FFFF, checks that the four-byte form round-trips.
    const std::u32string all = U"a\u00E9\u20AC\U0001F600\U0010FFFF";
    EXPECT_EQ(SE::DecodeUtf8(SE::EncodeUtf8(all)), all);
    EXPECT_EQ(SE::EncodeUtf8(U'\u00DF'), "\xC3\x9F");
    // Neither a surrogate nor a value past U+10FFFF is a scalar value; each encodes as the three
    // bytes of U+FFFD.
    EXPECT_EQ(SE::EncodeUtf8(char32_t{0xD800}), "\xEF\xBF\xBD");
    EXPECT_EQ(SE::EncodeUtf8(char32_t{0x110000}), "\xEF\xBF\xBD");
}

TEST(StringExtensionsTest, CasingUsesRootLocaleFullMappings)
{
    struct Case {
        std::string input;
        std::string lower;
        std::string upper;
        std::string capitalized;
    };
    // Full mappings can change length: ß uppercases to SS, İ lowercases to i plus a combining dot,
    // and a word-final Σ lowercases to ς. Capitalize upper-cases only the first code point, so
    // "1st floor" is unchanged because "1" has no case.
    const std::vector<Case> cases = {
        {"", "", "", ""},
        {"the Kitchen", "the kitchen", "THE KITCHEN", "The Kitchen"},
        {"I", "i", "I", "I"},  // never the dotless Turkish i
        {"i", "i", "I", "I"},  // never the dotted capital I
        {"\u00E9lan", "\u00E9lan", "\u00C9LAN", "\u00C9lan"},
        {"stra\u00DFe", "stra\u00DFe", "STRASSE", "Stra\u00DFe"},
        {"\u00DF", "\u00DF", "SS", "SS"},
        {"\u0130", "i\u0307", "\u0130", "\u0130"},
        {"\u03A3\u039F\u03A3", "\u03C3\u03BF\u03C2", "\u03A3\u039F\u03A3", "\u03A3\u039F\u03A3"},
        {"1st floor", "1st floor", "1ST FLOOR", "1st floor"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SE::ToLower(c.input), c.lower) << "input: " << c.input;
        EXPECT_EQ(SE::ToUpper(c.input), c.upper) << "input: " << c.input;
        EXPECT_EQ(SE::Capitalize(c.input), c.capitalized) << "input: " << c.input;
    }
}

TEST(StringExtensionsTest, CasingSurvivesIllFormedBytes)
{
    // In ToLower an ill-formed byte comes out as U+FFFD.
    EXPECT_EQ(SE::ToLower("A\xFF"
                          "B"),
              "a\uFFFD"
              "b");
    // Capitalize leaves everything after the first code point untouched, bad bytes included.
    EXPECT_EQ(SE::Capitalize("the \xFF"), "The \xFF");
    // A string that starts with an ill-formed byte comes back unchanged.
    EXPECT_EQ(SE::Capitalize("\xFFthe"), "\xFFthe");
}

TEST(StringExtensionsTest, TrimRemovesUnicodeWhiteSpaceOnly)
{
    struct Case {
        std::string input;
        std::string expected;
    };
    // Only White_Space characters are trimmed: no-break, ideographic, line and paragraph
    // separators go, while the zero-width space and inner runs of spaces stay.
    const std::vector<Case> cases = {
        {"", ""},
        {"   ", ""},
        {"\t\r\n go north \n", "go north"},
        {"\u00A0nbsp\u00A0", "nbsp"},
        {"\u3000ideographic\u3000", "ideographic"},
        {"\u2028x\u2029", "x"},
        {"  a  b  ", "a  b"},
        {"\u200Bzero width\u200B", "\u200Bzero width\u200B"},  // not White_Space
        {" \xFF ", "\xFF"},  // ill-formed bytes are content and kept as they are
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SE::Trim(c.input), c.expected) << "input: " << c.input;
        // IsNullOrWhiteSpace is true exactly for the inputs that trim to empty.
        EXPECT_EQ(SE::IsNullOrWhiteSpace(c.input), c.expected.empty()) << "input: " << c.input;
    }
}

TEST(StringExtensionsTest, CharacterClasses)
{
    struct Case {
        char32_t c;
        bool white;
        bool word;
    };
    // Word characters include letters, digits of other scripts, the underscore, a combining
    // accent, a CJK ideograph and U+203F. ½, punctuation and a spacing mark are not, and a value
    // past U+10FFFF is in neither class.
    const std::vector<Case> cases = {
        {U'a', false, true},
        {U'Z', false, true},
        {U'7', false, true},
        {U'_', false, true},
        {U'\u00E9', false, true},
        {U'\u0301', false, true},
        {U'\u0663', false, true},
        {U'\u4E2D', false, true},
        {U'\u203F', false, true},
        {U' ', true, false},
        {U'\t', true, false},
        {U'\u00A0', true, false},
        {U'\u3000', true, false},
        {U'-', false, false},
        {U'.', false, false},
        {U'/', false, false},
        {U'!', false, false},
        {U'\u00BD', false, false},
        {U'\u0903', false, false},  // spacing mark, not a non-spacing one
        {char32_t{0x110000}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SE::IsWhiteSpace(c.c), c.white) << "U+" << std::hex << uint32_t(c.c);
        EXPECT_EQ(SE::IsWordChar(c.c), c.word) << "U+" << std::hex << uint32_t(c.c);
    }
}

TEST(StringExtensionsTest, SplitKeepsEmptyPieces)
{
    using Pieces = std::vector<std::string>;
    // An empty string is one empty piece, and separators at either end or side by side give empty
    // pieces.
    EXPECT_EQ(SE::Split("", U','), Pieces{""});
    EXPECT_EQ(SE::Split("dull carving, knife", U','), (Pieces{"dull carving", " knife"}));
    EXPECT_EQ(SE::Split(",a,,b,", U','), (Pieces{"", "a", "", "b", ""}));
    // The separator is a code point, here the two-byte middle dot.
    EXPECT_EQ(SE::Split("x\u00B7y\u00B7z", U'\u00B7'), (Pieces{"x", "y", "z"}));
    // An ill-formed byte is not matched by a U+FFFD separator and comes back in its piece as it
    // was.
    EXPECT_EQ(SE::Split("a\xFF"
                        "b",
                        U'\uFFFD'),
              Pieces{"a\xFF"
                     "b"});
}

TEST(StringExtensionsTest, TryParseInt32)
{
    struct Case {
        std::string input;
        std::optional<int32_t> expected;
    };
    // White space around the number is ignored and one sign is allowed. Any other character, a
    // digit of another script or a trailing ill-formed byte gives nullopt. A long run of leading
    // zeros still parses as 12, while values one past the int32 range on either side fail.
    const std::vector<Case> cases = {
        {"0", 0},
        {"42", 42},
        {"+5", 5},
        {" -12 ", -12},
        {"\t7\n", 7},
        {"\u00A012\u3000", 12},
        {"007", 7},
        {"00000000000000000000012", 12},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"- 5", std::nullopt},
        {"1a", std::nullopt},
        {"1 2", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
        {"\u0663", std::nullopt},  // Arabic-Indic three
        {"\uFF15", std::nullopt},  // full-width five
        {"1\xFF", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SE::TryParseInt32(c.input), c.expected) << "input: \"" << c.input << "\"";
    }
}

}  // namespace
}  // namespace FablewrightEngine
