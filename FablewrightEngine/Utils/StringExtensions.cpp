// Text helpers on UTF-8 strings, built on ICU's character properties and case mappings.
#include "FablewrightEngine/Utils/StringExtensions.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <limits>

namespace FablewrightEngine::StringExtensions {

namespace {

constexpr char32_t ReplacementChar = 0xFFFD;
constexpr char32_t MaxCodePoint = 0x10FFFF;

struct DecodedChar {
    char32_t CodePoint;
    std::size_t Length;  // bytes consumed, at least 1
    bool Valid;
};

bool InRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

// Reads one code point at pos. An ill-formed sequence is replaced as a maximal subpart: the
// bytes that could start a valid sequence are consumed together and the first byte that cannot
// continue it is left for the next call, so one stray byte never swallows valid text after it.
DecodedChar DecodeAt(std::string_view text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return {lead, 1, true};

    std::size_t trailCount = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    char32_t value = 0;
    if (InRange(lead, 0xC2, 0xDF)) {
        trailCount = 1;
        value = lead & 0x1F;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        trailCount = 2;
        value = lead & 0x0F;
        if (lead == 0xE0) secondLow = 0xA0;   // no overlong forms
        if (lead == 0xED) secondHigh = 0x9F;  // no surrogates
    } else if (InRange(lead, 0xF0, 0xF4)) {
        trailCount = 3;
        value = lead & 0x07;
        if (lead == 0xF0) secondLow = 0x90;   // no overlong forms
        if (lead == 0xF4) secondHigh = 0x8F;  // nothing above U+10FFFF
    } else {
        return {ReplacementChar, 1, false};
    }

    std::size_t length = 1;
    for (std::size_t k = 0; k < trailCount; ++k) {
        if (pos + length >= text.size()) return {ReplacementChar, length, false};
        const auto byte = static_cast<unsigned char>(text[pos + length]);
        const unsigned char low = k == 0 ? secondLow : 0x80;
        const unsigned char high = k == 0 ? secondHigh : 0xBF;
        if (!InRange(byte, low, high)) return {ReplacementChar, length, false};
        value = (value << 6) | (byte & 0x3F);
        ++length;
    }
    return {value, length, true};
}

bool IsScalarValue(char32_t c) { return c <= MaxCodePoint && !(c >= 0xD800 && c <= 0xDFFF); }

// Most texts are all ASCII, and an ASCII byte always stands for itself: DecodeAt never takes
// one into a longer sequence. So the loops below handle such bytes inline and leave only the
// rest to DecodeAt, with the same result.
bool IsAsciiByte(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

bool IsAsciiText(std::string_view text)
{
    for (char byte : text)
        if (!IsAsciiByte(byte)) return false;
    return true;
}

bool IsAsciiWhiteSpace(char32_t c) { return c == U' ' || (c >= U'\t' && c <= U'\r'); }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::size_t Utf8Length(char32_t c)
{
    if (!IsScalarValue(c)) c = ReplacementChar;
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Writes c at out, which has room for it, and returns the position after it.
char* WriteUtf8(char* out, char32_t c)
{
    if (!IsScalarValue(c)) c = ReplacementChar;
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c)
{
    char bytes[4];
    out.append(bytes, static_cast<std::size_t>(WriteUtf8(bytes, c) - bytes));
}

icu::UnicodeString ToIcu(std::string_view text)
{
    // ICU measures in 32-bit lengths; going through our own sanitiser first also makes the
    // replacement of ill-formed bytes the same as everywhere else in the engine.
    const std::string clean = SanitizeUtf8(text);
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(clean.data(), static_cast<int32_t>(clean.size())));
}

std::string FromIcu(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::string Capitalize(std::string_view text)
{
    if (text.empty()) return std::string();
    if (IsAsciiByte(text[0])) {
        std::string out(text);
        out[0] = AsciiUpper(out[0]);
        return out;
    }
    const DecodedChar first = DecodeAt(text, 0);
    std::string out;
    if (first.Valid) {
        icu::UnicodeString head(static_cast<UChar32>(first.CodePoint));
        out = FromIcu(head.toUpper(icu::Locale::getRoot()));
    } else {
        out.assign(text.substr(0, first.Length));
    }
    out.append(text.substr(first.Length));
    return out;
}

std::string ToLower(std::string_view text)
{
    // The root locale maps ASCII letters to ASCII letters and nothing else.
    if (IsAsciiText(text)) {
        std::string out(text);
        for (char& c : out) c = AsciiLower(c);
        return out;
    }
    icu::UnicodeString s = ToIcu(text);
    return FromIcu(s.toLower(icu::Locale::getRoot()));
}

std::string ToUpper(std::string_view text)
{
    if (IsAsciiText(text)) {
        std::string out(text);
        for (char& c : out) c = AsciiUpper(c);
        return out;
    }
    icu::UnicodeString s = ToIcu(text);
    return FromIcu(s.toUpper(icu::Locale::getRoot()));
}

std::string Trim(std::string_view text)
{
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        if (IsAsciiByte(text[pos])) {
            if (!IsAsciiWhiteSpace(static_cast<char32_t>(text[pos]))) {
                if (begin == text.size()) begin = pos;
                end = pos + 1;
            }
            ++pos;
            continue;
        }
        const DecodedChar c = DecodeAt(text, pos);
        if (!c.Valid || !IsWhiteSpace(c.CodePoint)) {
            if (begin == text.size()) begin = pos;
            end = pos + c.Length;
        }
        pos += c.Length;
    }
    if (begin >= end) return std::string();
    return std::string(text.substr(begin, end - begin));
}

bool IsWhiteSpace(char32_t c)
{
    if (c < 0x80) return IsAsciiWhiteSpace(c);
    return c <= MaxCodePoint && u_isUWhiteSpace(static_cast<UChar32>(c));
}

bool IsNullOrWhiteSpace(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        if (IsAsciiByte(text[pos])) {
            if (!IsAsciiWhiteSpace(static_cast<char32_t>(text[pos]))) return false;
            ++pos;
            continue;
        }
        const DecodedChar c = DecodeAt(text, pos);
        if (!c.Valid || !IsWhiteSpace(c.CodePoint)) return false;
        pos += c.Length;
    }
    return true;
}

bool IsWordChar(char32_t c)
{
    // In ASCII only letters, digits and the underscore (a connector) are word characters.
    if (c < 0x80)
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
               c == U'_';
    if (c > MaxCodePoint) return false;
    switch (u_charType(static_cast<UChar32>(c))) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER:
        case U_DECIMAL_DIGIT_NUMBER:
        case U_NON_SPACING_MARK:
        case U_CONNECTOR_PUNCTUATION:
            return true;
        default:
            return false;
    }
}

std::u32string DecodeUtf8(std::string_view text)
{
    // Never more code points than bytes.
    std::u32string out(text.size(), U'\0');
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        if (IsAsciiByte(text[pos])) {
            out[count++] = static_cast<char32_t>(text[pos++]);
            continue;
        }
        const DecodedChar c = DecodeAt(text, pos);
        out[count++] = c.CodePoint;
        pos += c.Length;
    }
    out.resize(count);
    return out;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::size_t length = 0;
    for (char32_t c : text) length += c < 0x80 ? 1 : Utf8Length(c);
    std::string out(length, '\0');
    char* next = out.data();
    for (char32_t c : text) {
        if (c < 0x80)
            *next++ = static_cast<char>(c);
        else
            next = WriteUtf8(next, c);
    }
    return out;
}

