// The zoom model's arithmetic (time and pixels, limits, zooming around an anchor, the
// scaled scroll bar) and the ruler's steps and numbers at any scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "strip/StripZoom.h"
#include "base/SampleSpan.h"
#include "strip/WaveRender.h"
#include "strip/ZoomRuler.h"
#include "strip/ZoomedStrip.h"

namespace {

constexpr int kView = 370;

StripZoom ZoomOf(MediaTime length, int rate = 44100)
{
    StripZoom zoom;
    zoom.SetViewWidth(kView);
    zoom.SetSong(length, rate);
    return zoom;
}

const MediaTime kTenHours = MediaTime::FromSeconds(10 * 3600);

}  // namespace

TEST(StripZoom, TheDefaultScaleIsAColumnAPixel)
{
    StripZoom zoom = ZoomOf(MediaTime::FromSeconds(600));
    ASSERT_TRUE(zoom.IsDefault());
    zoom.SetFirstPixel(1000);
    for (int x : {0, 1, 7, 369, 500}) {
        EXPECT_EQ(zoom.TimeAt(x).milliseconds, (1000 + x) * 200) << x;
        EXPECT_EQ(zoom.XOf(zoom.TimeAt(x)), x) << x;
    }
    EXPECT_EQ(zoom.XOf(MediaTime{200 * 1000 + 199}), 0) << "a time lies in the column that holds it";
    EXPECT_EQ(zoom.XOf(MediaTime{200 * 1000 - 1}), -1);
    EXPECT_EQ(zoom.SongPixels(), 3000);
}

TEST(StripZoom, ZoomingKeepsTheTimeUnderTheAnchor)
{
    StripZoom zoom = ZoomOf(kTenHours);
    zoom.SetFirstPixel(90000);   // five hours in
    for (int anchor : {0, 123, kView - 1}) {
        SCOPED_TRACE(anchor);
        const MediaTime before = zoom.TimeAt(anchor);
        zoom.ZoomBy(3, anchor);
        EXPECT_EQ(zoom.Scale(), PixelScale::Of(25, 1));
        EXPECT_EQ(zoom.TimeAt(anchor), before);
        zoom.ZoomBy(-3, anchor);
        EXPECT_TRUE(zoom.IsDefault()) << "out again lands on the very scale";
        EXPECT_EQ(zoom.TimeAt(anchor), before);
    }
    // Deep in, a pixel is far less than a millisecond: the anchor's time stays within a pixel.
    const MediaTime anchorTime = zoom.TimeAt(200);
    zoom.ZoomBy(20, 200);
    EXPECT_LE(std::llabs(zoom.XOf(anchorTime) - 200), 1);
}

TEST(StripZoom, LimitsAreTheWholeSongAndEightPixelsASample)
{
    StripZoom zoom = ZoomOf(kTenHours, 48000);
    zoom.ZoomBy(100, 10);
    EXPECT_EQ(zoom.Scale(), zoom.Finest());
    // Eight pixels a sample: sample n starts on pixel 8n.
    EXPECT_EQ(zoom.FirstSampleOfPixel(8 * 1000), 1000);
    EXPECT_EQ(zoom.FirstSampleOfPixel(8 * 1000 + 1), 1001);
    zoom.ZoomBy(-100, 10);
    EXPECT_EQ(zoom.Scale(), zoom.Coarsest());
    EXPECT_EQ(zoom.FirstPixel(), 0);
    EXPECT_LE(zoom.SongPixels(), kView) << "the whole song fits the view";
    EXPECT_GE(zoom.SongPixels(), kView - 1);

    // A short song fits at the default scale already: zooming out stops there.
    StripZoom shortSong = ZoomOf(MediaTime::FromSeconds(30));
    shortSong.ZoomBy(2, 0);
    shortSong.ZoomBy(-5, 0);
    EXPECT_TRUE(shortSong.IsDefault());
}

TEST(StripZoom, AStepPassingTheDefaultScaleStopsOnIt)
{
    StripZoom zoom = ZoomOf(kTenHours);
    zoom.ZoomToFit();
    ASSERT_GT(zoom.Scale(), StripZoom::kDefaultScale);
    for (int i = 0; i < 20 && zoom.Scale() > StripZoom::kDefaultScale; ++i)
        zoom.ZoomBy(1, 100);
    EXPECT_TRUE(zoom.IsDefault());
    zoom.ZoomBy(1, 100);
    EXPECT_EQ(zoom.Scale(), PixelScale::Of(100, 1));
}

TEST(StripZoom, TheViewStaysOnTheSong)
{
    StripZoom zoom = ZoomOf(MediaTime::FromSeconds(100));   // 500 pixels at the default
    zoom.SetFirstPixel(-5);
    EXPECT_EQ(zoom.FirstPixel(), 0);
    zoom.SetFirstPixel(10000);
    EXPECT_EQ(zoom.FirstPixel(), 500 - kView);
    zoom.ZoomBy(-1, 0);   // the whole song fits: the view starts at 0
    EXPECT_EQ(zoom.FirstPixel(), 0);
}

