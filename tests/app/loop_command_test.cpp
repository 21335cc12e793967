// Looping the selection on the real window (offscreen, players on the null output, the
// encoder tool written into the scratch work folder as at start-up): key L and the
// strip's context menu, the cursor following each pass, what stops the loop, the
// preview file's life, and the export's fades and loudness in what is heard.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/LoopPreview.h"
#include "app/appDefine.h"
#include "audio/MediaPlayer.h"
#include "strip/WaveRender.h"
#include "support/AvRun.h"
#include "support/SinkRecorder.h"
#include "support/WindowFixture.h"

using fixtures::WindowFixture;

namespace {

constexpr int kColumnsPerSecond = TWaveRender::ColumnsPerSecond;

class LoopCommandTest : public ::testing::Test {
public:
    void SetUp() override
    {
        song = w.files.file("tone.wav");
        ASSERT_TRUE(fixtures::MakeTone(song, 10, 8000, 1));
        w.Open(song);
        ASSERT_EQ(Song().Mode(), TMediaPlayer::ModeStopped);
        w.form->show();
        w.form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
        SelectSeconds(2, 3);
    }

    TWaveRender& Strip() { return *w.form->FRender; }
    TMediaPlayer& Song() { return *w.form->MediaPlayer1; }
    const LoopPreview& Loop() { return *w.form->Loop(); }
    QString Status() { return w.form->sb_status->Caption(); }
    void SelectSeconds(int begin, int end)
    {
        Strip().SetBeginPos(begin * kColumnsPerSecond);
        Strip().SetEndPos(end * kColumnsPerSecond);
    }
    void Key(Qt::Key key) { QTest::keyClick(w.form.get(), key); }

    // Presses L and waits until the loop is heard; returns its preview file.
    QString StartLoop()
    {
        Key(Qt::Key_L);
        EXPECT_TRUE(WindowFixture::WaitFor([&] { return Loop().Player().Mode() == TMediaPlayer::ModePlaying; }))
            << Status().toStdString();
        EXPECT_EQ(Status(), kLoopPlayingStatus);
        EXPECT_TRUE(QFile::exists(Loop().PreviewFile()));
        return Loop().PreviewFile();
    }

    // The work folder holds the tool alone: no preview file is left behind.
    void ExpectNoPreviewLeft()
    {
        EXPECT_EQ(QDir(WorkDir).entryList(QDir::Files | QDir::Hidden), QStringList{"av"});
    }

