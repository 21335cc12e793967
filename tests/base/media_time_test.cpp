// The time of a song to the millisecond: its texts as the labels and the tool's command
// line write them, what a user may type, and samples.
#include "base/MediaTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(MediaTimeTest, WholeSecondsKeepTheDescribedTextAndOthersShowMilliseconds)
{
    const struct {
        std::int64_t milliseconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},          {20000, "00:00:20"},         {3723000, "01:02:03"},
        {360000000, "100:00:00"}, {-1000, "00:00:-01"},        {83456, "00:01:23.456"},
        {30000 + 5, "00:00:30.005"}, {3599999, "00:59:59.999"}, {-700, "00:00:-00.700"},
        {-1250, "00:00:-01.250"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClockText(MediaTime{c.milliseconds}), c.text) << c.milliseconds;
    EXPECT_EQ(ClockTextWithMilliseconds(MediaTime::FromSeconds(30)), "00:00:30.000");
    // What is written reads back as the same time.
    for (const auto& c : cases)
        EXPECT_EQ(ParseClockText(c.text), MediaTime{c.milliseconds}) << c.text;
}

TEST(MediaTimeTest, ReadsWhatAUserTypes)
{
    const struct {
        const char* typed;
        std::optional<std::int64_t> milliseconds;
    } cases[] = {
        {"1:23.456", 83456},   {"00:01:23.456", 83456}, {"83.456", 83456},  {" 83.456 ", 83456},
        {"83", 83000},         {"1:23", 83000},         {"0:00:05.5", 5500}, {"2:00:00", 7200000},
        {"83.4", 83400},       {"0.001", 1},
        {"", std::nullopt},    {"abc", std::nullopt},   {"1:60", std::nullopt}, {"1:23:60", std::nullopt},
        {"-5", std::nullopt},  {"1:-5", std::nullopt},  {"1.5:00", std::nullopt}, {"83.4567", std::nullopt},
        {"83.", std::nullopt}, {"1::23", std::nullopt}, {"1:2:3:4", std::nullopt}, {"83,456", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto time = ParseTypedTime(c.typed);
        ASSERT_EQ(time.has_value(), c.milliseconds.has_value()) << c.typed;
        if (time) {
            EXPECT_EQ(time->milliseconds, *c.milliseconds) << c.typed;
        }
    }
}

TEST(MediaTimeTest, SamplesRoundToTheNearest)
{
    EXPECT_EQ(MediaTime{83456}.ToSample(44100), 3680410);   // 3 680 409.6
    EXPECT_EQ(MediaTime::FromSeconds(30).ToSample(44100), 30 * 44100);
    EXPECT_EQ(MediaTime{-5}.ToSample(44100), 0);
    EXPECT_EQ(MediaTime::FromSample(3680410, 44100), MediaTime{83456});
    EXPECT_EQ(MediaTime::FromSample(22, 44100), MediaTime{0});     // 0.499 ms
    EXPECT_EQ(MediaTime::FromSample(23, 44100), MediaTime{1});     // 0.522 ms
    EXPECT_EQ(MediaTime{83456}.WholeSeconds(), 83);
    EXPECT_TRUE(MediaTime::FromSeconds(7).IsWholeSecond());
    EXPECT_FALSE(MediaTime{7001}.IsWholeSecond());
}

// A time on a sample that a fine view shows is held to the microsecond: the command line
// writes it with six digits, reads it back, and it names the same sample again.
TEST(MediaTimeTest, SampleTimesKeepTheirSample)
{
    for (const int rate : {8000, 22050, 44100, 48000, 96000}) {
        for (const std::int64_t sample : {std::int64_t(1), std::int64_t(20) * rate + 1234, std::int64_t(36000) * rate - 1}) {
            const MediaTime time = MediaTime::AtSample(sample, rate);
            EXPECT_EQ(time.ToSample(rate), sample) << rate << " " << sample;
            const auto read = ParseClockText(ClockTextWithMilliseconds(time));
            ASSERT_TRUE(read) << ClockTextWithMilliseconds(time);
            EXPECT_EQ(*read, time);
            EXPECT_EQ(read->ToSample(rate), sample);
        }
    }
    const MediaTime clickAt8k = MediaTime::AtSample(20 * 8000 + 1234, 8000);   // 20.15425 s
    EXPECT_EQ(clickAt8k, (MediaTime{20154, 250}));
    EXPECT_EQ(ClockTextWithMilliseconds(clickAt8k), "00:00:20.154250");
    EXPECT_EQ(ClockText(clickAt8k), "00:00:20.154") << "a label shows the millisecond that holds it";
    EXPECT_FALSE(clickAt8k.IsWholeMillisecond());
    EXPECT_EQ(ClockTextWithMilliseconds(MediaTime{-1, 500}), "00:00:-00.000500");
    // Arithmetic carries across the millisecond, before and after time 0.
    EXPECT_EQ(clickAt8k - (MediaTime{20154, 500}), (MediaTime{-1, 750}));
    EXPECT_EQ((MediaTime{-1, 750}).TotalMicroseconds(), -250);
    EXPECT_EQ(clickAt8k + (MediaTime{0, 750}), MediaTime{20155});
    EXPECT_LT(MediaTime{20154}, clickAt8k);
    EXPECT_LT(clickAt8k, MediaTime{20155});
    EXPECT_EQ(ParseClockText("00:00:20.1234567"), std::nullopt);
    EXPECT_EQ(ParseTypedTime("20.1234"), std::nullopt) << "a typed time stays to the millisecond";
}

}  // namespace
