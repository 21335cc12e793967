// "Suggest a ringtone" on the real window: key S puts the markers on a chorus of a song
// of known structure and tempo, whole bars long, names its bars and tempo, and scrolls it
// into view; pressing again offers another place, a
// press during the analysis is answered when it ends, opening another file breaks the
// analysis off, and the ringtone length comes from the strip's menu and is kept.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "analysis/SongAnalysis.h"
#include "base/MediaTime.h"
#include "strip/StripView.h"
#include "strip/WaveRender.h"
#include "strip/ZoomedStrip.h"
#include "support/SongSynth.h"
#include "support/WindowFixture.h"

using fixtures::WindowFixture;

namespace {

constexpr int kColumnsPerSecond = TWaveRender::ColumnsPerSecond;

// A song of about four minutes with three choruses, made once for all tests.
const songs::Song& TestSong()
{
    static const songs::Song song =
        songs::Synthesise({"mid_d_drums", 92, 2, 1, true, songs::PopStructure(), 0, 0, 0, 0, {}, false}, HookFinder::kSampleRate);
    return song;
}

std::string WriteTestSong(const WindowFixture& w)
{
    const std::string path = w.files.file("song.wav");
    EXPECT_TRUE(songs::WriteWav(path, TestSong().samples, TestSong().rate));
    return path;
}

double SecondsToNearestChorus(int32_t column)
{
    double best = 1e9;
    for (double start : TestSong().StartsOf(songs::Section::Chorus))
        best = std::min(best, std::fabs(double(column) / kColumnsPerSecond - start));
    return best;
}

bool WaitForHook(const TMainForm& form)
{
    return WindowFixture::WaitFor([&form] { return form.Analysis() && form.Analysis()->HookFinished(); }, 60000);
}

void PressS(TMainForm& form)
{
    QTest::keyClick(&form, Qt::Key_S);
}

void ShowActive(TMainForm& form)
{
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// The status text names the suggestion's exact times.
QString SuggestedText(const TWaveRender& render, const QString& why)
{
    return QString("Suggested %1 - %2: %3")
        .arg(QString::fromStdString(ClockText(render.BeginTime())), QString::fromStdString(ClockText(render.EndTime())),
             why);
}

bool SelectionInView(const TMainForm& form)
{
    const int first = form.ScrollBoxWave->horizontalScrollBar()->value();
    const int shown = form.ScrollBoxWave->viewport()->width();
    return form.FRender->SelLeft() >= first && form.FRender->SelRight() < first + shown;
}

QAction* LengthAction(TMainForm& form, const QString& text)
{
    auto* menu = form.findChild<QMenu*>("menuRingtoneLength");
    if (!menu || !form.imgWave->actions().contains(menu->menuAction()) || menu->title() != "Ringtone length")
        return nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

}  // namespace

TEST(SuggestCommand, KeySPutsTheMarkersOnAChorusAndPressingAgainOffersAnotherPlace)
{
    WindowFixture w;
    ShowActive(*w.form);
    w.Open(WriteTestSong(w));
    ASSERT_TRUE(WaitForHook(*w.form));
    ASSERT_EQ(w.form->Analysis()->HookOutcome(), SongAnalysis::Outcome::Complete);

    // The strip shows a place far from the first suggestion: it must scroll to it.
    const auto found = w.form->Analysis()->Finder()->Suggestions(30);
    ASSERT_FALSE(found.empty());
    QScrollBar& bar = *w.form->ScrollBoxWave->horizontalScrollBar();
    const bool nearStart = found[0].begin * kColumnsPerSecond < w.form->ScrollBoxWave->viewport()->width();
    bar.setValue(nearStart ? bar.maximum() : 0);
    const int shownBefore = bar.value();
    PressS(*w.form);
    const TWaveRender& render = *w.form->FRender;
    EXPECT_LE(SecondsToNearestChorus(render.BeginPos()), 1.0) << "begins at column " << render.BeginPos();
    // 92 BPM: a bar lasts 240/92 s; 11.5 bars make 30 s, so 11 or 12 (the detected tempo
    // decides the tie).
    ASSERT_EQ(found[0].timing, HookFinder::Timing::Bars);
    EXPECT_TRUE(found[0].bars == 11 || found[0].bars == 12) << found[0].bars;
    EXPECT_NEAR(render.EndPos() - render.BeginPos(), found[0].bars * 240.0 / 92 * kColumnsPerSecond, 1);
    EXPECT_NE(bar.value(), shownBefore);
    EXPECT_TRUE(SelectionInView(*w.form));
    EXPECT_EQ(w.form->sb_status->Caption(),
              SuggestedText(render, QString("the chorus, heard 3 times, %1 bars at 92 BPM").arg(found[0].bars)));
    // To the millisecond: where the hook finder placed it (or a few milliseconds ahead, at a
    // zero crossing of the song's wave), exactly the suggested length.
    ASSERT_TRUE(render.BeginExact() && render.EndExact());
    const std::int64_t suggestedBegin = std::llround(found[0].begin * 1000);
    EXPECT_LE(render.BeginExact()->milliseconds, suggestedBegin);
    EXPECT_GE(render.BeginExact()->milliseconds, suggestedBegin - 8);
    EXPECT_EQ(render.EndExact()->milliseconds - render.BeginExact()->milliseconds,
              std::llround(found[0].end * 1000) - suggestedBegin);
    EXPECT_NEAR(double(render.EndExact()->milliseconds - render.BeginExact()->milliseconds),
                found[0].bars * 240000.0 / 92, 15.0);

    const int32_t firstBegin = render.BeginPos();
    PressS(*w.form);
    EXPECT_GT(std::abs(render.BeginPos() - firstBegin), kColumnsPerSecond);
    EXPECT_TRUE(SelectionInView(*w.form));
    EXPECT_TRUE(w.form->sb_status->Caption().startsWith("Suggested "));

    // The context menu's entry does what the key does.
    QAction* suggest = nullptr;
    for (QAction* action : w.form->imgWave->actions())
        if (action->text() == "Suggest a ringtone")
            suggest = action;
    ASSERT_NE(suggest, nullptr);
    const int32_t secondBegin = render.BeginPos();
    suggest->trigger();
    EXPECT_NE(render.BeginPos(), secondBegin);
}

TEST(SuggestCommand, PressedDuringTheAnalysisTheSuggestionFollowsWhenItArrives)
{
    WindowFixture w;
    ShowActive(*w.form);
    w.Open(WriteTestSong(w));
    ASSERT_NE(w.form->Analysis(), nullptr);
    ASSERT_FALSE(w.form->Analysis()->HookFinished());
    const int32_t begin = w.form->FRender->BeginPos();
    PressS(*w.form);
    EXPECT_EQ(w.form->sb_status->Caption(), "Finding the ringtone ...");
    EXPECT_EQ(w.form->FRender->BeginPos(), begin);
    ASSERT_TRUE(WaitForHook(*w.form));
    EXPECT_LE(SecondsToNearestChorus(w.form->FRender->BeginPos()), 1.0);
    EXPECT_TRUE(w.form->sb_status->Caption().startsWith(
        SuggestedText(*w.form->FRender, "the chorus, heard 3 times, ")))
        << w.form->sb_status->Caption().toStdString();
    EXPECT_TRUE(w.form->sb_status->Caption().endsWith(" bars at 92 BPM"));
}

TEST(SuggestCommand, OpeningAnotherFileBreaksOffTheRunningAnalysis)
{
    WindowFixture w;
    ShowActive(*w.form);
    const std::string tone = w.files.file("tone.wav");
    ASSERT_TRUE(fixtures::MakeTone(tone, 50));
    w.Open(WriteTestSong(w));
    const SongAnalysis* first = w.form->Analysis();
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->HookFinished());
    bool firstGone = false, firstEnded = false;
    QObject::connect(first, &QObject::destroyed, [&firstGone] { firstGone = true; });
    QObject::connect(first, &SongAnalysis::HookEnded, [&firstEnded] { firstEnded = true; });
    PressS(*w.form);

    w.Open(tone);
    EXPECT_TRUE(firstGone) << "the first analysis was stopped by the second open";
    EXPECT_FALSE(firstEnded);
    ASSERT_TRUE(WaitForHook(*w.form));
    EXPECT_EQ(w.form->Analysis()->Path(), tone);
    // The press was for the song that is gone: nothing is suggested in the tone by itself.
    EXPECT_EQ(w.form->sb_status->Caption(), "Finding the ringtone ...");
    PressS(*w.form);
    // A steady tone has no beat to follow.
    EXPECT_EQ(w.form->sb_status->Caption().toStdString(),
              SuggestedText(*w.form->FRender, "the loudest part, in free time").toStdString());
}

TEST(SuggestCommand, RingtoneLengthComesFromTheMenuAndIsKept)
{
    WindowFixture w;
    ShowActive(*w.form);
    QAction* thirty = LengthAction(*w.form, "30 s");
    QAction* twenty = LengthAction(*w.form, "20 s");
    ASSERT_NE(thirty, nullptr);
    ASSERT_NE(twenty, nullptr);
    ASSERT_NE(LengthAction(*w.form, "40 s"), nullptr);
    EXPECT_TRUE(thirty->isChecked()) << "30 s by default";
    twenty->trigger();
    EXPECT_TRUE(twenty->isChecked());
    EXPECT_FALSE(thirty->isChecked());

    w.Open(WriteTestSong(w));
    ASSERT_TRUE(WaitForHook(*w.form));
    PressS(*w.form);
    // 8 bars at 92 BPM: 20.87 s, the whole number of bars nearest 20 s.
    EXPECT_NEAR(w.form->FRender->EndPos() - w.form->FRender->BeginPos(), 8 * 240.0 / 92 * kColumnsPerSecond, 1);
    EXPECT_LE(SecondsToNearestChorus(w.form->FRender->BeginPos()), 1.0);

    // A new window (the settings live in the fixture's scratch folder) remembers 20 s.
    TMainForm again;
    QAction* kept = LengthAction(again, "20 s");
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->isChecked());
}

