// The selection to the millisecond on the real window: times typed into the position
// labels (taken, refused with a reason, cancelled), the nudge keys, the labels and the
// export's command line, and a suggestion saved exactly where and as long as it was found.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "app/SelectionTimeEditing.h"
#include "app/appDefine.h"
#include "analysis/SongAnalysis.h"
#include "controls/TimeFieldEditor.h"
#include "strip/WaveRender.h"
#include "support/AvRun.h"
#include "support/SongSynth.h"
#include "support/SongWindowTest.h"
#include "support/WindowFixture.h"

using fixtures::FakeDialogs;
using fixtures::WindowFixture;

namespace {

class PreciseCutTest : public fixtures::ToneWindowTest<> {
protected:
    // Double-clicks a label and types text into the editor that opens; Enter unless told not to.
    void Type(TLabel* label, const QString& text, bool enter = true)
    {
        TypeIntoEditor(label, text);
        if (enter)
            QTest::keyClick(&Editor(), Qt::Key_Return);
        w.Idle();
    }
    QString Labels()
    {
        w.Idle();
        return w.form->lblBeginPos->Caption() + " | " + w.form->lblEndPos->Caption() + " | " +
               w.form->lblSelectedLength->Caption();
    }
    void Save(const std::string& target)
    {
        w.dialogs.saveAnswers.push_back(FakeDialogs::Pick(target));
        w.form->btnSaveClick(w.form->btnSave);
        ASSERT_TRUE(WindowFixture::WaitFor([] { return !IsConverting; }));
    }
};

}  // namespace

