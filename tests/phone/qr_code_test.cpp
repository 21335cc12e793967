// The QR code: as a picture and as terminal text, each read back with zbarimg as a phone's
// camera would read it, and the text compared module by module with libqrencode's matrix.
#include "phone/QrCode.h"
#include "phone/RunProgram.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

const char* const kUrls[] = {
    "http://192.168.1.23:43817/Zq3kT0_vJ-8wXb2LmN4pR6sU1yA5cE7g/",
    "http://[fd12:3456:789a::5]:8080/Zq3kT0_vJ-8wXb2LmN4pR6sU1yA5cE7g/",
    "http://[fe80::1c2b:3cff:fe4d:5e6f%25wlp2s0]:51234/Zq3kT0_vJ-8wXb2LmN4pR6sU1yA5cE7g/",
};

// Reads the codes in a picture with zbarimg; empty when it finds none.
std::string ReadWithZbar(const QImage& image)
{
    char path[] = "/tmp/tallowick-qr-test.XXXXXX.png";
    const int fd = mkstemps(path, 4);
    EXPECT_GE(fd, 0);
    close(fd);
    EXPECT_TRUE(image.save(path, "PNG"));
    const phone_test::CommandResult result = phone_test::RunProgram({"zbarimg", "--quiet", "--raw", path});
    std::remove(path);
    std::string text = result.output;
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

bool HaveZbar()
{
    return phone_test::RunProgram({"zbarimg", "--version"}).exitCode == 0;
}

// Parses the terminal text back into module rows: true for dark.
std::vector<std::vector<bool>> ModulesOfText(const std::string& text)
{
    std::vector<std::vector<bool>> rows;
    std::vector<bool> top, bottom;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            rows.push_back(top);
            rows.push_back(bottom);
            top.clear();
            bottom.clear();
            ++i;
        } else if (text[i] == ' ') {
            top.push_back(true);
            bottom.push_back(true);
            ++i;
        } else {
            const std::string glyph = text.substr(i, 3);
            EXPECT_TRUE(glyph == "\u2588" || glyph == "\u2580" || glyph == "\u2584") << "unexpected bytes at " << i;
            top.push_back(glyph == "\u2584");
            bottom.push_back(glyph == "\u2580");
            i += 3;
        }
    }
    EXPECT_TRUE(top.empty()) << "the last line has no line end";
    return rows;
}

TEST(QrCode, PictureReadsBackAsTheUrl)
{
    if (!HaveZbar())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    for (const char* url : kUrls) {
        const auto matrix = phone::EncodeQr(url);
        ASSERT_TRUE(matrix);
        EXPECT_EQ(ReadWithZbar(phone::QrImage(*matrix, 4)), url);
    }
}

TEST(QrCode, PictureHasWholeModulesAndAQuietZone)
{
    const auto matrix = phone::EncodeQr(kUrls[0]);
    ASSERT_TRUE(matrix);
    const int scale = 3;
    const QImage image = phone::QrImage(*matrix, scale);
    const int modules = matrix->Size() + 2 * phone::kQrQuietZoneModules;
    ASSERT_EQ(image.width(), modules * scale);
    ASSERT_EQ(image.height(), modules * scale);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int mx = x / scale - phone::kQrQuietZoneModules;
            const int my = y / scale - phone::kQrQuietZoneModules;
            const int expected = matrix->IsDarkWithMargin(mx, my) ? 0 : 255;
            ASSERT_EQ(qGray(image.pixel(x, y)), expected) << x << "," << y;
        }
    }
    // The quiet zone holds no dark module, and the code's corners hold the finder patterns.
    EXPECT_TRUE(matrix->IsDark(0, 0));
    EXPECT_TRUE(matrix->IsDark(matrix->Size() - 1, 0));
    EXPECT_TRUE(matrix->IsDark(0, matrix->Size() - 1));
}

TEST(QrCode, TerminalTextHoldsTheSameModulesTwoRowsALine)
{
    for (const char* url : kUrls) {
        const auto matrix = phone::EncodeQr(url);
        ASSERT_TRUE(matrix);
        const std::string text = phone::QrTerminalText(*matrix);
        const int modules = matrix->Size() + 2 * phone::kQrQuietZoneModules;
        const std::vector<std::vector<bool>> rows = ModulesOfText(text);
        // An odd number of module rows: the last line's lower half is quiet zone too.
        ASSERT_EQ(int(rows.size()), modules + (modules % 2));
        for (int y = 0; y < int(rows.size()); ++y) {
            ASSERT_EQ(int(rows[y].size()), modules) << "row " << y;
            for (int x = 0; x < modules; ++x) {
                const bool dark = matrix->IsDarkWithMargin(x - phone::kQrQuietZoneModules, y - phone::kQrQuietZoneModules);
                ASSERT_EQ(rows[y][x], dark) << url << " module " << x << "," << y;
            }
        }
    }
}

TEST(QrCode, TerminalTextAsATerminalShowsItReadsBackAsTheUrl)
{
    if (!HaveZbar())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    for (const char* url : kUrls) {
        const auto matrix = phone::EncodeQr(url);
        ASSERT_TRUE(matrix);
        // Drawn as a terminal with light text on a dark background shows it: each
        // character cell 8 pixels wide and 16 high, so each module is 8 pixels square,
        // each glyph's blocks in the text colour.
        const std::vector<std::vector<bool>> rows = ModulesOfText(phone::QrTerminalText(*matrix));
        const int cellWidth = 8, halfHeight = 8;
        QImage screen(int(rows[0].size()) * cellWidth, int(rows.size()) * halfHeight, QImage::Format_Grayscale8);
        screen.fill(20);  // the terminal's background
        for (int y = 0; y < int(rows.size()); ++y)
            for (int x = 0; x < int(rows[y].size()); ++x)
                if (!rows[y][x])
                    for (int py = 0; py < halfHeight; ++py)
                        for (int px = 0; px < cellWidth; ++px)
                            screen.setPixel(x * cellWidth + px, y * halfHeight + py, qRgb(230, 230, 230));
        EXPECT_EQ(ReadWithZbar(screen), url);
    }
}

TEST(QrCode, TextTooLongForAnyCodeGivesNothing)
{
    EXPECT_FALSE(phone::EncodeQr(std::string(8000, 'a')));
    EXPECT_TRUE(phone::EncodeQr(std::string(1000, 'a')));
}

}  // namespace