TEST(SuggestCommand, AnotherLengthForALongSongIsPlacedFromWhatTheAnalysisFound)
{
    // 21 minutes of beeps: the analysis keeps only the song's outline and places its
    // suggestions on spans decoded again from the file. Every length the menu offers is
    // suggested on the analysis's thread, so choosing another one and pressing S decodes
    // nothing on the window's: a press before that length is found waits for it as a
    // press during the analysis does. The markers go where the analysis puts that length.
    WindowFixture w;
    ShowActive(*w.form);
    const std::string path = w.files.file("beeps.mp3");
    ASSERT_TRUE(fixtures::Ffmpeg({"-f", "lavfi", "-i", "sine=f=660:beep_factor=4:d=1260:r=11025", "-ac", "1", "-c:a",
                                  "libmp3lame", "-b:a", "16k", path}));
    w.Open(path);
    ASSERT_TRUE(WindowFixture::WaitFor(
        [&] { return w.form->Analysis() && w.form->Analysis()->HookFinished(); }, 300000));
    const SongAnalysis& analysis = *w.form->Analysis();
    ASSERT_NE(analysis.Finder(), nullptr);
    for (const char* text : {"40 s", "20 s"}) {
        SCOPED_TRACE(text);
        const double length = std::atoi(text);
        QAction* chosen = LengthAction(*w.form, text);
        ASSERT_NE(chosen, nullptr);
        chosen->trigger();
        const bool known = analysis.SuggestionsKnown(length);
        PressS(*w.form);
        // Not yet found, the press waits for the analysis's thread as during the analysis.
        if (!known)
            EXPECT_EQ(w.form->sb_status->Caption(), "Finding the ringtone ...");
        ASSERT_TRUE(WindowFixture::WaitFor(
            [&] { return w.form->sb_status->Caption().startsWith("Suggested "); }, 300000));
        EXPECT_FALSE(analysis.SuggestionsComing(length));
        const SongAnalysis::Suggestions found = analysis.Finder()->Suggestions(length);
        ASSERT_FALSE(found.empty());
        // The ends settle on the song's zero crossings, at most a few milliseconds early.
        EXPECT_NEAR(double(w.form->FRender->BeginTime().milliseconds) / MediaTime::kPerSecond, found.front().begin, 0.01);
        EXPECT_NEAR(double(w.form->FRender->EndTime().milliseconds) / MediaTime::kPerSecond, found.front().end, 0.01);
        EXPECT_TRUE(w.form->sb_status->Caption().startsWith(SuggestedText(*w.form->FRender, "")))
            << w.form->sb_status->Caption().toStdString();
    }
}