    WindowFixture w;
    std::string song;
};

TEST_F(LoopCommandTest, LPlaysTheSelectionOverAndOverWithTheCursorFollowingEachPass)
{
    const QString preview = StartLoop();
    EXPECT_TRUE(w.form->IsLooping());
    EXPECT_NE(Song().Mode(), TMediaPlayer::ModePlaying);
    // The selection as the export cuts it, into a file of the work folder.
    EXPECT_TRUE(preview.startsWith(WorkDir));
    EXPECT_EQ(Loop().ToolArguments(),
              (std::vector<std::string>{"av", "-i", song, "-ss", "00:00:02.000", "-t", "00:00:01.000", "-f", "wav",
                                        "-acodec", "pcm_s16le", preview.toStdString()}));

    // For two and a half passes the cursor stays within the selection, moves on within
    // each pass, and goes back to the begin after each.
    int wraps = 0, moves = 0;
    MediaTime last = Strip().CursorTime();
    WindowFixture::WaitFor(
        [&] {
            const MediaTime now = Strip().CursorTime();
            EXPECT_GE(now, MediaTime::FromSeconds(2));
            EXPECT_LE(now, MediaTime::FromSeconds(3));
            if (now < last - MediaTime{500})
                ++wraps;
            else if (now > last)
                ++moves;
            last = now;
            EXPECT_EQ(Loop().Player().Mode(), TMediaPlayer::ModePlaying);
            return false;
        },
        2500);
    EXPECT_GE(wraps, 1);
    EXPECT_LE(wraps, 3);
    EXPECT_GE(moves, 10);   // several times a second

    Key(Qt::Key_Escape);
    EXPECT_FALSE(w.form->IsLooping());
    EXPECT_EQ(Loop().Player().Mode(), TMediaPlayer::ModeNotReady);
    EXPECT_EQ(Status(), kLoopStoppedStatus);
    EXPECT_FALSE(QFile::exists(preview));
    ExpectNoPreviewLeft();
}

TEST_F(LoopCommandTest, EveryTransportCommandAnOpenAndTheWindowsCloseStopTheLoop)
{
    struct Case {
        const char* what;
        std::function<void(LoopCommandTest&)> stop;
        int songModeAfter;
    };
    const std::string other = w.files.file("other.wav");
    ASSERT_TRUE(fixtures::MakeTone(other, 5, 8000, 1));
    const Case cases[] = {
        {"Escape", [](LoopCommandTest& t) { t.Key(Qt::Key_Escape); }, TMediaPlayer::ModeStopped},
        {"L again", [](LoopCommandTest& t) { t.Key(Qt::Key_L); }, TMediaPlayer::ModeStopped},
        {"Space", [](LoopCommandTest& t) { t.Key(Qt::Key_Space); }, TMediaPlayer::ModeStopped},
        {"P", [](LoopCommandTest& t) { t.Key(Qt::Key_P); }, TMediaPlayer::ModePlaying},
        {"Play", [](LoopCommandTest& t) { t.w.form->btnPlayClick(t.w.form->btnPlay); }, TMediaPlayer::ModePlaying},
        {"Pause", [](LoopCommandTest& t) { t.w.form->MouseEffectImage1Click(t.w.form->MouseEffectImage1); },
         TMediaPlayer::ModeStopped},
        {"Play the selection", [](LoopCommandTest& t) { t.w.form->btnPlaySelectedClick(t.w.form->btnPlaySelected); },
         TMediaPlayer::ModePlaying},
        {"open", [&other](LoopCommandTest& t) { t.w.Open(other); }, TMediaPlayer::ModeStopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Open(song);
        SelectSeconds(2, 3);
        const QString preview = StartLoop();
        c.stop(*this);
        EXPECT_FALSE(w.form->IsLooping());
        EXPECT_NE(Loop().Player().Mode(), TMediaPlayer::ModePlaying);
        EXPECT_FALSE(QFile::exists(preview));
        EXPECT_EQ(Song().Mode(), c.songModeAfter);
        if (Song().Mode() == TMediaPlayer::ModePlaying)
            Song().Stop();
    }
    ExpectNoPreviewLeft();

    const QString preview = StartLoop();
    EXPECT_TRUE(w.form->close());
    EXPECT_FALSE(QFile::exists(preview));
    ExpectNoPreviewLeft();
}

TEST_F(LoopCommandTest, AStopWhileTheLoopIsPreparedEndsTheToolAndLeavesNothing)
{
    // A long, loud selection keeps the tool busy for a while; the loop is stopped before
    // the window has heard back from it.
    SelectSeconds(0, 10);
    w.form->actMakeLoud->setChecked(true);
    Key(Qt::Key_L);
    ASSERT_TRUE(w.form->IsLooping());
    EXPECT_EQ(Status(), kLoopPreparingStatus);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(w.form->IsLooping());
    EXPECT_EQ(Status(), kLoopStoppedStatus);
    ExpectNoPreviewLeft();
    // Nothing of the ended run arrives later.
    WindowFixture::WaitFor([] { return false; }, 300);
    EXPECT_EQ(Status(), kLoopStoppedStatus);
    EXPECT_EQ(Loop().Player().Mode(), TMediaPlayer::ModeNotReady);
    ExpectNoPreviewLeft();
}

TEST_F(LoopCommandTest, StartingTheLoopStopsTheSong)
{
    w.form->btnPlayClick(w.form->btnPlay);
    ASSERT_EQ(Song().Mode(), TMediaPlayer::ModePlaying);
    StartLoop();
    EXPECT_EQ(Song().Mode(), TMediaPlayer::ModeStopped);
    Key(Qt::Key_Escape);
}

TEST_F(LoopCommandTest, TheContextMenuEntryStartsAndStopsTheLoopAsLDoes)
{
    QAction* entry = nullptr;
    for (QAction* action : w.form->imgWave->actions())
        if (action->objectName() == "actLoopSelection")
            entry = action;
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->text().startsWith("Loop the selection"));
    entry->trigger();
    ASSERT_TRUE(WindowFixture::WaitFor([&] { return Loop().Player().Mode() == TMediaPlayer::ModePlaying; }));
    const QString preview = Loop().PreviewFile();
    EXPECT_EQ(Loop().ToolArguments().at(4), "00:00:02.000");
    entry->trigger();
    EXPECT_FALSE(w.form->IsLooping());
    EXPECT_FALSE(QFile::exists(preview));
}

TEST_F(LoopCommandTest, AnEmptySelectionIsToldAndChangesNothing)
{
    w.form->btnPlayClick(w.form->btnPlay);
    ASSERT_EQ(Song().Mode(), TMediaPlayer::ModePlaying);
    for (const auto& [begin, end] : {std::pair{3, 3}, std::pair{4, 2}}) {
        SelectSeconds(begin, end);
        Key(Qt::Key_L);
        EXPECT_FALSE(w.form->IsLooping());
        EXPECT_EQ(Status(), "The selection is empty: place the end marker after the begin marker.");
        EXPECT_EQ(Song().Mode(), TMediaPlayer::ModePlaying);
    }
    ExpectNoPreviewLeft();
}

TEST(LoopCommand, WithoutAFileLSaysSoAndDoesNothingElse)
{
    WindowFixture w;
    w.form->LoopSelectionClick(w.form.get());
    EXPECT_FALSE(w.form->IsLooping());
    EXPECT_EQ(w.form->sb_status->Caption(), "Open an audio file first: there is no selection to loop.");
    EXPECT_EQ(w.form->Loop()->Player().Mode(), TMediaPlayer::ModeNotReady);
    EXPECT_TRUE(w.dialogs.messages.isEmpty());
}

TEST_F(LoopCommandTest, AFailureOfTheToolIsToldAndLeavesNothing)
{
    // Markers beyond the end of the 10-second song: the tool finds nothing to cut.
    SelectSeconds(20, 25);
    Key(Qt::Key_L);
    ASSERT_TRUE(WindowFixture::WaitFor([&] { return !w.form->IsLooping(); }));
    EXPECT_EQ(Status(), QString(kLoopFailedStatus) +
                            "The selection is empty: the start lies beyond the end of the source");
    EXPECT_EQ(Loop().Player().Mode(), TMediaPlayer::ModeNotReady);
    ExpectNoPreviewLeft();
}

// The Save button's fades and loudness reach the tool and are heard in the loop: read back
// from the preview file while it loops.
TEST_F(LoopCommandTest, TheChosenFadesAndLoudnessAreHeardInTheLoop)
{
    struct Case {
        bool fade, loud;
        std::vector<std::string> words;   // the tool's words before the target
    };
    const Case cases[] = {
        {false, false, {}},
        {true, false, {"-fade", "500"}},
        {false, true, {"-loudness", "-14"}},
        {true, true, {"-fade", "500", "-loudness", "-14"}},
    };
    const std::vector<int16_t> source = avrun::DecodeToSamples(song);
    ASSERT_EQ(source.size(), 80000u);
    SelectSeconds(2, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fade " << c.fade << ", loud " << c.loud);
        w.form->actFadeInOut->setChecked(c.fade);
        w.form->actMakeLoud->setChecked(c.loud);
        const QString preview = StartLoop();
        const std::vector<std::string> arguments = Loop().ToolArguments();
        ASSERT_GE(arguments.size(), 12u);
        EXPECT_EQ(std::vector<std::string>(arguments.begin() + 11, arguments.end() - 1), c.words);

        const std::vector<int16_t> heard = avrun::DecodeToSamples(preview.toStdString());
        ASSERT_EQ(heard.size(), 24000u);   // three seconds at the song's 8000 Hz
        // Faded, the loop starts and ends in silence; else it starts as the song does at 2 s.
        if (c.fade) {
            EXPECT_EQ(heard.front(), 0);
            EXPECT_EQ(heard.back(), 0);
        } else if (!c.loud) {
            EXPECT_TRUE(std::equal(heard.begin(), heard.end(), source.begin() + 16000));
        }
        const auto loudness = avrun::MeasureLoudness(preview.toStdString());
        ASSERT_TRUE(loudness);
        if (c.loud && !c.fade) {
            EXPECT_NEAR(loudness->integrated, -14, 0.6);
        } else if (!c.loud) {
            EXPECT_LT(loudness->integrated, -17);   // the tone as made, at an eighth of full scale
        }
        Key(Qt::Key_Escape);
        EXPECT_FALSE(QFile::exists(preview));
    }
}

}  // namespace

