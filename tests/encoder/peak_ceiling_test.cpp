// The peak ceiling of a ringtone as a phone decodes it. A lossy encoder adds its own
// overshoot to the peaks of dense, loudly mastered music; sources of clipped noise show
// it at its worst. Measured as ffmpeg's BS.1770 meter measures it.
#include "support/AvRun.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using avrun::MeasureLoudness;
using avrun::RunAv;

using Line = std::vector<std::string> (*)(const std::string&, const std::string&, const std::string&,
                                          const std::string&);

struct Output {
    const char* name;
    Line line;
    const char* extension;
    int sampleRate;
    int channels;
    int lengthTolerance;   // samples: the AAC decoder gives the last block whole, MP3 and AMR their frames
    bool keptWithoutOptions;   // a described output, written as it always was without options
};

std::ostream& operator<<(std::ostream& out, const Output& o) { return out << o.name; }

const Output kM4r{"M4r", avrun::M4rLine, ".m4r", 44100, 2, 1024, false};
const Output kOgg{"Ogg", avrun::OggLine, ".ogg", 44100, 2, 0, false};
const Output kMp3{"Mp3", avrun::Mp3Line, ".mp3", 44100, 2, 1152, true};
const Output kAmr{"Amr", avrun::AmrLine, ".amr", 8000, 1, 160, true};

struct Options {
    const char* name;
    std::vector<std::string> arguments;
    bool loud;
    bool fade;
};

std::ostream& operator<<(std::ostream& out, const Options& o) { return out << o.name; }

constexpr int kCutSeconds = 5;

// Two sources that make a lossy encoder overshoot, 8 s of stereo at 44100 Hz, each
// channel an aevalsrc expression of its own noise (%d: the noise's seed).
struct Source {
    const char* name;
    const char* channel;
    bool fullScaleThroughout;   // its MP3 and AMR pass full scale when nothing lowers them
};

std::ostream& operator<<(std::ostream& out, const Source& s) { return out << s.name; }

// White noise four times full scale and a kick drum every half second, clipped: dense,
// limited to 0 dBFS, with sharp edges everywhere (its M4R decodes to about +8 dBTP).
const Source kDense{"Dense", "max(-1\\,min(1\\,4*(random(%d)-0.5)+2*sin(2*PI*55*t)*exp(-10*mod(t\\,0.5))))", true};
// A quiet tone with a 30-ms burst of clipped noise every half second: its true peak, not
// its loudness, limits the gain of "loud", and the bursts overshoot by about 5 dB once
// encoded.
const Source kSnare{"Snare", "max(-1\\,min(1\\,lt(mod(t\\,0.5)\\,0.03)*4*(random(%d)-0.5)+0.02*sin(2*PI*220*t)))", false};

bool MakeSource(const Source& source, const std::string& target)
{
    char left[200], right[200];
    std::snprintf(left, sizeof left, source.channel, 0);
    std::snprintf(right, sizeof right, source.channel, 1);
    return fixtures::Ffmpeg({"-f", "lavfi", "-i", std::string("aevalsrc=") + left + "|" + right + ":s=44100:d=8",
                             "-c:a", "pcm_s16le", target});
}

class PeakCeilingTest : public ::testing::TestWithParam<std::tuple<Source, Output, Options>> {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new fixtures::ScratchDir;
        ok_ = MakeSource(kDense, Source(kDense)) && MakeSource(kSnare, Source(kSnare));
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }
    static std::string Source(const ::Source& source) { return dir_->file(std::string(source.name) + ".wav"); }
    static fixtures::ScratchDir* dir_;
    static bool ok_;
};
fixtures::ScratchDir* PeakCeilingTest::dir_ = nullptr;
bool PeakCeilingTest::ok_ = false;

double RmsOf(const std::vector<std::int16_t>& interleaved, std::size_t from, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += double(interleaved[i]) * interleaved[i];
    return std::sqrt(sum / double(count));
}

