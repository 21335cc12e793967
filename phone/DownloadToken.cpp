/*
 * Makes random download tokens and compares them. NewDownloadToken fills kDownloadTokenBytes bytes
 * from getrandom and passes them to Base64Url, which turns them into text. TokensEqual checks a
 * token against a candidate.
 */
#include "phone/DownloadToken.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>

namespace phone {

namespace {

// Each input byte adds 8 bits, and each 6 full bits become one character. A tail of 1 to 5 bits is
// padded on the right with zeros. For example, the single byte 0xFF gives '_' and then 'w'. The 24
// bytes of a token make 192 bits, so the tail never occurs for a token.
std::string Base64Url(const uint8_t* bytes, size_t count)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (size_t i = 0; i < count; ++i) {
        bits = (bits << 8) | bytes[i];
        bitCount += 8;
        while (bitCount >= 6) {
            bitCount -= 6;
            text += kAlphabet[(bits >> bitCount) & 0x3F];
        }
    }
    if (bitCount > 0)
        text += kAlphabet[(bits << (6 - bitCount)) & 0x3F];
    return text;
}

}  // namespace

std::optional<std::string> NewDownloadToken()
{
    uint8_t bytes[kDownloadTokenBytes];
    size_t filled = 0;
    // getrandom may return fewer bytes than asked, or be interrupted by a signal (EINTR). The loop
    // keeps asking until the buffer is full.
    while (filled < sizeof bytes) {
        const ssize_t got = getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        filled += size_t(got);
    }
    return Base64Url(bytes, sizeof bytes);
}

bool TokensEqual(const std::string& token, const std::string& candidate)
{
    if (token.size() != candidate.size())
        return false;
    unsigned char difference = 0;
    // Every byte pair is XORed into difference. The loop therefore always runs the whole length,
    // wherever the first mismatch is.
    for (size_t i = 0; i < token.size(); ++i)
        difference |= static_cast<unsigned char>(token[i] ^ candidate[i]);
    return difference == 0;
}

}  // namespace phone
