// Typed times and nudges on the selection: what is taken, what is refused and why, and
// that the markers stay within the song and in order.
#include <gtest/gtest.h>

#include "strip/SelectionEdits.h"

namespace {

// MediaTime counts milliseconds here, as the refusals show: 20000 reads back as 00:00:20 and the
// song's 192345 as 00:03:12.345.
constexpr MediaTime kSong{192345};   // 00:03:12.345
constexpr SelectionTimes kSelection{MediaTime{20000}, MediaTime{50000}};

// One typed entry: the field it goes into, the text as typed, the times it should give (empty when
// refused) and the exact refusal text, empty when taken.
struct TypedCase {
    SelectionField field;
    const char* typed;
    std::optional<SelectionTimes> expected;
    const char* refusal;
};

// Each case starts from the same 20 s to 50 s selection, so only the typed marker moves.
TEST(SelectionEditsTest, TypedTimesMoveOneMarkerOrAreRefusedWithAReason)
{
    // Worked bounds: a begin of "50" equals the end and is taken, while an end of 3:12.346 is one
    // millisecond past the song. A length of 3:00 from 20 s is refused because 192.345 − 20 =
    // 172.345 s, that is 00:02:52.345, remain.
    const TypedCase cases[] = {
        {SelectionField::Begin, "1:23.456", std::nullopt, "The begin cannot lie after the end (00:00:50)."},
        {SelectionField::Begin, "00:00:12.5", SelectionTimes{MediaTime{12500}, MediaTime{50000}}, ""},
        {SelectionField::Begin, "50", SelectionTimes{MediaTime{50000}, MediaTime{50000}}, ""},
        {SelectionField::End, "83.456", SelectionTimes{MediaTime{20000}, MediaTime{83456}}, ""},
        {SelectionField::End, "19.999", std::nullopt, "The end cannot lie before the begin (00:00:20)."},
        {SelectionField::End, "3:12.346", std::nullopt, "The song is only 00:03:12.345 long."},
        {SelectionField::End, "3:12.345", SelectionTimes{MediaTime{20000}, kSong}, ""},
        {SelectionField::Begin, "4:00", std::nullopt, "The song is only 00:03:12.345 long."},
        {SelectionField::Length, "30.25", SelectionTimes{MediaTime{20000}, MediaTime{50250}}, ""},
        {SelectionField::Length, "0", SelectionTimes{MediaTime{20000}, MediaTime{20000}}, ""},
        {SelectionField::Length, "3:00", std::nullopt, "From 00:00:20 the song has only 00:02:52.345 left."},
        {SelectionField::Begin, "abc", std::nullopt,
         "\"abc\" is not a time: type it as 83.456, 1:23.456 or 00:01:23.456."},
        {SelectionField::Length, "-5", std::nullopt,
         "\"-5\" is not a time: type it as 83.456, 1:23.456 or 00:01:23.456."},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const TypedTimeOutcome outcome = WithTypedTime(kSelection, c.field, c.typed, kSong);
        // Checked first and fatally, so the lines below never read times that are absent.
        ASSERT_EQ(outcome.times.has_value(), c.expected.has_value()) << outcome.refusal;
        if (c.expected) {
            EXPECT_EQ(outcome.times->begin, c.expected->begin);
            EXPECT_EQ(outcome.times->end, c.expected->end);
        }
        // Taken times must come with an empty refusal, and refused ones with the whole message.
        EXPECT_EQ(outcome.refusal, c.refusal);
    }
}

// Nudges never refuse: a step past a limit stops on it, so the begin goes from 50 down 100 to 0,
// from 49950 up 100 to the end's 50000, and the end from 192300 up 100 to the song's 192345.
TEST(SelectionEditsTest, NudgesStayWithinTheSongAndInOrder)
{
    const struct {
        SelectionField marker;
        std::int64_t step;
        SelectionTimes from;
        SelectionTimes expected;
    } cases[] = {
        {SelectionField::Begin, 10, kSelection, {MediaTime{20010}, MediaTime{50000}}},
        {SelectionField::Begin, -100, kSelection, {MediaTime{19900}, MediaTime{50000}}},
        {SelectionField::End, -10, kSelection, {MediaTime{20000}, MediaTime{49990}}},
        {SelectionField::Begin, -100, {MediaTime{50}, MediaTime{50000}}, {MediaTime{0}, MediaTime{50000}}},
        {SelectionField::Begin, 100, {MediaTime{49950}, MediaTime{50000}}, {MediaTime{50000}, MediaTime{50000}}},
        {SelectionField::End, -100, {MediaTime{49950}, MediaTime{50000}}, {MediaTime{49950}, MediaTime{49950}}},
        {SelectionField::End, 100, {MediaTime{20000}, MediaTime{192300}}, {MediaTime{20000}, kSong}},
    };
    for (const auto& c : cases) {
        // The step is passed as a MediaTime, so it is a signed count of milliseconds.
        const SelectionTimes nudged = Nudged(c.from, c.marker, MediaTime{c.step}, kSong);
        EXPECT_EQ(nudged.begin, c.expected.begin) << c.step;
        EXPECT_EQ(nudged.end, c.expected.end) << c.step;
    }
}

}  // namespace

