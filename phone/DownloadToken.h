#pragma once
// The secret part of the page's address: only someone who scanned the QR code knows it.
#include <optional>
#include <string>

namespace phone {

// Random bytes in a token: 192 bits, more than the 128 needed to make guessing hopeless.
constexpr int kDownloadTokenBytes = 24;

// A new token from the kernel's random source (getrandom), as URL-safe base64 without
// padding (32 characters of A-Z a-z 0-9 - _). Nothing when the kernel gives no random bytes.
std::optional<std::string> NewDownloadToken();

// Compares a token with a candidate in time that does not depend on where they differ.
bool TokensEqual(const std::string& token, const std::string& candidate);

}  // namespace phone