// The analysis reads the song at a quarter of its rate, mixed to mono; the cut is made
// from the song itself. Its ends settle where the song's own wave lies nearest zero at
// both: of the whole milliseconds up to 8 before the suggested begin, the one where the
// louder of the two end samples is the least loud, the length unchanged. (A 7 kHz whistle
// over the song, which the analysis does not hear, moves the wave's zero crossings.)
TEST(SuggestCommand, TheCutEndsAtZeroCrossingsOfTheSongsOwnWave)
{
    WindowFixture w;
    ShowActive(*w.form);
    const std::string analysed = WriteTestSong(w), song = w.files.file("song44k.wav");
    ASSERT_TRUE(fixtures::Ffmpeg({"-i", analysed, "-filter_complex",
                                  "[0:a]aresample=44100[song];sine=f=7000:r=44100,volume=0.3[whistle];"
                                  "[song][whistle]amix=inputs=2:duration=first:normalize=0",
                                  "-ac", "2", "-c:a", "pcm_f32le", song}));
    w.Open(song);
    ASSERT_TRUE(WaitForHook(*w.form));
    const auto found = w.form->Analysis()->Finder()->Suggestions(30);
    ASSERT_FALSE(found.empty());
    PressS(*w.form);
    const TWaveRender& render = *w.form->FRender;
    ASSERT_TRUE(render.BeginExact() && render.EndExact());
    const std::int64_t suggested = std::llround(found[0].begin * 1000);
    const std::int64_t length = std::llround(found[0].end * 1000) - suggested;
    const std::int64_t begin = render.BeginExact()->milliseconds;
    EXPECT_EQ(render.EndExact()->milliseconds - begin, length);
    ASSERT_GE(begin, suggested - 8);
    ASSERT_LE(begin, suggested);

    const std::string raw = w.files.file("song.f32");
    ASSERT_TRUE(fixtures::Ffmpeg({"-i", song, "-ac", "1", "-f", "f32le", "-c:a", "pcm_f32le", raw}));
    const std::string bytes = fixtures::ReadFile(raw);
    std::vector<float> wave(bytes.size() / sizeof(float));
    std::memcpy(wave.data(), bytes.data(), wave.size() * sizeof(float));
    auto louderEnd = [&](std::int64_t ms) {
        const auto at = [&](std::int64_t t) { return std::fabs(wave.at(std::size_t((t * 44100 + 500) / 1000))); };
        return std::max(at(ms), at(ms + length));
    };
    for (std::int64_t ms = suggested - 8; ms <= suggested; ++ms)
        EXPECT_LE(louderEnd(begin), louderEnd(ms) + 1e-4f) << "at " << ms << " ms, begin " << begin << ", suggested " << suggested;
}

