// Editing on the real window (offscreen) at three zooms: the default scale of five columns
// a second, a millisecond a pixel, and the finest zoom where a sample takes several pixels.
// A click and B/E, typed times, undo and redo, and drags place the markers where the user
// sees them, the view follows the work, and a marker dropped on a sample is saved from it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/appDefine.h"
#include "audio/MediaPlayer.h"
#include "controls/TimeFieldEditor.h"
#include "strip/WaveRender.h"
#include "strip/ZoomedStrip.h"
#include "support/AvRun.h"
#include "support/SongWindowTest.h"
#include "support/WindowFixture.h"

using fixtures::FakeDialogs;
using fixtures::WindowFixture;

namespace {

using namespace fixtures::click_song;
const MediaTime kClickTime = MediaTime::AtSample(kClickSample, kRate);

enum class Scale { Described, Millisecond, Sample };

const char* Name(Scale scale)
{
    switch (scale) {
    case Scale::Described:
        return "described";
    case Scale::Millisecond:
        return "1 ms a pixel";
    case Scale::Sample:
        return "sample level";
    }
    return "";
}

void SendMouse(QWidget* view, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)), button, held, modifiers);
    QApplication::sendEvent(view, &event);
}

class ZoomEditingTest : public fixtures::ClickSongWindowTest<::testing::TestWithParam<Scale>> {
protected:
    void SetUp() override
    {
        ClickSongWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        // The click at the view's left part, at the scale under test.
        AreaBar().setValue(50);   // columns 50.. : 10 s on
        QApplication::processEvents();
        if (GetParam() == Scale::Millisecond)
            View().ZoomToScale(PixelScale::Of(1, 1), 50);
        else if (GetParam() == Scale::Sample)
            View().ZoomToScale(View().Zoom().Finest(), 50);
        View().KeepTimeInView(kClickTime);
        QApplication::processEvents();
        ASSERT_TRUE(InView(kClickTime)) << Name(GetParam());
    }
    bool Described() const { return GetParam() == Scale::Described; }
    // The part of the view that is seen, in the view's own coordinates.
    QRect Seen() { return View().VisibleRect(); }
    bool InView(MediaTime time)
    {
        const int x = View().XOf(time);
        return x >= Seen().left() && x <= Seen().right();
    }
    void Type(TLabel* label, const QString& text)
    {
        TypeIntoEditor(label, text);
        QTest::keyClick(&Editor(), Qt::Key_Return);
        w.Idle();
    }
    void Click(int x) { w.form->imgWaveMouseUp(&View(), Qt::LeftButton, Qt::NoModifier, x, 60); }
    // Presses a marker's triangle and drags it to x, moving in a few steps.
    void DragMarker(TWaveRender::Marker marker, int toX, Qt::KeyboardModifiers modifiers, bool release = true)
    {
        const int bottom = View().height() - 3;
        const bool begin = marker == TWaveRender::Marker::Begin;
        const int markerX = View().XOf(begin ? ZoomedStrip::BeginDrawTime(Strip()) : ZoomedStrip::EndDrawTime(Strip()));
        const QPoint from(begin ? markerX - 3 : markerX + 3, bottom);
        const QPoint to(toX, bottom);
        SendMouse(&View(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        for (int i = 1; i <= 4; ++i)
            SendMouse(&View(), QEvent::MouseMove, i == 4 ? to : from + (to - from) * i / 4, Qt::NoButton,
                      Qt::LeftButton, modifiers);
        if (release)
            SendMouse(&View(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    }
};

}  // namespace

// B and E after a click put the markers where the cursor is: on its column at the
// default scale, on its exact time at any other zoom (a sample's time at sample level).
TEST_P(ZoomEditingTest, ClickThenBAndEPlaceTheMarkersAtTheCursor)
{
    const int x = View().XOf(kClickTime) + 3;
    const int later = x + 30;
    Click(x);
    QTest::keyClick(w.form.get(), Qt::Key_B);
    Click(later);
    QTest::keyClick(w.form.get(), Qt::Key_E);
    w.Idle();
    if (Described()) {
        EXPECT_EQ(Strip().BeginPos(), x + 1);
        EXPECT_EQ(Strip().EndPos(), later + 1);
        EXPECT_FALSE(Strip().BeginExact());
        return;
    }
    ASSERT_TRUE(Strip().BeginExact() && Strip().EndExact());
    EXPECT_EQ(*Strip().BeginExact(), View().TimeAt(x));
    EXPECT_EQ(*Strip().EndExact(), View().TimeAt(later));
    EXPECT_LT(*Strip().BeginExact(), *Strip().EndExact());
    EXPECT_NE(w.form->lblSelectedLength->Caption(), "Length: 00:00:00");
    if (GetParam() == Scale::Sample) {
        // x lies three pixels past the click's own pixel, within its sample's eight.
        EXPECT_EQ(Strip().BeginExact()->ToSample(kRate), kClickSample);
        EXPECT_EQ(*Strip().BeginExact(), kClickTime);
        EXPECT_LE(std::abs(View().XOf(Strip().BeginTime()) - x), StripZoom::kPixelsPerSampleAtFinest / 2);
    } else {
        EXPECT_EQ(View().XOf(Strip().BeginTime()), x);
    }
}

// A typed time, undo, redo and a nudge each bring the marker they move into view.
TEST_P(ZoomEditingTest, TheViewFollowsTypedTimesUndoRedoAndNudges)
{
    Type(w.form->lblEndPos, "250");
    ASSERT_EQ(Strip().EndTime(), MediaTime::FromSeconds(250));
    EXPECT_TRUE(InView(Strip().EndTime())) << "a typed time";
    w.form->actUndoSelection->trigger();
    w.Idle();
    EXPECT_EQ(ZoomedStrip::EndDrawTime(Strip()), MediaTime::FromSeconds(30));
    EXPECT_TRUE(InView(MediaTime::FromSeconds(30))) << "undo";
    w.form->actRedoSelection->trigger();
    w.Idle();
    EXPECT_EQ(Strip().EndTime(), MediaTime::FromSeconds(250));
    EXPECT_TRUE(InView(Strip().EndTime())) << "redo";

    // Scrolled away from the end, a nudge of it brings it back.
    if (Described())
        AreaBar().setValue(0);
    else
        View().ScrollBy(-View().Zoom().ViewWidth() * 3);
    QApplication::processEvents();
    ASSERT_FALSE(InView(Strip().EndTime()));
    QTest::keyClick(w.form.get(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Strip().EndTime(), MediaTime{250010});
    EXPECT_TRUE(InView(Strip().EndTime())) << "a nudge";
}

// The zoom keys zoom around the marker just placed, not around a cursor far away.
TEST_P(ZoomEditingTest, ZoomKeysZoomAroundTheMarkerWorkedOn)
{
    Strip().SetCursorTime(MediaTime::FromSeconds(200));
    Type(w.form->lblBeginPos, "20.1");
    ASSERT_TRUE(InView(Strip().BeginTime()));
    const int before = View().XOf(Strip().BeginTime()) - Seen().left();
    QTest::keyClick(w.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_FALSE(View().IsDefaultScale());
    EXPECT_TRUE(InView(Strip().BeginTime()));
    EXPECT_LE(std::abs(View().XOf(Strip().BeginTime()) - before), 1) << "it stays where it was seen";
    EXPECT_FALSE(InView(Strip().CursorTime()));
}

// A marker dragged past the view's edge and let go there stays at the edge's time, in sight.
TEST_P(ZoomEditingTest, ADragReleasedPastTheEdgeLeavesTheMarkerAtTheEdge)
{
    Click(View().XOf(kClickTime));
    QTest::keyClick(w.form.get(), Qt::Key_E);
    ASSERT_TRUE(InView(ZoomedStrip::EndDrawTime(Strip())));
    const int edge = Seen().right();
    DragMarker(TWaveRender::Marker::End, edge + 40, Qt::ShiftModifier);
    const MediaTime end = ZoomedStrip::EndDrawTime(Strip());
    EXPECT_TRUE(InView(end));
    if (GetParam() == Scale::Sample) {
        // The sample drawn nearest the edge, within it.
        EXPECT_GT(View().XOf(end), Seen().right() - StripZoom::kPixelsPerSampleAtFinest);
        EXPECT_EQ(end, MediaTime::AtSample(end.ToSample(kRate), kRate));
    } else {
        EXPECT_EQ(View().XOf(end), Seen().right());
        EXPECT_EQ(end, Described() ? MediaTime{std::int64_t(edge) * 200} : View().TimeAt(edge));
    }
}

// Without Shift a dragged marker settles on a quiet point at most three pixels from the pointer.
TEST_P(ZoomEditingTest, ADragWithoutShiftEndsNearThePointer)
{
    Click(View().XOf(kClickTime) - 20);
    QTest::keyClick(w.form.get(), Qt::Key_B);
    for (const int step : {37, -20, 11, 29}) {
        const int to = View().XOf(Strip().BeginTime()) + step;
        ASSERT_LE(to, Seen().right());
        ASSERT_LT(View().TimeAt(to), ZoomedStrip::EndDrawTime(Strip())) << "the begin stays before the end";
        DragMarker(TWaveRender::Marker::Begin, to, {});
        // At sample level the marker stands on a sample: the one nearest the pointer may
        // lie half a sample's pixels away.
        const int reach = GetParam() == Scale::Sample ? StripZoom::kPixelsPerSampleAtFinest / 2 : 3;
        EXPECT_LE(std::abs(View().XOf(Strip().BeginTime()) - to), reach) << step;
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeZooms, ZoomEditingTest,
                         ::testing::Values(Scale::Described, Scale::Millisecond, Scale::Sample),
                         [](const ::testing::TestParamInfo<Scale>& info) {
                             switch (info.param) {
                             case Scale::Described:
                                 return std::string("Described");
                             case Scale::Millisecond:
                                 return std::string("Millisecond");
                             case Scale::Sample:
                                 return std::string("Sample");
                             }
                             return std::string();
                         });

// The begin dropped on the click's sample at sample level: the command line names that
// sample's time to the microsecond, and the saved ringtone starts on it.
class SampleDropTest : public ZoomEditingTest {};

TEST_P(SampleDropTest, TheSavedFileStartsOnTheSampleDroppedOn)
{
    Click(View().XOf(kClickTime) - 30);
    QTest::keyClick(w.form.get(), Qt::Key_B);
    DragMarker(TWaveRender::Marker::Begin, View().XOf(kClickTime) + 3, Qt::ShiftModifier);
    ASSERT_EQ(Strip().BeginTime(), kClickTime);
    Type(w.form->lblSelectedLength, "1");
    const std::string target = w.files.file("ring.ogg");
    w.dialogs.saveAnswers.push_back(FakeDialogs::Pick(target));
    w.form->btnSaveClick(w.form->btnSave);
    ASSERT_TRUE(WindowFixture::WaitFor([] { return !IsConverting; }));
    EXPECT_EQ(w.form->FCutInfo.StartTime, "00:00:20.154250");
    EXPECT_EQ(w.form->FCutInfo.CutLength, "00:00:01.000");
    const std::vector<std::int16_t> samples = avrun::DecodeToSamples(target);
    ASSERT_GT(samples.size(), std::size_t(kRate / 2));
    // The click is the ringtone's first sample: the Ogg ringtone is stereo at 44.1 kHz,
    // and its coder spreads the click a little.
    const auto loudest = std::max_element(samples.begin(), samples.end(),
                                          [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(*loudest), 8000);
    EXPECT_LE((loudest - samples.begin()) / 2, 2) << "the frame of the loudest sample";
}

INSTANTIATE_TEST_SUITE_P(SampleLevel, SampleDropTest, ::testing::Values(Scale::Sample));

// Playback at a zoom: the cursor moves smoothly with the sound output (sampled over two
// seconds it moves at least 20 times), and the view pages with it, never more than a
// view's width at once.
class PlaybackAtZoomTest : public ZoomEditingTest {};

TEST_P(PlaybackAtZoomTest, TheCursorMovesSmoothlyAndTheViewPagesWithIt)
{
    Click(View().XOf(kClickTime));
    w.form->btnPlayClick(w.form->btnPlay);
    ASSERT_EQ(w.form->MediaPlayer1->Mode(), TMediaPlayer::ModePlaying);
    QElapsedTimer clock;
    clock.start();
    int moves = 0, pages = 0;
    MediaTime cursor = ZoomedStrip::CursorDrawTime(Strip());
    std::int64_t first = View().Zoom().FirstPixel();
    while (clock.elapsed() < 2000) {
        QTest::qWait(5);
        const MediaTime now = ZoomedStrip::CursorDrawTime(Strip());
        if (now != cursor) {
            ++moves;
            EXPECT_GT(now, cursor) << "forward only";
            cursor = now;
        }
        const std::int64_t place = View().Zoom().FirstPixel();
        if (place != first) {
            ++pages;
            EXPECT_LE(std::abs(place - first), View().Zoom().ViewWidth()) << "never more than a view at once";
            first = place;
        }
        EXPECT_TRUE(InView(now)) << "the cursor stays in sight";
    }
    w.form->MouseEffectImage1Click(w.form->MouseEffectImage1);
    EXPECT_GE(moves, 20);
    // At a millisecond a pixel two seconds are some 2000 pixels: the view paged on.
    EXPECT_GE(pages, 2);
}

// At sample level a frame of the display plays more than a view's width: only the
// millisecond scale (about a third of a second in view) is watched this way.
INSTANTIATE_TEST_SUITE_P(Zoomed, PlaybackAtZoomTest, ::testing::Values(Scale::Millisecond));
