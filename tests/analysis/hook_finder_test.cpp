// The hook of synthesised songs whose structure and tempo are known: the first suggestion
// begins on the bar line that starts a chorus on every song of the table (tempos, keys,
// timbres, with and without drums, a song that starts with its chorus, silence around the
// music) and lasts the whole number of bars nearest the asked length; further suggestions
// are other places, and a song without repetition gets its loudest part. No suggestion
// ends in a fade-out, a chorus that returns quietly at the end comes after the loud ones,
// music in free time claims no beat, and both ends of a cut lie at zero crossings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/HookFinder.h"
#include "support/SongSynth.h"

using songs::Section;
using songs::SongPlan;

namespace {

constexpr int kRate = HookFinder::kSampleRate;

double DistanceToNearest(double t, const std::vector<double>& starts)
{
    double best = 1e9;
    for (double s : starts)
        best = std::min(best, std::fabs(t - s));
    return best;
}

std::vector<SongPlan> ChorusSongs()
{
    const auto pop = songs::PopStructure();
    const std::vector<Section> chorusFirst = {Section::Chorus, Section::Verse,  Section::Chorus,
                                              Section::Verse,  Section::Bridge, Section::Chorus, Section::Outro};
    return {
        {"slow_ballad_c", 70, 0, 0, false, pop, 0, 0, 0, 0, {}, false},
        {"mid_d_drums", 92, 2, 1, true, pop, 0, 0, 0, 0, {}, false},
        {"f_bright_drums", 110, 5, 3, true, pop, 0, 0, 0, 0, {}, false},
        {"a_dance", 128, 9, 2, true, pop, 0, 0, 0, 0, {}, false},
        {"e_no_drums", 140, 4, 1, false, pop, 0, 0, 0, 0, {}, false},
        {"fast_g", 160, 7, 2, true, pop, 0, 0, 0, 0, {}, false},
        {"chorus_first_bb", 100, 10, 1, true, chorusFirst, 0, 0, 0, 0, {}, false},
        {"silence_around_eb", 120, 3, 0, true, pop, 0, 4, 6, 0, {}, false},
    };
}

class HookOfSong : public ::testing::TestWithParam<SongPlan> {};

// Whether `bars` is the whole number of bars nearest `length` seconds that lasts no more
// than 40 s (of two as near, either).
bool BarsNearest(int bars, double bar, double length)
{
    const double most = std::min(length + bar / 2, HookFinder::kLongestRingtone);
    return bars * bar <= most + 0.02 && (bars + 1) * bar > most - 0.02;
}

// The mean square of the samples of [from, to) seconds, in dB.
double LevelDb(const songs::Song& song, double from, double to)
{
    double sum = 0;
    const auto first = std::size_t(std::max(0.0, from) * song.rate), end = std::size_t(to * song.rate);
    for (std::size_t i = first; i < end && i < song.samples.size(); ++i)
        sum += double(song.samples[i]) * song.samples[i];
    return 10 * std::log10(sum / double(std::max<std::size_t>(1, end - first)) + 1e-12);
}

// How far from zero the sample at a whole millisecond lies, against the music's RMS level
// over the second around it (a sample taken anywhere lies about 0.7 of it from zero).
double StepAgainstLevel(const songs::Song& song, double seconds)
{
    const auto at = std::size_t((std::llround(seconds * 1000) * song.rate + 500) / 1000);
    const double rms = std::pow(10.0, LevelDb(song, seconds - 0.5, seconds + 0.5) / 20);
    return at < song.samples.size() ? std::fabs(song.samples[at]) / rms : 0.0;
}

}  // namespace

