// The download token: long enough, URL-safe, new each time.
#include "phone/DownloadToken.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(DownloadToken, CarriesAtLeast128RandomBitsInUrlSafeText)
{
    const auto token = phone::NewDownloadToken();
    ASSERT_TRUE(token);
    // Six bits a character.
    EXPECT_GE(token->size() * 6, 128u);
    EXPECT_EQ(token->size(), 32u);
    EXPECT_EQ(token->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos)
        << *token;
}

TEST(DownloadToken, IsNewEachTimeAndUsesTheWholeAlphabet)
{
    std::set<std::string> tokens;
    std::set<char> characters;
    for (int i = 0; i < 200; ++i) {
        const auto token = phone::NewDownloadToken();
        ASSERT_TRUE(token);
        tokens.insert(*token);
        characters.insert(token->begin(), token->end());
    }
    EXPECT_EQ(tokens.size(), 200u);
    // 6400 random characters leave none of the 64 unused (a fault in the encoding would).
    EXPECT_EQ(characters.size(), 64u);
}

TEST(DownloadToken, ComparesWholeTokens)
{
    EXPECT_TRUE(phone::TokensEqual("abcDEF-_", "abcDEF-_"));
    EXPECT_FALSE(phone::TokensEqual("abcDEF-_", "abcDEF-"));
    EXPECT_FALSE(phone::TokensEqual("abcDEF-_", "abcDEF-_x"));
    EXPECT_FALSE(phone::TokensEqual("abcDEF-_", "abcDEF__"));
    EXPECT_FALSE(phone::TokensEqual("abcDEF-_", ""));
}

}  // namespace
