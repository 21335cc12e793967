/*
 * Turns text into a QR module matrix with libqrencode and draws it either as a grey QImage or as
 * block characters for a terminal, in both cases with the quiet zone added around it.
 */
#include "phone/QrCode.h"

#include <QImage>
#include <qrencode.h>

#include <memory>

namespace phone {

std::optional<QrMatrix> EncodeQr(const std::string& text)
{
    // Version 0 lets libqrencode choose the smallest version that fits; the unique_ptr frees the
    // code on every return.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!code)
        return std::nullopt;
    // libqrencode gives width × width bytes row by row, which is the layout IsDark reads.
    std::vector<uint8_t> dark(size_t(code->width) * size_t(code->width));
    // The lowest bit of each of libqrencode's bytes is the module's colour.
    for (size_t i = 0; i < dark.size(); ++i)
        dark[i] = code->data[i] & 1;
    return QrMatrix(code->width, std::move(dark));
}

QImage QrImage(const QrMatrix& matrix, int moduleSize)
{
    // A 21-module code with 4 quiet modules on each side is 29 modules wide, so it is 116 pixels
    // square at a moduleSize of 4.
    const int modules = matrix.Size() + 2 * kQrQuietZoneModules;
    QImage image(modules * moduleSize, modules * moduleSize, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < matrix.Size(); ++y) {
        for (int x = 0; x < matrix.Size(); ++x) {
            if (!matrix.IsDark(x, y))
                continue;
            for (int row = 0; row < moduleSize; ++row) {
                // Each row is reached through scanLine because a QImage row may be padded beyond
                // its width.
                uchar* line = image.scanLine((y + kQrQuietZoneModules) * moduleSize + row);
                std::fill_n(line + (x + kQrQuietZoneModules) * moduleSize, moduleSize, uchar(0));
            }
        }
    }
    return image;
}

std::string QrTerminalText(const QrMatrix& matrix)
{
    const int first = -kQrQuietZoneModules;
    const int end = matrix.Size() + kQrQuietZoneModules;
    std::string text;
    // Each text line holds two module rows: 29 rows give 15 lines, and the last line has only its
    // top row inside.
    for (int y = first; y < end; y += 2) {
        for (int x = first; x < end; ++x) {
            const bool topLight = !matrix.IsDarkWithMargin(x, y);
            // Past the last row (an odd count) lies more quiet zone.
            const bool bottomLight = y + 1 >= end || !matrix.IsDarkWithMargin(x, y + 1);
            if (topLight && bottomLight)
                text += "\u2588";
            else if (topLight)
                text += "\u2580";
            else if (bottomLight)
                text += "\u2584";
            else
                text += ' ';
        }
        text += '\n';
    }
    return text;
}

}  // namespace phone
