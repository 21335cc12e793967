// The window on a screen at 100 % and at 200 %: CTest runs this executable twice, once
// with QT_SCALE_FACTOR=1 and once with QT_SCALE_FACTOR=2. At 200 % the window is twice the
// size in device pixels and its pictures are the skin's own 2x drawings, shown one pixel
// to one device pixel; at 100 % it shows the 1x pictures exactly as before. The strip is
// drawn at the screen's device pixels, also at 150 % (a third run, of the strip's tests).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <cmath>

#include "app/Skin.h"
#include "app/aboutUnit.h"
#include "app/mainunit.h"
#include "base/SampleSpan.h"
#include "strip/StripLook.h"
#include "support/SongWindowTest.h"

namespace {

// The device pixel ratio this run was started with.
qreal ExpectedRatio()
{
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

QImage Grab(QWidget& widget)
{
    QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// `image` as plain device pixels, to compare with a part of a grab.
QImage DevicePixels(const QImage& image)
{
    QImage plain = image.convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(1);
    return plain;
}

void PressLeft(QWidget* widget, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

class HiDpiWindowTest : public ::testing::Test {
protected:
    HiDpiWindowTest() { form.show(); }
    qreal Ratio() const { return form.devicePixelRatioF(); }
    TMainForm form;
};

TEST_F(HiDpiWindowTest, RunsAtTheScaleItWasStartedWith)
{
    EXPECT_EQ(Ratio(), ExpectedRatio());
}

TEST_F(HiDpiWindowTest, LogicalLayoutStaysAndTheGrabGrowsWithTheScale)
{
    EXPECT_EQ(form.size(), QSize(598, 422));
    EXPECT_EQ(form.btnOpen->geometry(), QRect(26, 254, 108, 32));
    EXPECT_EQ(form.btnOpen->Picture().Width(), 108);
    EXPECT_EQ(form.btnOpen->Picture().Height(), 32);
    EXPECT_EQ(Grab(form).size(), QSize(598, 422) * Ratio());
}

// Every picture the window shows has its 2x drawing: twice the pixels, the same logical size.
TEST_F(HiDpiWindowTest, EverySkinPictureHasItsDoubleDrawing)
{
    std::vector<std::pair<QString, TPicture>> pictures = {{"imgBack", form.imgBack->Picture()},
                                                          {"imgAd", form.imgAd->Picture()}};
    for (TMouseEffectImage* button : {form.btnOpen, form.btnSave, form.btnPlay, form.btnMarkStart, form.btnMarkEnd,
                                      form.btnPlaySelected, form.btnMoveLeft, form.btnMoveRight,
                                      form.MouseEffectImage1, form.btnSuggest, form.btnMinimize, form.btnClose}) {
        pictures.emplace_back(button->objectName(), button->OriginPicture());
        pictures.emplace_back(button->objectName() + "_over", button->OverPicture());
        pictures.emplace_back(button->objectName() + "_down", button->DownPicture());
    }
    TAboutForm about(&form);
    pictures.emplace_back("AboutBack", about.Image1->Picture());
    for (const auto& [name, picture] : pictures) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(picture.Empty());
        const QImage& doubled = picture.DoubleImage();
        EXPECT_EQ(doubled.size(), picture.Image().size() * 2);
        EXPECT_EQ(doubled.devicePixelRatio(), 2.0);
        EXPECT_EQ(doubled.deviceIndependentSize(), QSizeF(picture.Image().size()));
        // Drawn anew, not the 1x picture enlarged.
        EXPECT_NE(DevicePixels(doubled),
                  DevicePixels(picture.Image()).scaled(doubled.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
}

// The pressed Open button shows, pixel for pixel, the picture drawn for this screen.
TEST_F(HiDpiWindowTest, ButtonShowsThePictureDrawnForTheScreen)
{
    PressLeft(form.btnOpen, {10, 10});
    const qreal ratio = Ratio();
    const QImage shown = Grab(form).copy(QRect(form.btnOpen->geometry().topLeft() * ratio, QSize(108, 32) * ratio));
    EXPECT_EQ(shown, DevicePixels(SkinPicture("btnOpen_down.bmp").ImageFor(ratio)));
}

// The top edge of the folder mark on the pressed Open button lies half-way through a 1x
// pixel (row 12.5 of the button). Drawn at 1x and enlarged, it would be blurred over two
// device pixels at 200 %; the 2x drawing puts it on a device pixel boundary. Either way
// at most one device pixel of the column lies between the button's red and the mark's white.
TEST_F(HiDpiWindowTest, EdgeOfTheFolderMarkIsOneDevicePixelWide)
{
    PressLeft(form.btnOpen, {10, 10});
    const qreal ratio = Ratio();
    const QImage window = Grab(form);
    const int x = qRound((26 + 23) * ratio);
    int red = 0, white = 0, between = 0;
    for (int y = qRound((254 + 8) * ratio); y < qRound((254 + 16) * ratio); ++y) {
        const int green = qGreen(window.pixel(x, y));  // red body about 46, white 255
        if (green < 88)
            ++red;
        else if (green > 213)
            ++white;
        else
            ++between;
    }
    EXPECT_GE(red, 2);
    EXPECT_GE(white, 2);
    EXPECT_LE(between, 1);
}

// The strip on the screen: its lines one device pixel wide, its wave drawn one device pixel
// at a time, its texts at the device's resolution, and nothing of it a 1x drawing enlarged.
class HiDpiStripTest : public fixtures::ToneWindowTest<> {
protected:
    qreal Ratio() const { return w.form->devicePixelRatioF(); }
    // The part of the strip that is seen, as the screen shows it, in device pixels.
    static QImage Grab(StripView& view)
    {
        QImage image = view.grab(view.VisibleRect()).toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        return image;
    }
    // The device pixel at which a logical coordinate of the strip starts.
    int Device(int logical) const { return int(std::floor(logical * Ratio() + 0.5)); }
    static int CountInRow(const QImage& image, int y, QRgb colour)
    {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
        return count;
    }
    static int CountInColumn(const QImage& image, int x, int top, int bottom, QRgb colour)
    {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            count += image.pixel(x, y) == colour;
        return count;
    }
};

TEST_F(HiDpiStripTest, TheStripsLinesAreOneDevicePixelWide)
{
    const QImage strip = Grab(View());
    ASSERT_EQ(strip.size(), QSize(Device(View().VisibleRect().width()), Device(Strip().StripHeight())));
    // The cursor's line, in a row of the wave's area below its triangle.
    EXPECT_EQ(CountInRow(strip, Device(strip_look::kBandTopRow + 4), ToPixel(strip_look::kCursorColor)), 1);
    // The ruler's line, in a column between ticks and numbers (column 36: 7.2 s).
    const int column = Device(36 - View().VisibleRect().left());
    EXPECT_EQ(CountInColumn(strip, column, Device(strip_look::kTickTopRow), Device(strip_look::kBandTopRow),
                            ToPixel(strip_look::kRulerColor)),
              1);
}

// At the finest zoom the tone's wave is a line from sample to sample: where it runs flat
// between two samples it is one device pixel tall.
TEST_F(HiDpiStripTest, TheZoomedWaveIsDrawnOneDevicePixelAtATime)
{
    View().ZoomToScale(View().Zoom().Finest(), 50);
    View().KeepTimeInView(MediaTime{5000});
    ASSERT_TRUE(fixtures::WindowFixture::WaitFor([&] {
        return View().Samples() && View().Samples()->Holds(View().Zoom().FirstSampleOfPixel(View().Zoom().FirstPixel() + 40));
    }));
    QApplication::processEvents();
    const QImage strip = Grab(View());
    // Half-way between two samples' dots (a sample takes 8 pixels).
    const std::int64_t sample = View().Zoom().FirstSampleOfPixel(View().Zoom().FirstPixel() + 40);
    const int x = View().XOf(MediaTime::AtSample(sample, View().Zoom().SampleRate())) + 4;
    const int markerTop = Strip().StripHeight() - strip_look::kMarkerRows;
    EXPECT_EQ(CountInColumn(strip, Device(x), Device(strip_look::kBandTopRow), Device(markerTop),
                            ToPixel(strip_look::kWaveColor)),
              1);
}

// At 200 % the ruler's numbers are rendered at the device's resolution: some of their 2x2
// blocks of device pixels are not of one colour, as a 1x drawing enlarged would be.
TEST_F(HiDpiStripTest, TheRulersNumbersAreRenderedAtTheDevicesResolution)
{
    if (Ratio() != 2)
        GTEST_SKIP() << "at 200 % only";
    const QImage strip = Grab(View());
    int mixed = 0;
    for (int y = 0; y + 1 < Device(strip_look::kTickTopRow); y += 2)
        for (int x = 0; x + 1 < strip.width(); x += 2) {
            const QRgb first = strip.pixel(x, y);
            mixed += strip.pixel(x + 1, y) != first || strip.pixel(x, y + 1) != first || strip.pixel(x + 1, y + 1) != first;
        }
    EXPECT_GT(mixed, 10);
}

}  // namespace
