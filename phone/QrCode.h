#pragma once
// The QR code that takes a phone's camera to the page: the modules from libqrencode, drawn
// as a picture for the window and as text for a terminal.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QImage;

namespace phone {

// Light modules around the code on each side, as the QR standard asks for: without
// them a camera may not find the code against what surrounds it.
constexpr int kQrQuietZoneModules = 4;

// The square of modules of one QR code, without its quiet zone.
class QrMatrix {
public:
    QrMatrix(int size, std::vector<uint8_t> dark) : size_(size), dark_(std::move(dark)) {}
    int Size() const { return size_; }
    bool IsDark(int x, int y) const { return dark_[size_t(y) * size_t(size_) + size_t(x)] != 0; }
    // Dark inside the code; light in the quiet zone and beyond.
    bool IsDarkWithMargin(int x, int y) const { return x >= 0 && y >= 0 && x < size_ && y < size_ && IsDark(x, y); }

private:
    int size_;
    std::vector<uint8_t> dark_;
};

// The text's bytes as a QR code of the smallest version that holds them, with medium
// error correction (15% of the code may be unreadable). Nothing when the text is too long.
std::optional<QrMatrix> EncodeQr(const std::string& text);

// The code with its quiet zone, each module `moduleSize` pixels square, dark on light
// (black on white), in a one-byte grey format.
QImage QrImage(const QrMatrix& matrix, int moduleSize);

// The code with its quiet zone as lines of text, two module rows a line: "█" where both
// modules are light, "▀" for a light module above a dark one, "▄" for a dark one above a
// light one, and a space where both are dark. In a terminal's light text on its dark
// background this draws the code dark on light, as phones read it.
std::string QrTerminalText(const QrMatrix& matrix);

}  // namespace phone
