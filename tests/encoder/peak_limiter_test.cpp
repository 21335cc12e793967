// The peak limiter on its own: every sample leaves in its place, multiplied by one gain
// for all channels; nothing changes where no peak passes the ceiling; the true peak of
// what leaves (with the gain that follows) stays at the ceiling; a lowered stretch is
// held lower.
#include "encoder/shaping/PeakLimiter.h"
#include "encoder/shaping/TruePeakMeter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int kRate = 44100;

// Two seconds of stereo: a 220 Hz tone at amplitude tone, with a 60 Hz burst of amplitude
// burst for 50 ms every half second, and noise.
std::vector<float> Music(float tone, float burst)
{
    std::vector<float> samples(std::size_t(2 * kRate) * 2);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-0.02f, 0.02f);
    for (int i = 0; i < 2 * kRate; ++i) {
        const double t = double(i) / kRate;
        const bool inBurst = std::fmod(t, 0.5) < 0.05;
        const float value = float(tone * std::sin(2 * M_PI * 220 * t) + (inBurst ? burst * std::sin(2 * M_PI * 60 * t) : 0));
        samples[2 * std::size_t(i)] = value + noise(random);
        samples[2 * std::size_t(i) + 1] = value * 0.8f + noise(random);
    }
    return samples;
}

// Runs the limiter over samples in blocks of uneven sizes and returns what left it.
std::vector<float> Limited(const std::vector<float>& samples, double gain, double ceilingDb,
                           const av::PeakLimiter::Lowerings& lowerings = {})
{
    av::PeakLimiter limiter(kRate, 2, gain, ceilingDb, lowerings);
    std::vector<float> out;
    const auto keep = [&](const float* limited, int frames) { out.insert(out.end(), limited, limited + 2 * frames); };
    const int frames = int(samples.size() / 2);
    int at = 0;
    for (int block = 1; at < frames; block = block * 7 % 5003 + 1) {
        const int count = std::min(block, frames - at);
        limiter.Push(samples.data() + 2 * at, count, keep);
        at += count;
    }
    limiter.Flush(keep);
    return out;
}

double TruePeakDb(const std::vector<float>& samples, double gain)
{
    std::vector<float> scaled(samples);
    for (float& s : scaled)
        s = float(s * gain);
    av::TruePeakMeter meter(kRate, 2);
    meter.Add(av::SampleBlock{scaled.data(), 2, int(scaled.size() / 2)});
    return meter.PeakDb();
}

TEST(PeakLimiterTest, WithNoPeakOverTheCeilingEverySampleLeavesAsItCame)
{
    const std::vector<float> samples = Music(0.1f, 0.1f);
    const std::vector<float> out = Limited(samples, 2.0, -2.0);
    ASSERT_EQ(out.size(), samples.size());
    EXPECT_EQ(out, samples);
}

TEST(PeakLimiterTest, PeaksAreHeldAtTheCeilingInTheirPlaceAndTheRestIsKept)
{
    const std::vector<float> samples = Music(0.1f, 0.9f);
    const double gain = 2.0;
    ASSERT_GT(TruePeakDb(samples, gain), 3.0);
    const std::vector<float> out = Limited(samples, gain, -2.0);
    ASSERT_EQ(out.size(), samples.size()) << "as many samples leave as came";
    EXPECT_LE(TruePeakDb(out, gain), -2.0 + 0.05);
    // One gain for both channels, never above unity, and unity well away from the bursts.
    int lowered = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        if (std::abs(samples[i]) < 0.05f || std::abs(samples[i + 1]) < 0.05f)
            continue;
        const double left = out[i] / samples[i], right = out[i + 1] / samples[i + 1];
        ASSERT_NEAR(left, right, 1e-5) << "frame " << i / 2;
        ASSERT_LE(left, 1.0 + 1e-6);
        lowered += left < 0.999;
        const double t = double(i / 2) / kRate;
        if (std::fmod(t, 0.5) > 0.3 && std::fmod(t, 0.5) < 0.45) {
            ASSERT_EQ(out[i], samples[i]) << "released between the bursts, at " << t;
        }
    }
    EXPECT_GT(lowered, kRate / 20);
}

TEST(PeakLimiterTest, ALoweredStretchIsHeldLower)
{
    const std::vector<float> samples = Music(0.1f, 0.9f);
    // The first burst lies in the first three blocks of 1024 samples.
    const std::vector<float> plain = Limited(samples, 2.0, -2.0);
    const std::vector<float> lowered = Limited(samples, 2.0, -2.0, {{0, 3.0}, {1, 3.0}});
    ASSERT_EQ(plain.size(), lowered.size());
    const auto peakOf = [](const std::vector<float>& s, std::size_t from, std::size_t to) {
        float peak = 0;
        for (std::size_t i = 2 * from; i < 2 * to; ++i)
            peak = std::max(peak, std::abs(s[i]));
        return 20 * std::log10(double(peak) * 2.0);
    };
    EXPECT_NEAR(peakOf(lowered, 0, 1500), peakOf(plain, 0, 1500) - 3.0, 0.3);
    EXPECT_NEAR(peakOf(lowered, 22050, 24000), peakOf(plain, 22050, 24000), 0.01) << "the next burst as before";
}

}  // namespace