// Zoomed in far from the suggestion (at a millisecond a pixel, and at sample level), S
// brings the suggested begin into view; undo takes the view back to the markers before.
TEST(SuggestCommand, SWhileZoomedAwayBringsTheSuggestionIntoView)
{
    WindowFixture w;
    ShowActive(*w.form);
    w.Open(WriteTestSong(w));
    ASSERT_TRUE(WaitForHook(*w.form));
    StripView& view = *w.form->imgWave;
    const auto inView = [&view](MediaTime time) {
        const int x = view.XOf(time);
        return x >= 0 && x < view.Zoom().ViewWidth();
    };
    for (const bool sampleLevel : {false, true}) {
        SCOPED_TRACE(sampleLevel ? "sample level" : "1 ms a pixel");
        w.form->FRender->SetCursorTime(MediaTime::FromSeconds(1));
        view.ZoomToScale(sampleLevel ? view.Zoom().Finest() : PixelScale::Of(1, 1), 0);
        view.KeepTimeInView(MediaTime::FromSeconds(1));
        ASSERT_FALSE(view.IsDefaultScale());
        const MediaTime beginBefore = w.form->FRender->BeginTime();
        PressS(*w.form);
        ASSERT_TRUE(w.form->FRender->BeginExact());
        EXPECT_TRUE(inView(w.form->FRender->BeginTime())) << w.form->sb_status->Caption().toStdString();
        bool done = false;
        w.form->ApplicationEvents1Idle(w.form.get(), done);
        w.form->actUndoSelection->trigger();
        EXPECT_EQ(w.form->FRender->BeginTime(), beginBefore);
        EXPECT_TRUE(inView(ZoomedStrip::BeginDrawTime(*w.form->FRender))) << "undo";
        EXPECT_EQ(w.form->sb_status->Caption(), "") << "the suggestion's text goes with it";
        view.NormalZoom();
    }
}