TEST_P(HookOfSong, FirstSuggestionBeginsAtAChorus)
{
    const songs::Song song = songs::Synthesise(GetParam(), kRate);
    const HookFinder finder(song.samples, kRate);
    const auto suggestions = finder.Suggestions(30);
    ASSERT_FALSE(suggestions.empty());
    const auto& first = suggestions.front();
    const std::vector<double> choruses = song.StartsOf(Section::Chorus);
    // On the chorus's first bar line, a few milliseconds ahead of its attack.
    EXPECT_LE(DistanceToNearest(first.begin, choruses), 0.015) << "begins at " << first.begin;
    EXPECT_EQ(first.reason, HookFinder::Reason::Chorus);
    EXPECT_EQ(first.heard, 3);
    ASSERT_EQ(first.timing, HookFinder::Timing::Bars);
    EXPECT_NEAR(first.bpm, GetParam().bpm, 0.005 * GetParam().bpm);
    EXPECT_TRUE(BarsNearest(first.bars, song.bar, 30)) << first.bars << " bars";
    EXPECT_NEAR(first.end - first.begin, first.bars * song.bar, 0.015);
    // Exact: whole milliseconds, so that what the window places is what was suggested.
    EXPECT_DOUBLE_EQ(first.begin * 1000, std::round(first.begin * 1000));
    EXPECT_DOUBLE_EQ(first.end * 1000, std::round(first.end * 1000));
    // Not the song's opening when the chorus comes back later.
    EXPECT_GE(first.begin, 0.1 * song.Duration());
    // Never silence: the music's own span.
    EXPECT_GE(first.begin, song.starts.front() - 0.05);
    EXPECT_LE(first.end, song.ends.back() + 0.05);
    // Cycling offers other places.
    ASSERT_GE(suggestions.size(), 2u);
    for (std::size_t i = 1; i < suggestions.size(); ++i)
        EXPECT_GT(std::fabs(suggestions[i].begin - first.begin), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Songs, HookOfSong, ::testing::ValuesIn(ChorusSongs()),
                         [](const auto& info) { return info.param.name; });

TEST(HookFinder, SongWithoutRepetitionGetsItsLoudestPart)
{
    SongPlan plan{"unique", 120, 2, 1, true, {}, 0, 0, 0, 0, {}, false};
    plan.sections = {Section::Unique, Section::Unique, Section::Unique, Section::LoudUnique,
                     Section::Unique, Section::Unique, Section::Unique};
    plan.bars = 17;   // 34 s a section at 120 BPM: a 30 s window fits the loud one
    const songs::Song song = songs::Synthesise(plan, kRate);
    const HookFinder finder(song.samples, kRate);
    const auto suggestions = finder.Suggestions(30);
    ASSERT_FALSE(suggestions.empty());
    const auto& first = suggestions.front();
    EXPECT_EQ(first.reason, HookFinder::Reason::Loudest);
    EXPECT_GE(first.begin, song.starts[3] - 1.0);
    EXPECT_LE(first.end, song.ends[3] + 1.0);
}

TEST(HookFinder, LengthFollowsTheRequestAndShortSongsGetAllTheirSound)
{
    const songs::Song song = songs::Synthesise(ChorusSongs()[3], kRate);
    const HookFinder finder(song.samples, kRate);
    for (double length : {20.0, 40.0}) {
        const auto s = finder.Suggestions(length);
        ASSERT_FALSE(s.empty());
        ASSERT_EQ(s.front().timing, HookFinder::Timing::Bars);
        EXPECT_NEAR(s.front().end - s.front().begin, s.front().bars * song.bar, 0.015);
        EXPECT_TRUE(BarsNearest(s.front().bars, song.bar, length)) << s.front().bars << " bars";
    }
    // Twelve seconds of music between two seconds of silence on each side.
    std::vector<float> shortSong(std::size_t(16 * kRate), 0.0f);
    for (std::size_t i = 2 * kRate; i < std::size_t(14 * kRate); ++i)
        shortSong[i] = 0.5f * float(std::sin(2 * 3.14159265 * 440 * double(i) / kRate));
    const auto whole = HookFinder(shortSong, kRate).Suggestions(30);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole.front().timing, HookFinder::Timing::WholeSong);
    EXPECT_NEAR(whole.front().begin, 2.0, 0.02);
    EXPECT_NEAR(whole.front().end, 14.0, 0.02);
}

TEST(HookFinder, SilenceAndNothingGiveNoSuggestion)
{
    EXPECT_TRUE(HookFinder({}, kRate).Suggestions(30).empty());
    EXPECT_TRUE(HookFinder(std::vector<float>(std::size_t(60 * kRate), 0.0f), kRate).Suggestions(30).empty());
}

