// Zoom on the strip of the real window (offscreen): Ctrl + wheel around the pointer, the
// keys and menu entries around the cursor, Ctrl+0 back to the default view exactly, the
// wave of a fine view drawn from the file's samples, the ruler's numbers, a click at a
// zoom, and scrolling to the end at the deepest zoom.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "base/SampleSpan.h"
#include "strip/LevelWave.h"
#include "strip/StripLook.h"
#include "strip/WaveRender.h"
#include "strip/ZoomRuler.h"
#include "strip/ZoomedStrip.h"
#include "support/SongWindowTest.h"
#include "support/WindowFixture.h"

using fixtures::WindowFixture;

namespace {

using namespace fixtures::click_song;

class ZoomTest : public fixtures::ClickSongWindowTest<> {
protected:
    void SetUp() override
    {
        ClickSongWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        // Markers away from the click, so that the band does not change its colours.
        Strip().SetBeginPos(10);
        Strip().SetEndPos(20);
    }
    void Wheel(int x, int notches, Qt::KeyboardModifiers modifiers)
    {
        const QPointF at(x, 50);
        QWheelEvent wheel(at, View().mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&View(), &wheel);
    }
    void Trigger(QAction* action)
    {
        action->trigger();
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(ZoomTest, CtrlWheelZoomsAroundThePointer)
{
    AreaBar().setValue(40);
    const int viewportX = 123;
    const MediaTime under = View().TimeAt(AreaBar().value() + viewportX);
    ASSERT_EQ(under.milliseconds, (40 + 123) * 200);
    Wheel(AreaBar().value() + viewportX, 2, Qt::ControlModifier);
    ASSERT_FALSE(View().IsDefaultScale());
    EXPECT_EQ(View().Zoom().Scale(), PixelScale::Of(50, 1));
    EXPECT_EQ(View().TimeAt(viewportX), under);
    EXPECT_EQ(View().XOf(under), viewportX);
    // Out again by the wheel: the default view, the same place.
    Wheel(viewportX, -2, Qt::ControlModifier);
    EXPECT_TRUE(View().IsDefaultScale());
    EXPECT_EQ(w.form->ScrollBoxWave->widget(), &View());
    EXPECT_EQ(AreaBar().value(), 40);
}

TEST_F(ZoomTest, KeysAndMenuZoomAroundTheCursor)
{
    Strip().SetCursorPos(150);   // 30 s
    AreaBar().setValue(100);
    const int cursorX = 150 - 100;
    QTest::keyClick(w.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(View().Zoom().Scale(), PixelScale::Of(100, 1));
    EXPECT_EQ(View().XOf(MediaTime::FromSeconds(30)), cursorX);
    QTest::keyClick(w.form.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(View().Zoom().Scale(), PixelScale::Of(50, 1));
    Trigger(w.form->actZoomIn);
    EXPECT_EQ(View().Zoom().Scale(), PixelScale::Of(25, 1));
    EXPECT_EQ(View().XOf(MediaTime::FromSeconds(30)), cursorX);
    QTest::keyClick(w.form.get(), Qt::Key_Minus, Qt::ControlModifier);
    Trigger(w.form->actZoomOut);
    EXPECT_EQ(View().Zoom().Scale(), PixelScale::Of(100, 1));
    EXPECT_EQ(View().XOf(MediaTime::FromSeconds(30)), cursorX);
    Trigger(w.form->actZoomToFit);
    EXPECT_EQ(View().Zoom().FirstPixel(), 0);
    EXPECT_EQ(View().XOf(MediaTime::FromSeconds(kSeconds)), View().width()) << "the song fills the view";
    EXPECT_EQ(View().XOf(MediaTime{kSeconds * 1000 - 1}), View().width() - 1);
}

TEST_F(ZoomTest, CtrlZeroRestoresTheDefaultViewExactly)
{
    Strip().SetCursorPos(120);
    AreaBar().setValue(90);
    QApplication::processEvents();
    const int width = View().width();
    const QImage before = w.form->ScrollBoxWave->viewport()->grab().toImage();
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(w.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_FALSE(View().IsDefaultScale());
    ASSERT_NE(w.form->ScrollBoxWave->widget(), &View()) << "a zoomed view is not the area's widget";
    QTest::keyClick(w.form.get(), Qt::Key_0, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(View().IsDefaultScale());
    EXPECT_EQ(w.form->ScrollBoxWave->widget(), &View());
    EXPECT_EQ(View().width(), width);
    EXPECT_EQ(AreaBar().value(), 90);
    EXPECT_EQ(w.form->ScrollBoxWave->viewport()->grab().toImage(), before);
}

TEST_F(ZoomTest, AFineViewDrawsTheFilesSamples)
{
    Strip().SetCursorTime(MediaTime{20154});
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(w.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    const StripZoom& zoom = View().Zoom();
    ASSERT_EQ(zoom.Scale(), zoom.Finest());
    ASSERT_TRUE(WindowFixture::WaitFor([&] { return View().Samples() && View().Samples()->Holds(kClickSample); }));
    // Where the click lies in the view: the pixels that draw its sample.
    std::vector<int> expected;
    for (int x = 0; x < zoom.ViewWidth(); ++x) {
        const std::int64_t from = zoom.FirstSampleOfPixel(zoom.FirstPixel() + x);
        const std::int64_t to = zoom.FirstSampleOfPixel(zoom.FirstPixel() + x + 1);
        if (std::max<std::int64_t>(from - 1, 0) <= kClickSample && kClickSample < std::max(to, from))
            expected.push_back(x);
    }
    ASSERT_GE(expected.size(), std::size_t(StripZoom::kPixelsPerSampleAtFinest)) << "the click is in view";
    // The click's row: only the click reaches it. Single samples are drawn signed on a
    // linear scale, each one a dot on the line (three pixels wide).
    const QImage image = View().VisibleImage();
    const float click = View().Samples()->Extremes(kClickSample, kClickSample + 1).second;
    ASSERT_NEAR(click, 0.9f, 0.001f);
    const int row = ZoomedStrip::CentreRow(Strip()) - int(std::lround(click * Strip().TallestBar()));
    const int dot = View().XOf(MediaTime::AtSample(kClickSample, kRate));
    for (int x = dot - 1; x <= dot + 1; ++x)
        if (std::find(expected.begin(), expected.end(), x) == expected.end())
            expected.push_back(x);
    std::sort(expected.begin(), expected.end());
    std::vector<int> drawn;
    for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, row) & 0xFFFFFF) == (ToPixel(strip_look::kWaveColor) & 0xFFFFFF))
            drawn.push_back(x);
    EXPECT_EQ(drawn, expected);
    // Silence around it is the wave's middle row.
    const int away = expected.front() > 50 ? 10 : image.width() - 10;
    EXPECT_EQ(image.pixel(away, ZoomedStrip::CentreRow(Strip())) & 0xFFFFFF, ToPixel(strip_look::kWaveColor) & 0xFFFFFF);
}

// Within the selection the wave is drawn over the band in XOR, and so are its samples' dots:
// the click's dot has the colour of the selected wave, not the unselected one's.
TEST_F(ZoomTest, ADotInTheSelectionHasTheSelectedWavesColour)
{
    Strip().SetBeginTime(MediaTime{20000});
    Strip().SetEndTime(MediaTime{20300});
    Strip().SetCursorTime(MediaTime{20154});
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(w.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(View().Zoom().Scale(), View().Zoom().Finest());
    ASSERT_TRUE(WindowFixture::WaitFor([&] { return View().Samples() && View().Samples()->Holds(kClickSample); }));
    const QImage image = View().VisibleImage();
    const float click = View().Samples()->Extremes(kClickSample, kClickSample + 1).second;
    const int row = ZoomedStrip::CentreRow(Strip()) - int(std::lround(click * Strip().TallestBar()));
    const int dot = View().XOf(MediaTime::AtSample(kClickSample, kRate));
    ASSERT_GT(dot, 0);
    ASSERT_LT(dot + 1, image.width());
    const QRgb selected = ToPixel(strip_look::kWaveColor ^ strip_look::kSelColor) & 0xFFFFFF;
    for (int x = dot - 1; x <= dot + 1; ++x)
        for (int y = row - 1; y <= row + 1; ++y)
            EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, selected) << x << ", " << y;
}

TEST_F(ZoomTest, TheRulersNumbersCarryDecimalsAndDoNotOverlap)
{
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(w.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    const QFontMetrics metrics(TCanvas().Font());
    const auto widthOf = [&](const std::string& text) { return metrics.horizontalAdvance(QString::fromStdString(text)); };
    const ZoomRuler ruler(View().Zoom(), widthOf);
    const auto labels = ruler.Labels(0);
    ASSERT_GE(labels.size(), 2u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_NE(labels[i].text.find('.'), std::string::npos) << labels[i].text;
        if (i > 0) {
            EXPECT_GT(labels[i].x, labels[i - 1].x + widthOf(labels[i - 1].text)) << labels[i].text;
        }
    }
    // The numbers are drawn: white pixels in the ruler's rows beside each number's tick.
    const QImage image = View().VisibleImage();
    for (const auto& label : labels) {
        if (label.x < 0 || label.x + 4 >= image.width())
            continue;
        bool white = false;
        for (int x = int(label.x); x < int(label.x) + 5; ++x)
            for (int y = 0; y < 10; ++y)
                white = white || (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        EXPECT_TRUE(white) << label.text;
    }
}

TEST_F(ZoomTest, AClickAtAZoomPlacesTheCursorsExactTime)
{
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(w.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    const MediaTime expected = View().TimeAt(211);
    w.form->imgWaveMouseUp(&View(), Qt::LeftButton, Qt::NoModifier, 211, 60);
    ASSERT_TRUE(Strip().CursorExact());
    EXPECT_EQ(*Strip().CursorExact(), expected);
    EXPECT_EQ(View().XOf(Strip().CursorTime()), 211);
    // While playing, playback goes on from the exact time.
    w.form->btnPlayClick(w.form->btnPlay);
    ASSERT_EQ(w.form->MediaPlayer1->Mode(), TMediaPlayer::ModePlaying);
    w.form->imgWaveMouseUp(&View(), Qt::LeftButton, Qt::NoModifier, 300, 60);
    EXPECT_EQ(w.form->MediaPlayer1->Mode(), TMediaPlayer::ModePlaying);
    const int position = w.form->MediaPlayer1->Position();
    EXPECT_GE(position, View().TimeAt(300).milliseconds - 1);
    EXPECT_LT(position, View().TimeAt(300).milliseconds + 500);
}

TEST_F(ZoomTest, ScrollingAtTheDeepestZoomReachesTheEnd)
{
    Strip().SetCursorPos(0);
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(w.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QScrollBar* bar = w.form->ScrollBoxWave->findChild<QScrollBar*>("ZoomScrollBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    // The wheel alone scrolls on.
    const std::int64_t start = View().Zoom().FirstPixel();
    Wheel(100, -1, Qt::NoModifier);
    EXPECT_EQ(View().Zoom().FirstPixel(), start + View().width() / 8);
    EXPECT_EQ(bar->value(), View().Zoom().ScrollBarValue());
    bar->setValue(bar->maximum());
    EXPECT_EQ(View().TimeAt(View().width()).milliseconds, kSeconds * 1000);
    // The song's last pixels are drawn (the ruler's line ends there).
    const QImage image = View().VisibleImage();
    EXPECT_EQ(image.pixel(View().width() - 2, strip_look::kRulerLineRow) & 0xFFFFFF, 0xFFFFFFu);
}