// Made loud, every format stays at or below -1 dBTP; M4R and Ogg stay below full scale
// with any options; MP3 and AMR without loudness keep the source's level. The start,
// length and fades are those of the selection whatever gain a round took.
TEST_P(PeakCeilingTest, DecodedTargetKeepsItsCeiling)
{
    ASSERT_TRUE(ok_);
    const auto& [source, output, options] = GetParam();
    fixtures::ScratchDir dir;
    const std::string target = dir.file(std::string("ring") + output.extension);
    std::vector<std::string> line = output.line(Source(source), "00:00:01", "00:00:05", target);
    line.insert(line.end() - 1, options.arguments.begin(), options.arguments.end());
    const fixtures::ToolResult r = RunAv(line);
    ASSERT_EQ(r.exitCode, 0) << r.standardError;
    EXPECT_EQ(r.standardError, "") << "nothing new is said in the usual case";

    const auto measured = MeasureLoudness(target);
    ASSERT_TRUE(measured);
    if (options.loud) {
        EXPECT_LE(measured->truePeak, -1.0);
    } else if (!output.keptWithoutOptions) {
        EXPECT_LE(measured->truePeak, -0.5);
    } else if (source.fullScaleThroughout) {
        EXPECT_GT(measured->truePeak, 0.0) << "a described output keeps the source's level";
    }

    const std::vector<std::int16_t> samples = avrun::DecodeToSamples(target);
    const std::size_t frames = samples.size() / std::size_t(output.channels);
    const std::size_t expected = std::size_t(kCutSeconds * output.sampleRate);
    EXPECT_NEAR(double(frames), double(expected), output.lengthTolerance + 1);
    if (options.fade && frames >= expected) {
        const std::size_t edge = std::size_t(output.sampleRate / 200 * output.channels);   // 5 ms
        const std::size_t last = expected * std::size_t(output.channels);
        const double middle = RmsOf(samples, last / 2, edge);
        EXPECT_LT(RmsOf(samples, 0, edge), 0.05 * middle);
        EXPECT_LT(RmsOf(samples, last - edge, edge), 0.05 * middle);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, PeakCeilingTest,
    ::testing::Combine(::testing::Values(kDense, kSnare), ::testing::Values(kM4r, kOgg, kMp3, kAmr),
                       ::testing::Values(Options{"Plain", {}, false, false},
                                         Options{"Faded", {"-fade", "500"}, false, true},
                                         Options{"Loud", {"-loudness", "-14"}, true, false},
                                         Options{"FadedLoud", {"-fade", "500", "-loudness", "-14"}, true, true})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name + std::get<2>(info.param).name;
    });

// A round that has to be encoded again is counted: the percentages still only grow and
// end at 100, and the file is the same as without the channel.
TEST_F(PeakCeilingTest, AnExtraRoundIsCountedInTheProgress)
{
    ASSERT_TRUE(ok_);
    fixtures::ScratchDir dir;
    fixtures::ToolResult told;
    const std::vector<int> percentages = avrun::RunAvWithProgress(
        avrun::M4rLine(Source(kDense), "00:00:01", "00:00:05", dir.file("told.m4r")), dir.file("progress"), told);
    ASSERT_EQ(told.exitCode, 0) << told.standardError;
    ASSERT_GE(percentages.size(), 3u);
    EXPECT_EQ(percentages.back(), 100);
    for (std::size_t i = 1; i < percentages.size(); ++i)
        EXPECT_GT(percentages[i], percentages[i - 1]);
    ASSERT_EQ(RunAv(avrun::M4rLine(Source(kDense), "00:00:01", "00:00:05", dir.file("plain.m4r"))).exitCode, 0);
    EXPECT_EQ(fixtures::ReadFile(dir.file("plain.m4r")), fixtures::ReadFile(dir.file("told.m4r")));
}

}  // namespace
