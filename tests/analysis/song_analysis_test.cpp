// The analysis of an open song on threads of its own: the levels and the hook reach the
// main thread from one pass, failures deliver nothing, breaking off stops both.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cmath>
#include <functional>

#include "analysis/ColumnLevels.h"
#include "analysis/SongAnalysis.h"
#include "support/Fixtures.h"
#include "support/SongSynth.h"

namespace {

constexpr int kColumnsPerSecond = 5;

// Gathers what reaches the main thread.
struct Delivered {
    explicit Delivered(SongAnalysis& analysis)
    {
        QObject::connect(&analysis, &SongAnalysis::LevelsArrived, [this](const std::vector<ColumnLevels::Level>& l) {
            EXPECT_EQ(levelsEnded, 0) << "levels after their end";
            levels.insert(levels.end(), l.begin(), l.end());
        });
        QObject::connect(&analysis, &SongAnalysis::LevelsEnded, [this](SongAnalysis::Outcome o) {
            ++levelsEnded;
            levelsOutcome = o;
        });
        QObject::connect(&analysis, &SongAnalysis::HookEnded, [this](SongAnalysis::Outcome o) {
            ++hookEnded;
            hookOutcome = o;
        });
    }
    bool BothEnded() const { return levelsEnded > 0 && hookEnded > 0; }

    std::vector<ColumnLevels::Level> levels;
    int levelsEnded = 0, hookEnded = 0;
    SongAnalysis::Outcome levelsOutcome = SongAnalysis::Outcome::Failed;
    SongAnalysis::Outcome hookOutcome = SongAnalysis::Outcome::Failed;
};

// Handles the main thread's events until the condition holds; false after a minute,
// which only a hang takes.
bool RunEventsUntil(const std::function<bool()>& condition, qint64 mostMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > mostMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

std::vector<ColumnLevels::Level> LevelsAlone(const std::string& path)
{
    std::vector<ColumnLevels::Level> levels;
    ColumnLevels(path, kColumnsPerSecond).Run([&](const ColumnLevels::Level* level, std::size_t count) {
        levels.insert(levels.end(), level, level + count);
    });
    return levels;
}

}  // namespace

TEST(SongAnalysis, DeliversTheLevelsAndTheHookOnTheMainThread)
{
    fixtures::ScratchDir dir;
    const songs::SongPlan plan{"mid_d_drums", 92, 2, 1, true, songs::PopStructure(), 0, 0, 0, 0, {}, false};
    const songs::Song song = songs::Synthesise(plan, 22050);
    const std::string path = dir.file("song.wav");
    ASSERT_TRUE(songs::WriteWav(path, song.samples, song.rate));
    SongAnalysis analysis(path, kColumnsPerSecond, 30);
    Delivered delivered(analysis);
    EXPECT_EQ(analysis.Finder(), nullptr);
    EXPECT_TRUE(analysis.SuggestionsFor(30).empty());
    ASSERT_TRUE(RunEventsUntil([&] { return delivered.BothEnded(); }));
    EXPECT_EQ(delivered.levelsEnded, 1);
    EXPECT_EQ(delivered.hookEnded, 1);
    EXPECT_EQ(delivered.levelsOutcome, SongAnalysis::Outcome::Complete);
    EXPECT_EQ(delivered.hookOutcome, SongAnalysis::Outcome::Complete);
    EXPECT_TRUE(analysis.LevelsFinished());
    EXPECT_TRUE(analysis.HookFinished());
    EXPECT_EQ(delivered.levels, LevelsAlone(path));
    EXPECT_EQ(analysis.Path(), path);

    // The suggestions found on the analysis's thread are the finder's own, the chorus first.
    ASSERT_NE(analysis.Finder(), nullptr);
    const SongAnalysis::Suggestions found = analysis.SuggestionsFor(30);
    const auto again = analysis.Finder()->Suggestions(30);
    ASSERT_FALSE(found.empty());
    ASSERT_EQ(found.size(), again.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].begin, again[i].begin);
        EXPECT_EQ(found[i].end, again[i].end);
    }
    double nearest = 1e9;
    for (double start : song.StartsOf(songs::Section::Chorus))
        nearest = std::min(nearest, std::fabs(found.front().begin - start));
    EXPECT_LE(nearest, 1.0) << "begins at " << found.front().begin;
    // Another length is found when asked.
    const SongAnalysis::Suggestions shorter = analysis.SuggestionsFor(20);
    ASSERT_FALSE(shorter.empty());
    EXPECT_LT(shorter.front().end - shorter.front().begin, found.front().end - found.front().begin);
}