TEST(HookFinder, CancelledAnalysisFindsNothing)
{
    const songs::Song song = songs::Synthesise(ChorusSongs()[1], kRate);
    std::atomic<bool> cancel{true};
    EXPECT_TRUE(HookFinder(song.samples, kRate, &cancel).Suggestions(30).empty());
}

TEST(HookFinder, SteadyToneHasNoChorus)
{
    // A minute of one tone: every block is like every other, which is no repetition of a
    // part; rounding noise in its features must not make one.
    std::vector<float> tone(std::size_t(60 * kRate));
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * float(std::sin(2 * 3.14159265 * 440 * double(i) / kRate));
    const auto suggestions = HookFinder(tone, kRate).Suggestions(30);
    ASSERT_FALSE(suggestions.empty());
    EXPECT_EQ(suggestions.front().reason, HookFinder::Reason::Loudest);
}

namespace {

// Quiet noise with a struck note (a decaying 440 Hz tone) at 2.000 s and 5.500 s: a marker
// dragged near a note settles just ahead of its attack; away from them, nothing is near.
TEST(HookFinderAttacks, AClearAttackNearATimeIsFoundAndNoneElsewhere)
{
    std::vector<float> samples(std::size_t(8 * kRate));
    unsigned noise = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        noise = noise * 1103515245u + 12345u;
        samples[i] = 0.01f * (float((noise >> 16) & 0x7fff) / 32768.0f - 0.5f);
    }
    for (double strike : {2.0, 5.5}) {
        const auto first = std::size_t(strike * kRate);
        for (std::size_t i = 0; i < std::size_t(kRate) / 2; ++i)
            samples[first + i] += float(0.6 * std::exp(-6.0 * i / kRate) * std::sin(2 * M_PI * 440 * double(i) / kRate));
    }
    const HookFinder finder(samples, kRate);
    const auto near2 = finder.AttackNear(2.1, 0.3);
    ASSERT_TRUE(near2);
    EXPECT_NEAR(*near2, 2.0, 0.015);
    EXPECT_LE(*near2, 2.0) << "ahead of the attack, so that it is heard whole";
    const auto near5 = finder.AttackNear(5.4, 0.2);
    ASSERT_TRUE(near5);
    EXPECT_NEAR(*near5, 5.5, 0.015);
    EXPECT_FALSE(finder.AttackNear(3.7, 0.3));
    EXPECT_FALSE(finder.AttackNear(2.6, 0.2)) << "the attack lies further away than asked";
}

}  // namespace

namespace {

struct BeatCase {
    const char* name;
    double bpm;
    double length;
};

class SteadyBeat : public ::testing::TestWithParam<BeatCase> {};

}  // namespace

// Every suggestion of a song with a steady beat begins on one of its bar lines and lasts
// the whole number of bars nearest the asked length, never over 40 s; its ends lie at
// zero crossings of the wave, so that the cut does not click.
TEST_P(SteadyBeat, SuggestionsBeginOnABarLineAndLastWholeBars)
{
    const BeatCase c = GetParam();
    SongPlan plan{c.name, c.bpm, 7, 2, true, songs::PopStructure(), 0, 0, 0, 0, {}, false};
    const songs::Song song = songs::Synthesise(plan, kRate);
    const auto suggestions = HookFinder(song.samples, kRate).Suggestions(c.length);
    ASSERT_GE(suggestions.size(), 2u);
    const std::vector<double> downbeats = song.Downbeats();
    std::vector<double> steps;
    for (const auto& s : suggestions) {
        SCOPED_TRACE(testing::Message() << "suggestion at " << s.begin << " - " << s.end);
        ASSERT_EQ(s.timing, HookFinder::Timing::Bars);
        EXPECT_NEAR(s.bpm, c.bpm, 0.005 * c.bpm);
        EXPECT_LE(DistanceToNearest(s.begin, downbeats), 0.015);
        EXPECT_TRUE(BarsNearest(s.bars, song.bar, c.length)) << s.bars << " bars";
        EXPECT_NEAR(s.end - s.begin, s.bars * song.bar, 0.015);
        EXPECT_LE(s.end - s.begin, HookFinder::kLongestRingtone);
        EXPECT_LE(StepAgainstLevel(song, s.begin), 0.3);
        EXPECT_LE(StepAgainstLevel(song, s.end), 0.3);
        steps.push_back(StepAgainstLevel(song, s.begin));
        steps.push_back(StepAgainstLevel(song, s.end));
    }
    // Most ends lie much closer to zero than that.
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() / 2), steps.end());
    EXPECT_LE(steps[steps.size() / 2], 0.05);
}

