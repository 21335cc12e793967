#pragma once
// UTF-8 text, as tags carry it: a text is taken only when it is well-formed, and the
// ID3v2.3 tag of an MP3 file, which has no UTF-8 of its own, gets it as UTF-16.
#include <optional>
#include <string>
#include <string_view>

namespace base {

// The UTF-16 code units of utf8 (a code point past U+FFFF as a surrogate pair); none
// where utf8 is not well-formed: a stray or missing continuation byte, an overlong form,
// an encoded surrogate, or a code point past U+10FFFF.
std::optional<std::u16string> Utf16FromUtf8(std::string_view utf8);

inline bool IsUtf8(std::string_view text) { return Utf16FromUtf8(text).has_value(); }

// The length of the well-formed sequence that starts at text[at] (1 to 4); 0 where none
// does (the checks above), or at is past the end. File names are any bytes: this tells
// the bytes that are UTF-8 from those that are not.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

// text with each byte that is not part of a well-formed sequence replaced by U+FFFD, so
// that it can be given where UTF-8 is required (a tag made from a file name).
std::string WithReplacementCharacters(std::string_view text);

// Whether every byte of text is ASCII (below 0x80).
bool IsAscii(std::string_view text);

}  // namespace base