std::string EncodeUtf8(char32_t c)
{
    std::string out;
    AppendUtf8(out, c);
    return out;
}

std::string SanitizeUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t ascii = pos;
        while (ascii < text.size() && IsAsciiByte(text[ascii])) ++ascii;
        if (ascii > pos) {
            out.append(text.substr(pos, ascii - pos));
            pos = ascii;
            continue;
        }
        const DecodedChar c = DecodeAt(text, pos);
        if (c.Valid) {
            out.append(text.substr(pos, c.Length));
        } else {
            AppendUtf8(out, ReplacementChar);
        }
        pos += c.Length;
    }
    return out;
}

std::size_t CodePointCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count)
        pos += IsAsciiByte(text[pos]) ? 1 : DecodeAt(text, pos).Length;
    return count;
}

std::vector<std::string> Split(std::string_view text, char32_t separator)
{
    std::vector<std::string> pieces;
    std::size_t pieceStart = 0;
    if (separator < 0x80) {
        // No longer sequence holds an ASCII byte, so the separator is found byte by byte.
        const char byte = static_cast<char>(separator);
        for (std::size_t pos = text.find(byte); pos != std::string_view::npos;
             pos = text.find(byte, pieceStart)) {
            pieces.emplace_back(text.substr(pieceStart, pos - pieceStart));
            pieceStart = pos + 1;
        }
        pieces.emplace_back(text.substr(pieceStart));
        return pieces;
    }
    for (std::size_t pos = 0; pos < text.size();) {
        const DecodedChar c = DecodeAt(text, pos);
        if (c.Valid && c.CodePoint == separator) {
            pieces.emplace_back(text.substr(pieceStart, pos - pieceStart));
            pieceStart = pos + c.Length;
        }
        pos += c.Length;
    }
    pieces.emplace_back(text.substr(pieceStart));
    return pieces;
}

std::optional<int32_t> TryParseInt32(std::string_view text)
{
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;

    // Accumulate in a wider type and stop as soon as the magnitude leaves the range, so any
    // number of digits is safe.
    const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                   : std::numeric_limits<int32_t>::max();
    int64_t magnitude = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') return std::nullopt;
        magnitude = magnitude * 10 + (ch - '0');
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace FablewrightEngine::StringExtensions