TEST(StripZoom, TheScrollBarCountsInAnIntAndReachesBothEnds)
{
    StripZoom zoom = ZoomOf(kTenHours, 48000);
    zoom.ZoomBy(100, 0);
    ASSERT_GT(zoom.MaxFirstPixel(), std::int64_t(1) << 32) << "billions of pixels";
    EXPECT_EQ(zoom.ScrollBarMaximum(), StripZoom::kScrollBarSteps);
    zoom.SetScrollBarValue(zoom.ScrollBarMaximum());
    EXPECT_EQ(zoom.FirstPixel(), zoom.MaxFirstPixel());
    EXPECT_EQ(zoom.TimeAt(kView).milliseconds, kTenHours.milliseconds);
    EXPECT_EQ(zoom.ScrollBarValue(), zoom.ScrollBarMaximum());
    zoom.SetScrollBarValue(zoom.ScrollBarMaximum() / 2);
    EXPECT_NEAR(double(zoom.TimeAt(0).milliseconds), kTenHours.milliseconds / 2.0, 1.0);
    zoom.SetScrollBarValue(0);
    EXPECT_EQ(zoom.FirstPixel(), 0);

    // A range that fits is counted in pixels.
    StripZoom near = ZoomOf(MediaTime::FromSeconds(60));
    near.ZoomBy(4, 0);
    EXPECT_EQ(near.ScrollBarMaximum(), near.MaxFirstPixel());
    near.SetScrollBarValue(1234);
    EXPECT_EQ(near.FirstPixel(), 1234);
    EXPECT_EQ(near.ScrollBarPageStep(), kView);
}