INSTANTIATE_TEST_SUITE_P(Songs, SteadyBeat,
                         ::testing::Values(BeatCase{"bpm96_20s", 96, 20}, BeatCase{"bpm96_40s", 96, 40},
                                           BeatCase{"bpm123_30s", 123, 30}, BeatCase{"bpm123_40s", 123, 40},
                                           BeatCase{"bpm150_20s", 150, 20}, BeatCase{"bpm150_30s", 150, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// A song whose last chorus fades out over 20 s: no suggestion of any length ends in the
// fade, and both ends of each lie where the music plays at full strength.
TEST(HookFinderStrength, NoSuggestionEndsInAFadeOut)
{
    SongPlan plan{"fading", 120, 5, 1, true, songs::PopStructure(), 0, 0, 0, 0, {}, false};
    plan.sections.back() = Section::Chorus;
    plan.fadeOutSeconds = 20;
    const songs::Song song = songs::Synthesise(plan, kRate);
    std::vector<double> levels;
    for (double at = 0; at + 0.5 <= song.Duration(); at += 0.5)
        levels.push_back(LevelDb(song, at, at + 0.5));
    std::nth_element(levels.begin(), levels.begin() + long(levels.size() / 2), levels.end());
    const double median = levels[levels.size() / 2];
    const HookFinder finder(song.samples, kRate);
    for (double length : {20.0, 30.0, 40.0}) {
        const auto suggestions = finder.Suggestions(length);
        ASSERT_FALSE(suggestions.empty());
        for (const auto& s : suggestions) {
            SCOPED_TRACE(testing::Message() << length << " s: " << s.begin << " - " << s.end);
            EXPECT_LE(s.end, song.fadeStart + 1.0);
            EXPECT_GE(LevelDb(song, s.begin, s.begin + 1), median - 12);
            EXPECT_GE(LevelDb(song, s.end - 1, s.end), median - 12);
        }
    }
}

// The chorus comes back a last time at a third of its loudness: the first suggestions are
// the loud choruses, the quiet return only after them.
TEST(HookFinderStrength, QuietReturnOfTheChorusComesAfterTheLoudOnes)
{
    SongPlan plan{"quiet_return", 116, 9, 2, true, songs::PopStructure(), 0, 0, 0, 0, {}, false};
    plan.sectionGains = {1, 1, 1, 1, 1, 1, 0.3, 1};
    const songs::Song song = songs::Synthesise(plan, kRate);
    const std::vector<double> choruses = song.StartsOf(Section::Chorus);
    const std::vector<double> loud(choruses.begin(), choruses.end() - 1);
    const auto suggestions = HookFinder(song.samples, kRate).Suggestions(30);
    ASSERT_GE(suggestions.size(), 2u);
    EXPECT_LE(DistanceToNearest(suggestions[0].begin, loud), 0.015) << suggestions[0].begin;
    EXPECT_LE(DistanceToNearest(suggestions[1].begin, loud), 0.015) << suggestions[1].begin;
    EXPECT_EQ(suggestions[0].reason, HookFinder::Reason::Chorus);
}

// The same song in free time (notes and chords at uneven times, no drums): no beat is
// claimed, the asked length stays exact, and the start lies at a chorus as before.
TEST(HookFinderStrength, FreeTimeClaimsNoBeat)
{
    SongPlan plan{"free_time", 100, 2, 1, false, songs::PopStructure(), 0, 0, 0, 0, {}, false};
    plan.freeTime = true;
    const songs::Song song = songs::Synthesise(plan, kRate);
    const auto suggestions = HookFinder(song.samples, kRate).Suggestions(30);
    ASSERT_FALSE(suggestions.empty());
    for (const auto& s : suggestions) {
        EXPECT_EQ(s.timing, HookFinder::Timing::FreeTime) << s.begin << " at " << s.bpm << " BPM";
        EXPECT_EQ(s.bars, 0);
        EXPECT_EQ(std::llround(s.end * 1000) - std::llround(s.begin * 1000), 30000);
    }
    // The repetition is found on the block grid and the start snapped to an onset after it.
    EXPECT_LE(DistanceToNearest(suggestions[0].begin, song.StartsOf(Section::Chorus)), 3.0) << suggestions[0].begin;
    EXPECT_EQ(suggestions[0].reason, HookFinder::Reason::Chorus);
}

TEST(SongFeatures, TheSameWhateverPiecesTheSamplesArriveIn)
{
    // A song decoded on one thread hands its samples over in pieces of any size; the
    // features found while it arrives are those of the whole song, and so is its hook.
    const songs::SongPlan plan{"pieces", 120, 2, 1, true, songs::PopStructure(), 0, 0, 0, 0, {}, false};
    const songs::Song song = songs::Synthesise(plan, HookFinder::kSampleRate);
    SongFeatures whole(HookFinder::kSampleRate);
    whole.Add(song.samples.data(), song.samples.size());
    whole.Finish();
    for (std::size_t piece : {std::size_t(1), std::size_t(511), std::size_t(4096), std::size_t(100003)}) {
        SongFeatures pieces(HookFinder::kSampleRate);
        // The single-sample run covers the first minute only: it is slow, and the song's
        // start is where the frames first complete.
        const std::size_t end = piece == 1 ? std::size_t(60 * HookFinder::kSampleRate) : song.samples.size();
        for (std::size_t at = 0; at < end; at += piece)
            pieces.Add(song.samples.data() + at, std::min(piece, end - at));
        if (end < song.samples.size()) {
            pieces.Add(song.samples.data() + end, song.samples.size() - end);
        }
        pieces.Finish();
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        EXPECT_EQ(pieces.SampleCount(), whole.SampleCount());
        EXPECT_EQ(pieces.MillisecondLevels(), whole.MillisecondLevels());
        EXPECT_EQ(pieces.Frames().Chroma(), whole.Frames().Chroma());
        EXPECT_EQ(pieces.Frames().Power(), whole.Frames().Power());
        EXPECT_EQ(pieces.Frames().Bands(), whole.Frames().Bands());
        EXPECT_EQ(pieces.Frames().Flux(), whole.Frames().Flux());
        EXPECT_EQ(pieces.Frames().FineEnergy(), whole.Frames().FineEnergy());
        EXPECT_EQ(pieces.Onsets().Strength(), whole.Onsets().Strength());
        EXPECT_EQ(pieces.Onsets().Low(), whole.Onsets().Low());
        EXPECT_EQ(pieces.Onsets().Chroma(), whole.Onsets().Chroma());
    }
    const auto fromPieces = HookFinder(std::move(whole)).Suggestions(30);
    const auto direct = HookFinder(song.samples, HookFinder::kSampleRate).Suggestions(30);
    ASSERT_EQ(fromPieces.size(), direct.size());
    for (std::size_t i = 0; i < direct.size(); ++i) {
        EXPECT_EQ(fromPieces[i].begin, direct[i].begin);
        EXPECT_EQ(fromPieces[i].end, direct[i].end);
    }
}

TEST(SongFeatures, HoldTheFeaturesOfALongSongNotItsSamples)
{
    // 25 minutes of a pulsing chord, handed over in pieces as the decoding does: the
    // samples are let go of once read; past 20 minutes the frames, onsets and millisecond
    // levels go too, and what stays is the song's outline, a tiny share of its samples'
    // bytes, in the features and in the finder that takes them over. The finder places
    // its suggestions on spans made again (as a file's are decoded again).
    constexpr std::size_t kSeconds = 25 * 60;
    constexpr std::size_t kPiece = 4096;
    const std::size_t total = kSeconds * std::size_t(kRate);
    auto sample = [](std::size_t i) {
        const double t = double(i) / kRate;
        const double pulse = 0.5 + 0.5 * std::cos(2 * M_PI * 2 * t);
        return float(0.2 * pulse * (std::sin(2 * M_PI * 220 * t) + std::sin(2 * M_PI * 277 * t)));
    };
    SongFeatures features(kRate);
    std::vector<float> piece(kPiece);
    std::size_t mostHeld = 0, mostRetained = 0;
    for (std::size_t at = 0; at < total; at += kPiece) {
        const std::size_t count = std::min(kPiece, total - at);
        for (std::size_t i = 0; i < count; ++i)
            piece[i] = sample(at + i);
        features.Add(piece.data(), count);
        mostHeld = std::max(mostHeld, features.HeldSampleBytes());
        mostRetained = std::max(mostRetained, features.RetainedBytes());
    }
    features.Finish();
    EXPECT_EQ(features.SampleCount(), total);
    EXPECT_FALSE(features.HasDetail());
    EXPECT_TRUE(features.MillisecondLevels().empty());
    // A piece and a frame's samples, whatever the song's length.
    EXPECT_LE(mostHeld, 4 * (kPiece + HookFrames::kFrame) * sizeof(float));
    EXPECT_EQ(features.HeldSampleBytes(), 0u);
    // At most the detail of 20 minutes while it runs (about a third of their samples, with
    // the room its vectors grew into), then an outline of about 90 bytes a half second.
    const double detailBytes = SongFeatures::kDetailSeconds * kRate * sizeof(float);
    EXPECT_LE(double(mostRetained), detailBytes / 2);
    EXPECT_LE(features.RetainedBytes(), std::size_t(kSeconds * 2 * 100));
    int spans = 0;
    const HookFinder finder(std::move(features), nullptr, [&](double from, double to, int rate) {
        ++spans;
        EXPECT_EQ(rate, kRate);
        EXPECT_LE(to - from, 120);
        std::vector<float> span;
        for (auto i = std::size_t(std::llround(from * kRate)); i < std::size_t(to * kRate) && i < total; ++i)
            span.push_back(sample(i));
        return span;
    });
    EXPECT_EQ(finder.Duration(), double(kSeconds));
    EXPECT_LE(finder.RetainedBytes(), 2 * std::size_t(kSeconds * 2 * 100));
    const auto suggestions = finder.Suggestions(30);
    ASSERT_FALSE(suggestions.empty());
    EXPECT_GT(spans, 0);
    EXPECT_NEAR(suggestions.front().end - suggestions.front().begin, 30, 1);
}

namespace {

// Songs from 120 to 160 BPM, soft and bright, with and without drums. A soft song without
// drums, whose notes fall mostly with its chords, has its beat found at half its tempo:
// its bars are then two of the music's, and the chorus must still begin on its own one.
std::vector<SongPlan> TempoSongs()
{
    std::vector<SongPlan> plans;
    for (double bpm : {120.0, 128.0, 140.0, 148.0, 150.0, 156.0, 160.0})
        for (int timbre : {0, 2})
            for (bool drums : {true, false})
                plans.push_back({"bpm" + std::to_string(int(bpm)) + "_timbre" + std::to_string(timbre) +
                                     (drums ? "_drums" : "_no_drums"),
                                 bpm, timbre * 3 % 12, timbre, drums, songs::PopStructure(), 0, 0, 0, 0, {}, false});
    return plans;
}

class ChorusDownbeat : public ::testing::TestWithParam<SongPlan> {};

}  // namespace

TEST_P(ChorusDownbeat, FirstSuggestionBeginsOnTheChorusOwnDownbeat)
{
    const songs::Song song = songs::Synthesise(GetParam(), kRate);
    const auto suggestions = HookFinder(song.samples, kRate).Suggestions(30);
    ASSERT_FALSE(suggestions.empty());
    EXPECT_EQ(suggestions.front().reason, HookFinder::Reason::Chorus);
    EXPECT_LE(DistanceToNearest(suggestions.front().begin, song.StartsOf(Section::Chorus)), 0.03)
        << "begins at " << suggestions.front().begin << ", a bar lasts " << song.bar << " s";
}

INSTANTIATE_TEST_SUITE_P(Songs, ChorusDownbeat, ::testing::ValuesIn(TempoSongs()),
                         [](const auto& info) { return info.param.name; });