// Saving while the loop plays ends the loop first: the export is not heard under it.
TEST_F(LoopCommandTest, SavingStopsTheLoop)
{
    StartLoop();
    const std::string target = w.files.file("ring.mp3");
    w.dialogs.saveAnswers.push_back(fixtures::FakeDialogs::Pick(target));
    w.form->btnSaveClick(w.form->btnSave);
    EXPECT_FALSE(w.form->IsLooping());
    EXPECT_NE(Loop().Player().Mode(), TMediaPlayer::ModePlaying);
    ASSERT_TRUE(WindowFixture::WaitFor([] { return !IsConverting; }));
    EXPECT_FALSE(w.form->IsLooping());
}

// Where the loop's passes begin in a recording of a song whose every second begins with
// 50 ms at a tenth of its level: the first sample of each quiet stretch. Fails the test
// where a silence lies between the first and the last sound (a gap between passes).
std::vector<size_t> PassStartsHeard(const std::vector<int16_t>& recorded)
{
    constexpr int kSilent = 300, kQuiet = 2000, kLoud = 2500;
    constexpr size_t kWindow = 220;   // 5 ms at 44100 Hz
    auto windowPeak = [&](size_t from) {
        int peak = 0;
        for (size_t i = from; i < std::min(from + kWindow, recorded.size()); ++i)
            peak = std::max(peak, std::abs(int(recorded[i])));
        return peak;
    };
    size_t first = recorded.size(), last = 0;
    for (size_t i = 0; i < recorded.size(); ++i)
        if (std::abs(int(recorded[i])) > kSilent) {
            first = std::min(first, i);
            last = i;
        }
    std::vector<size_t> starts;
    if (first >= last)
        return starts;
    size_t lastLoud = first;
    bool inQuiet = true;
    for (size_t from = first; from + kWindow <= last; from += kWindow) {
        const int peak = windowPeak(from);
        EXPECT_GT(peak, kSilent) << "a gap in the sound at sample " << from;
        if (peak > kLoud) {
            for (size_t i = from; i < from + kWindow; ++i)
                if (std::abs(int(recorded[i])) > kLoud)
                    lastLoud = i;
            inQuiet = false;
        } else if (peak < kQuiet && !inQuiet) {
            starts.push_back(lastLoud + 1);
            inQuiet = true;
        }
    }
    return starts;
}