TEST(SongAnalysis, WithoutColumnsOnlyTheHookIsFound)
{
    fixtures::ScratchDir dir;
    const std::string path = dir.file("tone.flac");
    ASSERT_TRUE(fixtures::MakeTone(path, 40, 44100, 2));
    SongAnalysis analysis(path, 0, 30);
    Delivered delivered(analysis);
    EXPECT_TRUE(analysis.LevelsFinished());
    ASSERT_TRUE(RunEventsUntil([&] { return delivered.hookEnded > 0; }));
    EXPECT_EQ(delivered.hookOutcome, SongAnalysis::Outcome::Complete);
    EXPECT_TRUE(delivered.levels.empty());
    EXPECT_EQ(delivered.levelsEnded, 0);
}

TEST(SongAnalysis, ALongFileIsAnalysedWholeAndLeavesOnlyItsOutline)
{
    // Half an hour: the whole of it is analysed, and what the finder holds afterwards is
    // the song's outline, a tiny share of its samples at the analysis's rate.
    fixtures::ScratchDir dir;
    const std::string path = dir.file("half_an_hour.flac");
    ASSERT_TRUE(fixtures::MakeTone(path, 1800, 22050, 1));
    SongAnalysis analysis(path, 0, 30);
    Delivered delivered(analysis);
    ASSERT_TRUE(RunEventsUntil([&] { return delivered.hookEnded > 0; }));
    ASSERT_EQ(delivered.hookOutcome, SongAnalysis::Outcome::Complete);
    ASSERT_NE(analysis.Finder(), nullptr);
    EXPECT_NEAR(analysis.Finder()->Duration(), 1800, 0.1);
    const std::size_t sampleBytes = std::size_t(1800 * HookFinder::kSampleRate) * sizeof(float);
    EXPECT_LE(analysis.Finder()->RetainedBytes(), sampleBytes / 100);
    EXPECT_FALSE(analysis.SuggestionsFor(30).empty());
}

TEST(SongAnalysis, TheLoudEndOfAnHourOfQuietNoiseIsSuggested)
{
    // 55 minutes of quiet noise, then 5 loud ones (a low bit rate mono MP3): the ringtone
    // lies in the loud minutes, the whole file's loudest part, however late they come.
    fixtures::ScratchDir dir;
    const std::string path = dir.file("quiet_then_loud.mp3");
    ASSERT_TRUE(fixtures::Ffmpeg({"-f", "lavfi", "-i", "anoisesrc=d=3300:c=pink:a=0.01:r=11025", "-f", "lavfi", "-i",
                                  "anoisesrc=d=300:c=pink:a=0.5:r=11025", "-filter_complex",
                                  "[0][1]concat=n=2:v=0:a=1", "-ac", "1", "-c:a", "libmp3lame", "-b:a", "16k", path}));
    SongAnalysis analysis(path, kColumnsPerSecond, 30);
    Delivered delivered(analysis);
    ASSERT_TRUE(RunEventsUntil([&] { return delivered.BothEnded(); }, 300000));
    ASSERT_EQ(delivered.hookOutcome, SongAnalysis::Outcome::Complete);
    const SongAnalysis::Suggestions& found = analysis.SuggestionsFor(30);
    ASSERT_FALSE(found.empty());
    EXPECT_GE(found.front().begin, 55 * 60) << found.front().begin;
    EXPECT_LE(found.front().end, 60 * 60 + 0.1) << found.front().end;
    EXPECT_NEAR(found.front().end - found.front().begin, 30, 0.01);
}

