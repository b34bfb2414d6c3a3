// Text helpers on UTF-8 strings: decoding, casing, trimming, splitting and number reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace FablewrightEngine::StringExtensions {

// Casing always follows the root locale, so the result never depends on the machine's language
// (a typed "I" must become "i" everywhere).

// The text with its first code point upper-cased and the rest unchanged; "" stays "".
std::string Capitalize(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// The text without Unicode white space at either end.
std::string Trim(std::string_view text);

bool IsWhiteSpace(char32_t c);
// True for an empty text and for one made only of white space.
bool IsNullOrWhiteSpace(std::string_view text);
// Letters, decimal digits, non-spacing marks and connector punctuation such as "_".
bool IsWordChar(char32_t c);

// Each ill-formed byte sequence becomes U+FFFD; never throws.
std::u32string DecodeUtf8(std::string_view text);
// Surrogates and values beyond U+10FFFF are written as U+FFFD.
std::string EncodeUtf8(std::u32string_view text);
std::string EncodeUtf8(char32_t c);
// The text with each ill-formed byte sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);
// Ill-formed sequences count as one code point each, as DecodeUtf8 reads them.
std::size_t CodePointCount(std::string_view text);

// The pieces between occurrences of separator, empty pieces included ("" gives one piece).
std::vector<std::string> Split(std::string_view text, char32_t separator);

// A decimal 32-bit signed number with optional surrounding white space and one leading sign;
// only the digits 0-9 count. Anything else, or a value out of range, gives nullopt.
std::optional<int32_t> TryParseInt32(std::string_view text);

}  // namespace FablewrightEngine::StringExtensions