#include <cmath>
#include <vector>

#include "strip/CutPoint.h"

namespace {

// A 100 Hz sine at 44100 Hz from 1 s on: it crosses zero every 5 ms, at 1.000 s, 1.005 s ...
TEST(CutPointTest, SettlesOnTheMillisecondNearestTheNearestCrossing)
{
    const int rate = 44100;
    // 4410 samples; their first is the sample at 1 s.
    std::vector<float> mono(size_t(rate / 10));   // 100 ms
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = float(0.8 * std::sin(2 * M_PI * 100 * double(i) / rate + 0.3));   // shifted: crossings off the ms
    const MediaTime start = MediaTime::FromSeconds(1);
    const struct {
        int64_t wanted;
    } cases[] = {{1010}, {1012}, {1040}, {1093}};
    for (const auto& c : cases) {
        // Every wanted time lies inside the 1000 to 1100 ms span the samples cover.
        const MediaTime cut = QuietCutPoint(mono, rate, start.ToSample(rate), MediaTime{c.wanted});
        // The cut as an index into mono; the two assertions keep the level lookups below inside
        // the vector.
        const int64_t at = cut.ToSample(rate) - start.ToSample(rate);
        ASSERT_GE(at, 0);
        ASSERT_LT(at, int64_t(mono.size()));
        // Near the wanted time, on a whole millisecond at a crossing (at most half a
        // millisecond's turn of the sine from zero), quieter than the ones beside it.
        EXPECT_LE(std::llabs(cut.milliseconds - c.wanted), 6) << c.wanted;
        const auto level = [&](int64_t ms) {
            return std::fabs(mono[size_t(MediaTime{ms}.ToSample(rate) - start.ToSample(rate))]);
        };
        // Half a millisecond of a 100 Hz sine is 0.1π radians, so a sample that near a crossing is
        // below 0.8 · sin(0.1π) ≈ 0.247.
        EXPECT_LT(level(cut.milliseconds), 0.8 * std::sin(M_PI * 100 * 0.001)) << c.wanted;
        // Together with the next check, this makes the chosen millisecond a local minimum of the
        // level.
        EXPECT_LE(level(cut.milliseconds), level(cut.milliseconds - 1)) << c.wanted;
        EXPECT_LE(level(cut.milliseconds), level(cut.milliseconds + 1)) << c.wanted;
    }
    // No crossing in the span (a constant): the wanted time stays.
    EXPECT_EQ(QuietCutPoint(std::vector<float>(4410, 0.5f), rate, start.ToSample(rate), MediaTime{1020}), MediaTime{1020});
}

}  // namespace
