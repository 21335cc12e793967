// The notification suggestion on synthesised songs whose notes are known: on every song
// of the table (tempos, keys, with and without drums, free time, a song that starts with
// its chorus, one without repetition, music that breathes between notes) it lasts 1 to
// 5 s, begins a few milliseconds ahead of a note or drum that the song plays there, and
// either ends where the sound has decayed or fades out; it comes from the chorus where
// there is one, a short song gets all of its sound, and an asked length is kept.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/HookFinder.h"
#include "support/SongSynth.h"

using songs::Section;
using songs::SongPlan;

namespace {

constexpr int kRate = HookFinder::kSampleRate;

struct NotificationCase {
    SongPlan plan;
    bool hasChorus;         // the phrase comes from a chorus
    bool endsDecayed;       // the music falls silent between notes: no fade is needed
};

std::vector<NotificationCase> NotificationCases()
{
    const auto pop = songs::PopStructure();
    const std::vector<Section> chorusFirst = {Section::Chorus, Section::Verse,  Section::Chorus,
                                              Section::Verse,  Section::Bridge, Section::Chorus, Section::Outro};
    const std::vector<Section> unique = {Section::Unique, Section::Unique, Section::LoudUnique, Section::Unique,
                                         Section::Unique};
    SongPlan freeTime{"free_time_d", 100, 2, 1, false, pop, 0, 0, 0, 0, {}, true};
    SongPlan plucked{"plucked_drums_120", 120, 4, 2, true, pop, 0, 0, 0, 0, {}, false};
    plucked.detached = true;
    SongPlan pluckedSlow{"plucked_ballad_76", 76, 9, 0, false, pop, 0, 0, 0, 0, {}, false};
    pluckedSlow.detached = true;
    SongPlan fading{"fading_out_e", 124, 4, 1, true, pop, 0, 0, 0, 0, {}, false};
    fading.fadeOutSeconds = 20;
    return {
        {{"slow_ballad_c", 70, 0, 0, false, pop, 0, 0, 0, 0, {}, false}, true, false},
        {{"mid_d_drums", 92, 2, 1, true, pop, 0, 0, 0, 0, {}, false}, true, false},
        {{"a_dance", 128, 9, 2, true, pop, 0, 0, 0, 0, {}, false}, true, false},
        {{"fast_g", 160, 7, 2, true, pop, 0, 0, 0, 0, {}, false}, true, false},
        {{"chorus_first_bb", 100, 10, 1, true, chorusFirst, 0, 0, 0, 0, {}, false}, true, false},
        {{"silence_around_eb", 120, 3, 0, true, pop, 0, 4, 6, 0, {}, false}, true, false},
        {freeTime, true, false},
        {plucked, true, true},
        {pluckedSlow, true, true},
        {fading, true, false},
        {{"no_repetition", 120, 2, 1, true, unique, 12, 0, 0, 0, {}, false}, false, false},
    };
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

bool WithinSectionOf(const songs::Song& song, Section kind, double from, double to)
{
    for (std::size_t i = 0; i < song.sections.size(); ++i)
        if (song.sections[i] == kind && from >= song.starts[i] - 0.03 && to <= song.ends[i] + 0.03)
            return true;
    return false;
}

class NotificationOfSong : public ::testing::TestWithParam<NotificationCase> {};

}  // namespace

TEST_P(NotificationOfSong, IsAShortPhraseFromAnAttackToADecayOrAFade)
{
    const NotificationCase& c = GetParam();
    const songs::Song song = songs::Synthesise(c.plan, kRate);
    const HookFinder finder(song.samples, kRate);
    const auto notification = finder.SuggestNotification();
    ASSERT_TRUE(notification.has_value());
    const double begin = notification->begin, end = notification->end;
    SCOPED_TRACE(std::to_string(begin) + " - " + std::to_string(end) + ", fade " +
                 std::to_string(notification->fadeOut));
    // 1 to 5 s, on whole milliseconds.
    EXPECT_GE(end - begin, 1.0 - 1e-9);
    EXPECT_LE(end - begin, 5.0 + 1e-9);
    EXPECT_DOUBLE_EQ(begin * 1000, std::round(begin * 1000));
    EXPECT_DOUBLE_EQ(end * 1000, std::round(end * 1000));
    // Just ahead of something the song strikes there, never after its start.
    const double attack = song.NearestAttack(begin);
    EXPECT_LE(begin, attack + 0.004) << "the attack at " << attack;
    EXPECT_GE(begin, attack - 0.025) << "the attack at " << attack;
    // It ends where the sound has decayed, well below the phrase, or it fades out.
    const double phraseDb = LevelDb(song, begin, end - 0.05);
    const double endDb = LevelDb(song, end - 0.05, end);
    if (notification->fadeOut == 0) {
        EXPECT_LE(endDb, phraseDb - 12) << "the phrase at " << phraseDb << " dB";
    } else {
        EXPECT_GE(notification->fadeOut, 0.15);
        EXPECT_LE(notification->fadeOut, 0.3);
    }
    if (c.endsDecayed) {
        EXPECT_EQ(notification->fadeOut, 0) << "the end at " << endDb << " dB, the phrase at " << phraseDb << " dB";
    }
    // Within the music, and from the chorus where the song has one.
    EXPECT_GE(begin, song.starts.front() - 0.03);
    EXPECT_LE(end, song.fadeStart + 0.03);
    if (c.hasChorus) {
        EXPECT_EQ(notification->reason, HookFinder::Reason::Chorus);
        EXPECT_GE(notification->heard, 3);
        EXPECT_TRUE(WithinSectionOf(song, Section::Chorus, begin, end));
    } else {
        EXPECT_EQ(notification->reason, HookFinder::Reason::Loudest);
        EXPECT_TRUE(WithinSectionOf(song, Section::LoudUnique, begin, end));
    }
}

INSTANTIATE_TEST_SUITE_P(Songs, NotificationOfSong, ::testing::ValuesIn(NotificationCases()),
                         [](const auto& info) { return info.param.plan.name; });

TEST(Notification, AShortSongGetsAllOfItsSoundAndSilenceNone)
{
    SongPlan plan{"short", 120, 0, 1, true, {Section::Chorus}, 1, 0.5, 0.7, 0, {}, false};
    const songs::Song song = songs::Synthesise(plan, kRate);   // 2 s of music
    const auto notification = HookFinder(song.samples, kRate).SuggestNotification();
    ASSERT_TRUE(notification.has_value());
    EXPECT_NEAR(notification->begin, 0.5, 0.01);
    EXPECT_NEAR(notification->end, 2.5, 0.05);
    EXPECT_LE(notification->end, song.Duration());

    const std::vector<float> silence(std::size_t(kRate) * 20, 0.0f);
    EXPECT_FALSE(HookFinder(silence, kRate).SuggestNotification().has_value());
}

TEST(Notification, AnAskedLengthIsKeptFromTheSameAttack)
{
    const songs::Song song =
        songs::Synthesise({"asked", 116, 5, 2, true, songs::PopStructure(), 0, 0, 0, 0, {}, false}, kRate);
    const HookFinder finder(song.samples, kRate);
    const auto own = finder.SuggestNotification();
    ASSERT_TRUE(own.has_value());
    for (const double asked : {1.0, 2.75, 5.0}) {
        SCOPED_TRACE(asked);
        const auto notification = finder.SuggestNotification(asked);
        ASSERT_TRUE(notification.has_value());
        EXPECT_NEAR(notification->end - notification->begin, asked, 1e-9);
        // The same phrase: only its end moves (and the begin as far as the zero crossings
        // of the new end ask).
        EXPECT_NEAR(notification->begin, own->begin, 0.008);
        EXPECT_EQ(notification->heard, own->heard);
    }
}
