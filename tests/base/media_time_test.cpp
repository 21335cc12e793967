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

}  // namespace