TEST(ZoomRuler, LabelTexts)
{
    struct Case {
        std::int64_t nanoseconds, step;
        const char* text;
    };
    const Case cases[] = {
        {43450000000, 50000000, "43.45"},
        {83450000000, 50000000, "1:23.45"},
        {83400000000, 200000000, "1:23.4"},
        {5000000, 5000000, "0.005"},
        {1000500000, 500000, "1.0005"},
        {50000000000, 10000000000, "50"},
        {90000000000, 10000000000, "1:30"},
        {750000000000, 60000000000, "12:30"},
        {3900000000000, 300000000000, "1:05:00"},
        {35860000000000, 10000000000, "9:57:40"},
        {3600500000000, 500000000, "1:00:00.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoomRuler::LabelText(c.nanoseconds, c.step), c.text) << c.nanoseconds;
}

TEST(ZoomRuler, NumbersNeverOverlapAndTicksAreAtLeastFivePixelsApart)
{
    // Seven pixels a character, as a small sans-serif font has.
    const auto widthOf = [](const std::string& text) { return int(text.size()) * 7; };
    StripZoom zoom = ZoomOf(kTenHours);
    zoom.SetFirstPixel(zoom.MaxFirstPixel() / 2);
    for (int step = -8; step <= 22; ++step) {
        StripZoom at = zoom;
        at.ZoomBy(step, kView / 2);
        SCOPED_TRACE(step);
        const ZoomRuler ruler(at, widthOf);
        const auto ticks = ruler.Ticks();
        ASSERT_GE(ticks.size(), 2u);
        for (std::size_t i = 1; i < ticks.size(); ++i)
            EXPECT_GE(ticks[i] - ticks[i - 1], ZoomRuler::kMinTickSpacing);
        const auto labels = ruler.Labels(0);
        ASSERT_FALSE(labels.empty());
        for (std::size_t i = 1; i < labels.size(); ++i)
            EXPECT_GE(labels[i].x - labels[i - 1].x, widthOf(labels[i - 1].text) + ZoomRuler::kLabelGap)
                << labels[i - 1].text << " / " << labels[i].text;
        // Each number stands on a tick.
        for (const auto& label : labels) {
            if (label.x >= 0) {
                EXPECT_NE(std::find(ticks.begin(), ticks.end(), label.x), ticks.end()) << label.text;
            }
        }
        // The labels' step is one of a clock's: 1-2-5 up to 5 s, then 10 s, 15 s, 30 s,
        // minutes and hours.
        const std::int64_t labelStep = ruler.LabelStepNanoseconds();
        if (labelStep >= 10000000000) {
            const std::int64_t clockSteps[] = {10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 18000, 36000, 72000};
            EXPECT_NE(std::find(std::begin(clockSteps), std::end(clockSteps), labelStep / 1000000000), std::end(clockSteps))
                << labelStep;
        }
        // Zoomed in past a second a label, the numbers carry decimals.
        if (ruler.LabelStepNanoseconds() < 1000000000) {
            EXPECT_NE(labels.front().text.find('.'), std::string::npos) << labels.front().text;
        }
    }
}

// A number cut by the view's left edge would read as another ("4.10" for 24.10): scrolled a
// pixel at a time past a number's tick, every number shown starts in the view.
TEST(ZoomRuler, NoNumberIsCutByTheViewsLeftEdge)
{
    const auto widthOf = [](const std::string& text) { return int(text.size()) * 7; };
    StripZoom zoom = ZoomOf(MediaTime::FromSeconds(600));
    zoom.ZoomTo(PixelScale::Of(1, 1), 0);   // a millisecond a pixel: a number every tenth of a second
    zoom.ShowTimeAt(MediaTime{24100}, 0);
    for (int scrolled = -40; scrolled <= 40; ++scrolled) {
        StripZoom at = zoom;
        at.ScrollBy(scrolled);
        const ZoomRuler ruler(at, widthOf);
        const auto labels = ruler.Labels(0);
        ASSERT_FALSE(labels.empty());
        for (const auto& label : labels)
            EXPECT_GE(label.x, 0) << label.text << " scrolled " << scrolled;
        // The number of 24.1 s shows exactly while its tick is in view.
        const std::string number = ZoomRuler::LabelText(24'100'000'000, ruler.LabelStepNanoseconds());
        const bool shown = std::any_of(labels.begin(), labels.end(), [&](const auto& l) { return l.text == number; });
        EXPECT_EQ(shown, at.XOf(MediaTime{24100}) >= 0) << "scrolled " << scrolled;
    }
}

// In a font whose digits differ in width, no earlier number is wider than the room left
// for the song's last one: a song of 11:11 whose "1" is narrow, at every zoom.
TEST(ZoomRuler, NumbersNeverOverlapWhereDigitsDifferInWidth)
{
    const auto widthOf = [](const std::string& text) {
        int width = 0;
        for (char c : text)
            width += c == '1' ? 3 : c == ':' || c == '.' ? 3 : 9;
        return width;
    };
    StripZoom zoom = ZoomOf(MediaTime{(11 * 60 + 11) * 1000});
    for (int step = -4; step <= 22; ++step) {
        StripZoom at = zoom;
        at.ZoomBy(step, kView / 2);
        SCOPED_TRACE(step);
        for (std::int64_t first : {std::int64_t{0}, at.MaxFirstPixel() / 3, at.MaxFirstPixel()}) {
            at.SetFirstPixel(first);
            const ZoomRuler ruler(at, widthOf);
            const auto labels = ruler.Labels(0);
            for (std::size_t i = 1; i < labels.size(); ++i)
                EXPECT_GE(labels[i].x - labels[i - 1].x, widthOf(labels[i - 1].text) + ZoomRuler::kLabelGap)
                    << labels[i - 1].text << " / " << labels[i].text;
        }
    }
}

// At a zoom where a pixel holds fewer than 8 samples, the wave is the signed samples on a
// linear scale: a negative sample below the middle, a positive one above it, as far as its
// value of the tallest bar; coarser, on the decibel scale of the bars.
TEST(ZoomedStripWave, FewSamplesAPixelAreDrawnSignedAndLinear)
{
    constexpr int kRate = 8000;
    std::vector<float> samples(800, 0.0f);
    samples[400] = -0.5f;
    samples[408] = 0.25f;
    const SampleSpan span(kRate, 0, samples);
    TWaveRender strip(nullptr, 500, 152);
    strip.SetWaveWidth(500);
    StripZoom zoom = ZoomOf(MediaTime::FromSeconds(100), kRate);
    zoom.ZoomTo(zoom.Finest(), 0);   // eight pixels a sample
    zoom.SetFirstPixel(400 * StripZoom::kPixelsPerSampleAtFinest - 20);
    const auto wave = ZoomedStrip::WaveExtents(strip, zoom, &span);
    const std::int32_t tallest = strip.TallestBar();
    const auto at = [&](std::int64_t sample) { return wave[std::size_t(zoom.XOf(MediaTime::AtSample(sample, kRate)) + 1)]; };
    EXPECT_EQ(at(400).high, -std::lround(0.5 * tallest)) << "below the middle";
    EXPECT_EQ(at(400).low, at(400).high - 1);
    EXPECT_EQ(at(408).high, std::lround(0.25 * tallest)) << "above it";
    EXPECT_EQ(at(404).high, 0);
    EXPECT_EQ(at(404).low, -1) << "silence is the middle row";
    // A drop on any of a sample's pixels lands on it, or on its neighbour within half a sample.
    const std::int64_t x = zoom.XOf(MediaTime::AtSample(400, kRate));
    for (int d = 0; d < StripZoom::kPixelsPerSampleAtFinest; ++d) {
        const std::int64_t sample = zoom.TimeAt(x + d).ToSample(kRate);
        EXPECT_EQ(sample, d < StripZoom::kPixelsPerSampleAtFinest / 2 ? 400 : 401) << d;
    }
    // Coarser (a millisecond a pixel, eight samples), the extents are bars on the decibel scale.
    zoom.ZoomTo(PixelScale::Of(1, 1), 0);
    zoom.SetFirstPixel(40);
    const auto coarse = ZoomedStrip::WaveExtents(strip, zoom, &span);
    const auto& e = coarse[std::size_t(zoom.XOf(MediaTime::AtSample(400, kRate)))];
    EXPECT_LT(e.low, -std::lround(0.5 * tallest) - 1) << "half of full scale reaches farther in decibels";
}
