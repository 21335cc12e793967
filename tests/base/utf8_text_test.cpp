// UTF-8 text checked and turned into UTF-16, as the tags of a ringtone take it.
#include <gtest/gtest.h>

#include "base/Utf8Text.h"

TEST(Utf8Text, WellFormedTextTurnsIntoUtf16)
{
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"Ring \"1\" = %s", u"Ring \"1\" = %s"},
        {"Café – Ü", u"Café – Ü"},
        {"\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF", u"\u007F\u0080\u07FF\u0800\uFFFF"},
        {"\xF0\x9D\x84\x9E", u"\U0001D11E"},   // past U+FFFF: a surrogate pair
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        const auto utf16 = base::Utf16FromUtf8(c.utf8);
        ASSERT_TRUE(utf16);
        EXPECT_EQ(*utf16, c.utf16);
        EXPECT_TRUE(base::IsUtf8(c.utf8));
    }
    EXPECT_EQ(base::Utf16FromUtf8("\xF0\x9D\x84\x9E")->size(), 2u);
}

TEST(Utf8Text, MalformedTextIsRefused)
{
    const std::string cases[] = {
        "Caf\xE9",               // ISO-8859-1, not UTF-8
        "\x80",                  // a continuation byte alone
        "a\xC3",                 // cut short
        "\xE2\x82",              // cut short
        "\xC3\x28",              // a lead byte before ASCII
        "\xC0\xAF",              // overlong "/"
        "\xE0\x9F\xBF",          // overlong U+07FF
        "\xF0\x8F\xBF\xBF",      // overlong U+FFFF
        "\xED\xA0\x80",          // an encoded surrogate
        "\xF4\x90\x80\x80",      // past U+10FFFF
        "\xF8\x88\x80\x80\x80",  // a five-byte form
        "\xFF",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(::testing::PrintToString(text));
        EXPECT_FALSE(base::Utf16FromUtf8(text));
        EXPECT_FALSE(base::IsUtf8(text));
    }
}

TEST(Utf8Text, AsciiIsTold)
{
    EXPECT_TRUE(base::IsAscii(""));
    EXPECT_TRUE(base::IsAscii("Ring \x01\x7F"));
    EXPECT_FALSE(base::IsAscii("Café"));
    EXPECT_FALSE(base::IsAscii("\x80"));
}

TEST(Utf8Text, BytesThatAreNotUtf8AreReplacedOneByOne)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"Caf\xE9 song", "Caf\xEF\xBF\xBD song"},
        {"\x80", "\xEF\xBF\xBD"},
        {"a\xE2\x82 b", "a\xEF\xBF\xBD\xEF\xBF\xBD b"},          // cut short: each byte
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                // overlong "/"
        {"\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"Café – 歌", "Café – 歌"},                              // well-formed: unchanged
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(base::WithReplacementCharacters(c.bytes), c.text);
        EXPECT_TRUE(base::IsUtf8(base::WithReplacementCharacters(c.bytes)));
    }
    EXPECT_EQ(base::Utf8SequenceLength("a\xE6\xAD\x8C", 1), 3u);
    EXPECT_EQ(base::Utf8SequenceLength("a\xE6\xAD", 1), 0u);
    EXPECT_EQ(base::Utf8SequenceLength("a", 1), 0u);
}