TEST_F(PreciseCutTest, TypedTimesAreTakenRefusedWithAReasonOrCancelled)
{
    EXPECT_EQ(Labels(), "Begin Pos: 00:00:20 | End Pos: 00:00:30 | Length: 00:00:10");
    // The editor opens with the label's time.
    QTest::mouseDClick(w.form->lblBeginPos, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(Editor().text(), "00:00:20");
    QTest::keyClick(&Editor(), Qt::Key_Escape);
    EXPECT_FALSE(Editor().isVisible());

    Type(w.form->lblBeginPos, "12.345");
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(Labels(), "Begin Pos: 00:00:12.345 | End Pos: 00:00:30 | Length: 00:00:17.655");
    EXPECT_EQ(w.form->FRender->BeginPos(), 61) << "the column follows the exact time";

    // Refused: the reason is told, nothing changes, the editor stays open to be mended.
    Type(w.form->lblEndPos, "5");
    EXPECT_EQ(w.form->sb_status->Caption(), "The end cannot lie before the begin (00:00:12.345).");
    EXPECT_TRUE(Editor().isVisible());
    Editor().selectAll();
    QTest::keyClicks(&Editor(), "0:3o");
    QTest::keyClick(&Editor(), Qt::Key_Return);
    EXPECT_EQ(w.form->sb_status->Caption(), "\"0:3o\" is not a time: type it as 83.456, 1:23.456 or 00:01:23.456.");
    // Escape cancels: it does not reach the window's own Escape, and nothing changes.
    QTest::keyClick(&Editor(), Qt::Key_Escape);
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(Labels(), "Begin Pos: 00:00:12.345 | End Pos: 00:00:30 | Length: 00:00:17.655");

    Type(w.form->lblSelectedLength, "0:30");
    EXPECT_EQ(w.form->sb_status->Caption(), "From 00:00:12.345 the song has only 00:00:27.655 left.");
    QTest::keyClick(&Editor(), Qt::Key_Escape);
    Type(w.form->lblSelectedLength, "00:00:10.5");
    EXPECT_EQ(Labels(), "Begin Pos: 00:00:12.345 | End Pos: 00:00:22.845 | Length: 00:00:10.500");

    // A described command places a marker on its column again, shown in whole seconds.
    w.form->FRender->SetCursorPos(150);
    w.form->btnMarkEndClick(w.form->btnMarkEnd);
    EXPECT_EQ(Labels(), "Begin Pos: 00:00:12.345 | End Pos: 00:00:30 | Length: 00:00:17.655");
}

TEST_F(PreciseCutTest, NudgeKeysMoveTheMarkerPlacedLast)
{
    w.form->btnMarkStartClick(w.form->btnMarkStart);   // the cursor's column 20: 4 s
    QTest::keyClick(w.form.get(), Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(w.form.get(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Labels(), "Begin Pos: 00:00:04.020 | End Pos: 00:00:30 | Length: 00:00:25.980");
    QTest::keyClick(w.form.get(), Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Labels(), "Begin Pos: 00:00:03.920 | End Pos: 00:00:30 | Length: 00:00:26.080");
    // The end, once placed, is what moves; it stops at the song's end.
    Type(w.form->lblEndPos, "39.95");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w.form.get(), Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
    w.Idle();
    EXPECT_EQ(w.form->lblEndPos->Caption(), "End Pos: 00:00:40");
    EXPECT_EQ(w.form->FRender->EndExact(), MediaTime::FromSeconds(40));
    // And never before the begin.
    Type(w.form->lblEndPos, "3.95");
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(w.form.get(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Labels(), "Begin Pos: 00:00:03.920 | End Pos: 00:00:03.920 | Length: 00:00:00");
}

TEST_F(PreciseCutTest, TheExportCutsToTheMillisecondAndWholeSecondsStayAsTheyWere)
{
    Type(w.form->lblBeginPos, "12.345");
    Type(w.form->lblSelectedLength, "10");
    const std::string target = w.files.file("ring.mp3");
    Save(target);
    EXPECT_EQ(w.form->FCutInfo.StartTime, "00:00:12.345");
    EXPECT_EQ(w.form->FCutInfo.CutLength, "00:00:10.000");
    const std::vector<std::int16_t> samples = avrun::DecodeToSamples(target);
    EXPECT_NEAR(double(samples.size()) / 2, 10.0 * 22050, 1152);

    // Exact times on whole seconds give the described texts.
    Type(w.form->lblBeginPos, "7");
    Type(w.form->lblEndPos, "0:09");
    Save(w.files.file("whole.mp3"));
    EXPECT_EQ(w.form->FCutInfo.StartTime, "00:00:07");
    EXPECT_EQ(w.form->FCutInfo.CutLength, "00:00:02");
}

// The suggestion is saved exactly where the hook finder placed it: the Ogg ringtone's
// first samples are the song's samples at the suggested onset (within 5 ms), and it is
// exactly the suggested length (whole bars of the song's beat, about 30 s).
TEST(PreciseSuggestion, TheSavedRingtoneStartsOnTheSuggestedOnsetAndIsExactlyItsLength)
{
    WindowFixture w;
    const songs::Song song =
        songs::Synthesise({"mid_d_drums", 92, 2, 1, true, songs::PopStructure(), 0, 0, 0, 0, {}, false}, 44100);
    const std::string source = w.files.file("song.wav");
    ASSERT_TRUE(songs::WriteWav(source, song.samples, song.rate));
    w.Open(source);
    ASSERT_TRUE(WindowFixture::WaitFor([&] { return w.form->Analysis() && w.form->Analysis()->HookFinished(); }, 60000));
    w.form->SuggestClick();
    ASSERT_TRUE(w.form->FRender->BeginExact());
    const auto suggested = w.form->Analysis()->Finder()->Suggestions(30)[0];
    const double onset = suggested.begin;
    const auto lengthMs = std::llround(suggested.end * 1000) - std::llround(suggested.begin * 1000);

    const std::string target = w.files.file("ring.ogg");
    w.dialogs.saveAnswers.push_back(FakeDialogs::Pick(target));
    w.form->btnSaveClick(w.form->btnSave);
    ASSERT_TRUE(WindowFixture::WaitFor([] { return !IsConverting; }));
    const std::vector<std::int16_t> stereo = avrun::DecodeToSamples(target);
    ASSERT_EQ(stereo.size(), std::size_t(lengthMs * 441 / 10 * 2));

    // Where in the song the ringtone's first 50 ms lie: the best match of their shape.
    const std::size_t probe = 2205;
    const auto start = std::int64_t(std::llround(onset * 44100));
    double bestScore = -1;
    std::int64_t best = 0;
    for (std::int64_t at = start - 441; at <= start + 441; ++at) {
        double dot = 0, a = 0, b = 0;
        for (std::size_t i = 0; i < probe; ++i) {
            const double x = stereo[2 * i], y = song.samples[std::size_t(at) + i];
            dot += x * y;
            a += x * x;
            b += y * y;
        }
        const double score = dot / std::sqrt(a * b + 1e-9);
        if (score > bestScore) {
            bestScore = score;
            best = at;
        }
    }
    EXPECT_GT(bestScore, 0.9);
    EXPECT_LE(std::abs(double(best) / 44100 - onset), 0.005);
}

namespace {

// Sends a mouse event to the strip's view as the pointer would.
void SendMouse(QWidget* view, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)), button, held, modifiers);
    QApplication::sendEvent(view, &event);
}

void Drag(QWidget* view, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
{
    SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
    const QPoint step = (to - from) / 4;
    for (int i = 1; i <= 4; ++i)
        SendMouse(view, QEvent::MouseMove, i == 4 ? to : from + step * i, Qt::NoButton, Qt::LeftButton, modifiers);
    SendMouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
}

}  // namespace

// Dragging a marker's triangle: with Shift it goes where the pointer is; without, it
// settles on a quiet millisecond at a zero crossing; it never passes the other marker; a
// drag is no click (the cursor stays); the pointer shows where a drag can start.
TEST_F(PreciseCutTest, MarkersAreDraggedAndSettleOnAQuietMillisecond)
{
    StripView* view = w.form->imgWave;
    TWaveRender& strip = *w.form->FRender;
    const int bottom = view->height() - 3;
    const int32_t cursor = strip.CursorPos();

    // The begin triangle lies left of column 100 (20 s).
    SendMouse(view, QEvent::MouseMove, {97, bottom}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view->cursor().shape(), Qt::SizeHorCursor);
    SendMouse(view, QEvent::MouseMove, {60, bottom}, Qt::NoButton, Qt::NoButton);
    EXPECT_NE(view->cursor().shape(), Qt::SizeHorCursor);

    Drag(view, {97, bottom}, {123, bottom}, Qt::ShiftModifier);
    ASSERT_TRUE(strip.BeginExact());
    EXPECT_EQ(strip.BeginExact()->milliseconds, view->TimeAt(123).milliseconds);
    EXPECT_EQ(strip.CursorPos(), cursor) << "a drag is no click";

    // Without Shift: near the pointer, on a millisecond whose sample is near a crossing of
    // the 440 Hz tone (a millisecond turns it by 0.88 of a period, so one of the few near
    // the crossing lies within a tenth of a period of it).
    Drag(view, {123, bottom}, {110, bottom});
    ASSERT_TRUE(strip.BeginExact());
    const MediaTime settled = *strip.BeginExact();
    EXPECT_LE(std::abs(settled.milliseconds - view->TimeAt(110).milliseconds), 12);
    const double phase = std::fmod(440.0 * double(settled.milliseconds) / 1000, 0.5);
    EXPECT_LT(std::min(phase, 0.5 - phase), 0.1) << settled.milliseconds;

    // The end's triangle right of column 150, dragged before the begin: it stops there.
    Drag(view, {153, bottom}, {40, bottom}, Qt::ShiftModifier);
    EXPECT_EQ(strip.EndTime(), strip.BeginTime());
    w.Idle();
    EXPECT_EQ(w.form->lblSelectedLength->Caption(), "Length: 00:00:00");
    EXPECT_EQ(strip.CursorPos(), cursor);
}

// Held past the view's right edge, a dragged marker keeps the view scrolling and follows it.
TEST_F(PreciseCutTest, DraggingPastTheViewsEdgeScrollsIt)
{
    const std::string longer = w.files.file("longer.wav");
    ASSERT_TRUE(fixtures::MakeTone(longer, 180, 8000, 1));
    w.Open(longer);
    StripView* view = w.form->imgWave;
    QScrollBar& bar = *w.form->ScrollBoxWave->horizontalScrollBar();
    ASSERT_GT(bar.maximum(), 100) << "the 3-minute strip is wider than its view";
    bar.setValue(0);
    const int bottom = view->height() - 3;
    const int beyond = view->VisibleRect().right() + 20;
    SendMouse(view, QEvent::MouseButtonPress, {153, bottom}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    SendMouse(view, QEvent::MouseMove, {170, bottom}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    SendMouse(view, QEvent::MouseMove, {beyond, bottom}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(WindowFixture::WaitFor([&] { return bar.value() > 30; }, 5000));
    SendMouse(view, QEvent::MouseButtonRelease, {beyond, bottom}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    const int scrolled = bar.value();
    QTest::qWait(100);
    EXPECT_EQ(bar.value(), scrolled) << "the scrolling ends with the drag";
    EXPECT_GE(w.form->FRender->EndPos(), view->VisibleRect().right()) << "the marker came along";
}
