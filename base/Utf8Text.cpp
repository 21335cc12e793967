#include "base/Utf8Text.h"

namespace base {

namespace {

// The length of the sequence that lead starts; 0 for a byte that starts none (a
// continuation byte, or 0xF8 and above).
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// The code point of the well-formed sequence at text[at], and its length; none for a
// stray or missing continuation byte, an overlong form, an encoded surrogate, or a code
// point past U+10FFFF.
struct Sequence {
    char32_t code;
    std::size_t length;
};

std::optional<Sequence> SequenceAt(std::string_view text, std::size_t at)
{
    // The smallest code point that needs a sequence of each length: a smaller one there
    // is an overlong form.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = SequenceLength(lead);
    if (length == 0 || at + std::size_t(length) > text.size())
        return std::nullopt;
    char32_t code = length == 1 ? lead : char32_t(lead & (0x7F >> length));
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + std::size_t(k)]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return Sequence{code, std::size_t(length)};
}

}  // namespace

std::optional<std::u16string> Utf16FromUtf8(std::string_view utf8)
{
    std::u16string units;
    units.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto sequence = SequenceAt(utf8, i);
        if (!sequence)
            return std::nullopt;
        char32_t code = sequence->code;
        if (code > 0xFFFF) {
            code -= 0x10000;
            units += char16_t(0xD800 + (code >> 10));
            units += char16_t(0xDC00 + (code & 0x3FF));
        } else {
            units += char16_t(code);
        }
        i += sequence->length;
    }
    return units;
}

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at)
{
    const auto sequence = at < text.size() ? SequenceAt(text, at) : std::nullopt;
    return sequence ? sequence->length : 0;
}

std::string WithReplacementCharacters(std::string_view text)
{
    constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";   // U+FFFD
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            result += kReplacementCharacter;
            ++i;
        } else {
            result += text.substr(i, length);
            i += length;
        }
    }
    return result;
}

bool IsAscii(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

}  // namespace base
