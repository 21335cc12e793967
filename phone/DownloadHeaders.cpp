/*
 * Builds the HTTP header values for a ringtone download from a file name or from a request's Range
 * header. Each function works only on its own arguments, with no shared state. The helpers in the
 * unnamed namespace serve the content type, the percent encoding and the range parser.
 */
#include "phone/DownloadHeaders.h"

#include <cctype>
#include <cstring>

namespace phone {

namespace {

std::string LowerExtension(const std::string& fileName)
{
    // Only the last dot counts, so "tone.backup.M4R" gives "m4r". A name without a dot gives an
    // empty extension, which ContentTypeForFileName answers with application/octet-stream.
    const size_t dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return {};
    std::string extension = fileName.substr(dot + 1);
    for (char& c : extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

bool IsUnreserved(unsigned char c)
{
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Reads a decimal number of at most 19 digits (no overflow of 64 bits); false when there
// is none.
bool ReadNumber(const char*& text, uint64_t& number)
{
    const char* start = text;
    number = 0;
    while (*text >= '0' && *text <= '9') {
        // This is checked before each digit: 19 nines still fit in 64 bits, but a 20th digit
        // returns false, and the caller then ignores the whole header.
        if (text - start >= 19)
            return false;
        number = number * 10 + uint64_t(*text - '0');
        ++text;
    }
    // Having no digit at all also fails, so "bytes=-" and "bytes=a-5" are both Ignored.
    return text != start;
}

}  // namespace

std::string ContentTypeForFileName(const std::string& fileName)
{
    const std::string extension = LowerExtension(fileName);
    if (extension == "m4r" || extension == "m4a")
        return "audio/mp4";
    if (extension == "ogg" || extension == "oga")
        return "audio/ogg";
    if (extension == "mp3")
        return "audio/mpeg";
    if (extension == "amr")
        return "audio/amr";
    return "application/octet-stream";
}

std::string PercentEncodeSegment(const std::string& bytes)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (const unsigned char c : bytes) {
        if (IsUnreserved(c)) {
            text += char(c);
        } else {
            text += '%';
            // The high nibble comes first: a space becomes %20, and the UTF-8 byte 0xC3 becomes
            // %C3.
            text += kHex[c >> 4];
            text += kHex[c & 0xF];
        }
    }
    return text;
}

std::string AttachmentDisposition(const std::string& fileName)
{
    std::string fallback;
    for (const unsigned char c : fileName)
        fallback += (c < 0x20 || c > 0x7E || c == '"' || c == '\\' || c == '%') ? '_' : char(c);
    return "attachment; filename=\"" + fallback + "\"; filename*=UTF-8''" + PercentEncodeSegment(fileName);
}

ByteRange ParseByteRange(const char* header, uint64_t fileSize)
{
    ByteRange range;
    if (!header || std::strncmp(header, "bytes=", 6) != 0)
        return range;
    const char* text = header + 6;
    while (*text == ' ')
        ++text;
    uint64_t first = 0;
    uint64_t last = 0;
    if (*text == '-') {
        // The last n bytes.
        ++text;
        uint64_t suffixLength = 0;
        if (!ReadNumber(text, suffixLength))
            return range;
        while (*text == ' ')
            ++text;
        if (*text != '\0')
            return range;
        // A zero suffix asks for no bytes and an empty file has none to give, so either case is
        // Unsatisfiable.
        if (suffixLength == 0 || fileSize == 0) {
            range.kind = ByteRange::Kind::Unsatisfiable;
            return range;
        }
        range.kind = ByteRange::Kind::Satisfiable;
        // A suffix longer than the file is clamped to the start: on 1000 bytes, "bytes=-500" gives
        // 500..999 and "bytes=-2000" gives 0..999.
        range.first = suffixLength >= fileSize ? 0 : fileSize - suffixLength;
        range.last = fileSize - 1;
        return range;
    }
    if (!ReadNumber(text, first) || *text != '-')
        return range;
    ++text;
    // When no digit follows the dash, the range is open-ended and runs to the file's last byte.
    const bool open = !(*text >= '0' && *text <= '9');
    if (!open && !ReadNumber(text, last))
        return range;
    while (*text == ' ')
        ++text;
    if (*text != '\0' || (!open && last < first))
        return range;  // several ranges, or a malformed one: the whole file
    // The start is compared with the size, not the last index: "bytes=1000-" on a 1000-byte file
    // starts one byte past the end.
    if (first >= fileSize) {
        range.kind = ByteRange::Kind::Unsatisfiable;
        return range;
    }
    range.kind = ByteRange::Kind::Satisfiable;
    range.first = first;
    // The end is clamped rather than rejected: "bytes=900-2000" on 1000 bytes gives 900..999.
    range.last = open || last >= fileSize ? fileSize - 1 : last;
    return range;
}

}  // namespace phone