TEST(SongAnalysis, EveryLengthAskedForIsSuggestedOnTheAnalysisThread)
{
    // 21 minutes of beeps (a low bit rate mono MP3): long enough that the finder keeps only
    // the song's outline and places each suggestion on spans decoded again from the file.
    // The lengths asked for at the start are all answered from what the analysis's thread
    // found, the first with the hook and the others after it, and equal what the finder
    // gives for each; another length is found on asking.
    fixtures::ScratchDir dir;
    const std::string path = dir.file("beeps.mp3");
    ASSERT_TRUE(fixtures::Ffmpeg({"-f", "lavfi", "-i", "sine=f=660:beep_factor=4:d=1260:r=11025", "-ac", "1", "-c:a",
                                  "libmp3lame", "-b:a", "16k", path}));
    SongAnalysis analysis(path, 0, std::vector<double>{30, 20, 30, 40});
    Delivered delivered(analysis);
    int arrivals = 0;
    QObject::connect(&analysis, &SongAnalysis::SuggestionsArrived, [&] {
        EXPECT_GT(delivered.hookEnded, 0) << "suggestions before the hook";
        ++arrivals;
    });
    ASSERT_TRUE(RunEventsUntil([&] { return delivered.hookEnded > 0; }, 300000));
    ASSERT_EQ(delivered.hookOutcome, SongAnalysis::Outcome::Complete);
    ASSERT_NE(analysis.Finder(), nullptr);
    EXPECT_TRUE(analysis.SuggestionsKnown(30)) << "the first length comes with the hook";
    // The others follow from the analysis's thread, without being asked for.
    ASSERT_TRUE(RunEventsUntil([&] { return analysis.SuggestionsKnown(20) && analysis.SuggestionsKnown(40); }));
    EXPECT_FALSE(analysis.SuggestionsComing(20));
    EXPECT_LE(arrivals, 2);
    for (double length : {20.0, 30.0, 40.0}) {
        SCOPED_TRACE(length);
        const SongAnalysis::Suggestions known = analysis.SuggestionsFor(length);
        const SongAnalysis::Suggestions fresh = analysis.Finder()->Suggestions(length);
        ASSERT_FALSE(known.empty());
        ASSERT_EQ(known.size(), fresh.size());
        for (std::size_t i = 0; i < known.size(); ++i) {
            EXPECT_EQ(known[i].begin, fresh[i].begin) << i;
            EXPECT_EQ(known[i].end, fresh[i].end) << i;
            EXPECT_EQ(known[i].reason, fresh[i].reason) << i;
            EXPECT_EQ(known[i].heard, fresh[i].heard) << i;
        }
        // Whole bars of the beeps' beat, near the length asked for.
        EXPECT_NEAR(known.front().end - known.front().begin, length, length / 4);
    }
    EXPECT_FALSE(analysis.SuggestionsKnown(25));
    EXPECT_FALSE(analysis.SuggestionsComing(25));
    EXPECT_FALSE(analysis.SuggestionsFor(25).empty());
    EXPECT_TRUE(analysis.SuggestionsKnown(25));

    // Broken off while the other lengths are being found: the hook's stays, nothing more
    // arrives, and a press would no longer wait for them.
    SongAnalysis again(path, 0, std::vector<double>{30, 20, 40});
    Delivered first(again);
    int later = 0;
    QObject::connect(&again, &SongAnalysis::SuggestionsArrived, [&later] { ++later; });
    ASSERT_TRUE(RunEventsUntil([&] { return first.hookEnded > 0; }, 300000));
    again.Cancel();
    later = 0;
    EXPECT_FALSE(again.SuggestionsComing(20));
    EXPECT_FALSE(again.SuggestionsComing(40));
    bool ticked = false;
    QTimer::singleShot(200, [&] { ticked = true; });
    ASSERT_TRUE(RunEventsUntil([&] { return ticked; }));
    EXPECT_EQ(later, 0);
    ASSERT_NE(again.Finder(), nullptr);
    EXPECT_TRUE(again.SuggestionsKnown(30));
}

TEST(SongAnalysis, FailureIsReportedWithoutLevelsOrAFinder)
{
    fixtures::ScratchDir dir;
    const std::string path = dir.file("notes.wav");
    fixtures::WriteFile(path, "this is not audio at all\n");
    SongAnalysis analysis(path, kColumnsPerSecond, 30);
    Delivered delivered(analysis);
    ASSERT_TRUE(RunEventsUntil([&] { return delivered.BothEnded(); }));
    EXPECT_EQ(delivered.levelsOutcome, SongAnalysis::Outcome::Failed);
    EXPECT_EQ(delivered.hookOutcome, SongAnalysis::Outcome::Failed);
    EXPECT_TRUE(delivered.levels.empty());
    EXPECT_EQ(analysis.Finder(), nullptr);
    EXPECT_TRUE(analysis.SuggestionsFor(30).empty());
}

TEST(SongAnalysis, CancelStopsBothThreadsAndDeliversNothingMore)
{
    fixtures::ScratchDir dir;
    // Ten minutes, so that the analysis is still running when it is cancelled.
    const std::string path = dir.file("long.flac");
    ASSERT_TRUE(fixtures::MakeTone(path, 600, 44100, 2));
    SongAnalysis analysis(path, kColumnsPerSecond, 30);
    Delivered delivered(analysis);
    analysis.Cancel();
    EXPECT_TRUE(analysis.LevelsFinished());
    EXPECT_TRUE(analysis.HookFinished());
    EXPECT_EQ(analysis.LevelsOutcome(), SongAnalysis::Outcome::Cancelled);
    EXPECT_EQ(analysis.HookOutcome(), SongAnalysis::Outcome::Cancelled);
    // Whatever the threads had put aside stays with them.
    bool ticked = false;
    QTimer::singleShot(200, [&] { ticked = true; });
    ASSERT_TRUE(RunEventsUntil([&] { return ticked; }));
    EXPECT_TRUE(delivered.levels.empty());
    EXPECT_EQ(delivered.levelsEnded + delivered.hookEnded, 0);
    EXPECT_EQ(analysis.Finder(), nullptr);
    // Destroying a running analysis breaks it off too, also once its levels are coming.
    auto running = std::make_unique<SongAnalysis>(path, kColumnsPerSecond, 30);
    Delivered some(*running);
    ASSERT_TRUE(RunEventsUntil([&] { return !some.levels.empty(); }));
    running.reset();
}
