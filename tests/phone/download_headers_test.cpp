// The headers that describe a ringtone file: its type, its name for the phone, and the
// byte ranges a phone's player asks for.
#include "phone/DownloadHeaders.h"

#include <gtest/gtest.h>

namespace {

using phone::ByteRange;

// The type is chosen from the last extension alone, compared without regard to case: "HOOK.M4R"
// still gives audio/mp4, but "Hook.m4r.exe" and a name with no extension both fall back to
// application/octet-stream.
TEST(DownloadHeaders, ContentTypeFollowsTheExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Hook.m4r", "audio/mp4"},   {"HOOK.M4R", "audio/mp4"},  {"a.m4a", "audio/mp4"},
        {"Hook.ogg", "audio/ogg"},   {"Hook.mp3", "audio/mpeg"}, {"Hook.amr", "audio/amr"},
        {"Hook", "application/octet-stream"}, {"Hook.m4r.exe", "application/octet-stream"},
    };
    // Each failure is labelled with the file name, so one wrong case among the eight is easy to
    // find.
    for (const auto& [name, type] : cases)
        EXPECT_EQ(phone::ContentTypeForFileName(name), type) << name;
}

// Letters, digits and the four marks - _ . ~ pass through; every other byte becomes %XX in
// upper-case hex, the slash included, so a name can never add a path segment.
TEST(DownloadHeaders, PercentEncodingKeepsOnlyUnreservedBytes)
{
    EXPECT_EQ(phone::PercentEncodeSegment("Hook-1_a.b~c"), "Hook-1_a.b~c");
    EXPECT_EQ(phone::PercentEncodeSegment("a b/c%d?e#f"), "a%20b%2Fc%25d%3Fe%23f");
    // Each byte of a multi-byte UTF-8 character is encoded on its own: é is the two bytes C3 A9.
    EXPECT_EQ(phone::PercentEncodeSegment("Caf\xC3\xA9"), "Caf%C3%A9");
    // The string is built with an explicit length of 2 so that the leading NUL byte is part of the
    // input and not its end.
    EXPECT_EQ(phone::PercentEncodeSegment(std::string("\x00\xFF", 2)), "%00%FF");
}

TEST(DownloadHeaders, AttachmentCarriesAnAsciiFallbackAndTheExactBytes)
{
    // filename= holds a quoted ASCII fallback, and filename*= holds the exact bytes,
    // percent-encoded as in the test above.
    EXPECT_EQ(phone::AttachmentDisposition("Hook.m4r"), "attachment; filename=\"Hook.m4r\"; filename*=UTF-8''Hook.m4r");
    // In the fallback each non-ASCII byte, each quote and each percent sign becomes an underscore,
    // while spaces stay; é is two bytes and so gives "Caf__".
    EXPECT_EQ(phone::AttachmentDisposition("Caf\xC3\xA9 \"Mar\" 100%.ogg"),
              "attachment; filename=\"Caf__ _Mar_ 100_.ogg\"; filename*=UTF-8''Caf%C3%A9%20%22Mar%22%20100%25.ogg");
    // No byte of a name can end the header or the quoted string early.
    EXPECT_EQ(phone::AttachmentDisposition("a\r\nSet-Cookie: x\\.mp3"),
              "attachment; filename=\"a__Set-Cookie: x_.mp3\"; filename*=UTF-8''a%0D%0ASet-Cookie%3A%20x%5C.mp3");
}

// first and last are checked only when the expected kind is Satisfiable; for every other kind they
// are written as 0.
struct RangeCase {
    const char* header;
    uint64_t size;
    ByteRange::Kind kind;
    uint64_t first;
    uint64_t last;
};

TEST(DownloadHeaders, ByteRanges)
{
    using K = ByteRange::Kind;
    // Worked cases for a 1000-byte file: a suffix "-10" gives 990 to 999; a suffix or an end past
    // the file is clipped to 999; a start at 1000 or "-0" is Unsatisfiable, as is any range on an
    // empty file; reversed, multiple, non-numeric, other-unit and 20-digit values, which overflow
    // uint64_t, are Ignored.
    const RangeCase cases[] = {
        {nullptr, 1000, K::Ignored, 0, 0},
        {"bytes=0-99", 1000, K::Satisfiable, 0, 99},
        {"bytes=0-0", 1000, K::Satisfiable, 0, 0},
        {"bytes=500-", 1000, K::Satisfiable, 500, 999},
        {"bytes=999-", 1000, K::Satisfiable, 999, 999},
        {"bytes=-10", 1000, K::Satisfiable, 990, 999},
        {"bytes=-5000", 1000, K::Satisfiable, 0, 999},
        {"bytes=10-5000", 1000, K::Satisfiable, 10, 999},
        {"bytes=1000-", 1000, K::Unsatisfiable, 0, 0},
        {"bytes=1000-2000", 1000, K::Unsatisfiable, 0, 0},
        {"bytes=-0", 1000, K::Unsatisfiable, 0, 0},
        {"bytes=0-", 0, K::Unsatisfiable, 0, 0},
        {"bytes=-1", 0, K::Unsatisfiable, 0, 0},
        {"bytes=5-4", 1000, K::Ignored, 0, 0},
        {"bytes=0-1,5-6", 1000, K::Ignored, 0, 0},
        {"bytes=a-b", 1000, K::Ignored, 0, 0},
        {"bytes=-", 1000, K::Ignored, 0, 0},
        {"bytes=", 1000, K::Ignored, 0, 0},
        {"items=0-1", 1000, K::Ignored, 0, 0},
        {"bytes=99999999999999999999-", 1000, K::Ignored, 0, 0},
        {"bytes=0-99999999999999999999", 1000, K::Ignored, 0, 0},
    };
    for (const RangeCase& c : cases) {
        const ByteRange range = phone::ParseByteRange(c.header, c.size);
        const std::string label = c.header ? c.header : "(none)";
        EXPECT_EQ(range.kind, c.kind) << label;
        // Bounds are compared only when both sides are Satisfiable, so a wrong kind is reported
        // once, without two extra range failures.
        if (range.kind == K::Satisfiable && c.kind == K::Satisfiable) {
            EXPECT_EQ(range.first, c.first) << label;
            EXPECT_EQ(range.last, c.last) << label;
        }
    }
}

}  // namespace
