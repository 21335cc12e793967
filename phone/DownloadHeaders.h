#pragma once
// The texts that describe a ringtone file to a phone: its Content-Type, its
// Content-Disposition, the byte range it asked for, and its name in a URL.
#include <cstdint>
#include <string>

namespace phone {

// "audio/mp4" for .m4r and .m4a (MPEG-4 audio, RFC 4337: what iOS takes an iPhone
// ringtone as), "audio/ogg", "audio/mpeg", "audio/amr"; "application/octet-stream" for
// anything else. The extension is compared without regard to case.
std::string ContentTypeForFileName(const std::string& fileName);

// Percent-encodes every byte outside the URL's unreserved characters (A-Z a-z 0-9 - . _ ~),
// so that the result is one path segment whatever the name's bytes.
std::string PercentEncodeSegment(const std::string& bytes);

// `attachment; filename="<ASCII fallback>"; filename*=UTF-8''<percent-encoded>` (RFC 6266,
// RFC 8187): the fallback replaces every byte outside printable ASCII, and the quote,
// backslash and percent sign, with "_"; the encoded form carries the name's bytes as they are.
std::string AttachmentDisposition(const std::string& fileName);

// One byte range of a file, from the request's Range header (RFC 9110): a single
// "bytes=a-b", "bytes=a-" or "bytes=-n". A header that is absent, malformed, asks for
// several ranges or another unit is Ignored: the whole file is sent. A range that starts
// beyond the file is Unsatisfiable (416).
struct ByteRange {
    enum class Kind { Ignored, Satisfiable, Unsatisfiable };
    Kind kind = Kind::Ignored;
    uint64_t first = 0;
    uint64_t last = 0;  // inclusive
};
ByteRange ParseByteRange(const char* header, uint64_t fileSize);

}  // namespace phone