// An edit while the loop plays: the end moved from 3 s to 2.6 s takes effect from a pass
// boundary, and every pass after it has the new length. Where the test's sound server
// runs, what its null sink played is recorded and the passes are measured in it: no gap
// at any join, the old length before the change and the new one after.
TEST_F(LoopCommandTest, AnEditWhileTheLoopPlaysIsLoopedFromTheNextPassWithoutAGap)
{
    const std::string marked = w.files.file("marked.wav");
    ASSERT_TRUE(fixtures::Ffmpeg({"-f", "lavfi", "-i",
                                  "aevalsrc=if(lt(mod(t\\,1)\\,0.05)\\,0.05\\,0.5)*sin(2*PI*440*t):s=44100:d=10",
                                  "-c:a", "pcm_s16le", marked}));
    w.Open(marked);
    SelectSeconds(2, 3);

    const std::string sink = fixtures::SinkRecorder::SinkName();
    std::unique_ptr<fixtures::SinkRecorder> recorder;
    // The null output comes back whatever happens below.
    struct NullOutputBack {
        bool was = TMediaPlayer::UseNullOutput();
        ~NullOutputBack() { TMediaPlayer::SetUseNullOutput(was); }
    } nullOutputBack;
    if (!sink.empty()) {
        recorder = std::make_unique<fixtures::SinkRecorder>(sink, 44100, w.files.file("heard.raw"));
        ASSERT_TRUE(recorder->Started());
        ASSERT_TRUE(WindowFixture::WaitFor(
            [&] { return QFileInfo(QString::fromStdString(w.files.file("heard.raw"))).size() > 0; }, 5000));
        TMediaPlayer::SetUseNullOutput(false);
    }
    const QString before = StartLoop();
    WindowFixture::WaitFor([] { return false; }, 1300);
    Strip().SetEndTime(MediaTime{2600});
    ASSERT_TRUE(WindowFixture::WaitFor([&] { return Loop().PreviewFile() != before; }, 5000));
    EXPECT_EQ(Loop().ToolArguments().at(6), "00:00:00.600");
    EXPECT_EQ(Status(), kLoopPlayingStatus);
    // The file left behind is removed; the run's folder holds the one heard.
    EXPECT_FALSE(QFile::exists(before));
    EXPECT_EQ(QFileInfo(Loop().PreviewFile()).dir().entryList(QDir::Files).size(), 1);
    // The cursor goes round the new selection.
    WindowFixture::WaitFor(
        [&] {
            EXPECT_GE(Strip().CursorTime(), MediaTime::FromSeconds(2));
            EXPECT_LE(Strip().CursorTime(), MediaTime{2600});
            return false;
        },
        2000);
    const QString after = Loop().PreviewFile();
    Key(Qt::Key_Escape);
    EXPECT_FALSE(QFile::exists(after));
    ExpectNoPreviewLeft();
    if (!recorder)
        return;

    WindowFixture::WaitFor([] { return false; }, 300);
    const std::vector<size_t> starts = PassStartsHeard(recorder->Finish());
    std::vector<long> lengths;
    for (size_t i = 1; i < starts.size(); ++i)
        lengths.push_back(long(starts[i] - starts[i - 1]));
    // Whole passes of 44100 samples, then of 26460 from a boundary on, each to a few
    // samples (where the quiet begins is found within a few samples of the tone).
    size_t changeAt = 0;
    while (changeAt < lengths.size() && std::abs(lengths[changeAt] - 44100) <= 20)
        ++changeAt;
    EXPECT_GE(changeAt, 1u) << testing::PrintToString(lengths);
    EXPECT_GE(lengths.size() - changeAt, 3u) << testing::PrintToString(lengths);
    for (size_t i = changeAt; i < lengths.size(); ++i)
        EXPECT_NEAR(lengths[i], 26460, 20) << "pass " << i << " of " << testing::PrintToString(lengths);
}
