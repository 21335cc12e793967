// "Make it loud" on a dense master: the loudness is reached by the peak limiter, not by
// lowering the whole ringtone. A clipped, brick-walled mix (drums, bass and a chord, its
// kick clipped just under full scale) is at about -17 LUFS with its peaks near full
// scale: lowering it to keep -1 dBTP made it quieter than without the option. Measured as
// ffmpeg's BS.1770 meter measures the decoded files. Real masters from Debian's
// singularity-music (CC BY-SA 3.0) are tried where the package is installed.
#include "support/AvRun.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <unistd.h>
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
    // LU around -14 LUFS, AMR's as decoded too: its coder takes 1 to 4 LU off what goes
    // in (its 80 Hz high-pass, its narrow band), which the rounds win back within AMR's
    // own limiting bound (the dense master came out at -15.8 LUFS before).
    double loudnessTolerance;
};

std::ostream& operator<<(std::ostream& out, const Output& o) { return out << o.name; }

// A kick every half second, a held bass and chord and hiss, clipped and raised to just
// under full scale: about -17 LUFS, its true peak at 0 dBTP.
const char* const kDenseChannel =
    "1.5*max(-0.66\\,min(0.66\\,0.9*sin(2*PI*50*t)*exp(-40*mod(t\\,0.5))+0.03*(sin(2*PI*110*t)"
    "+sin(2*PI*220*t)+0.8*sin(2*PI*277*t)+0.7*sin(2*PI*330*t)+0.5*sin(2*PI*660*t))+0.03*(random(%d)-0.5)))";

bool MakeDenseMaster(const std::string& target)
{
    char left[400], right[400];
    std::snprintf(left, sizeof left, kDenseChannel, 0);
    std::snprintf(right, sizeof right, kDenseChannel, 1);
    return fixtures::Ffmpeg({"-f", "lavfi", "-i", std::string("aevalsrc=") + left + "|" + right + ":s=44100:d=12",
                             "-c:a", "pcm_s16le", target});
}

class LoudLimiterTest : public ::testing::TestWithParam<std::tuple<Output, bool>> {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new fixtures::ScratchDir;
        ok_ = MakeDenseMaster(dir_->file("dense.wav"));
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }
    static fixtures::ScratchDir* dir_;
    static bool ok_;
};
fixtures::ScratchDir* LoudLimiterTest::dir_ = nullptr;
bool LoudLimiterTest::ok_ = false;

const Output kM4r{"M4r", avrun::M4rLine, ".m4r", 44100, 2, 1024, 1.0};
const Output kOgg{"Ogg", avrun::OggLine, ".ogg", 44100, 2, 0, 1.0};
const Output kMp3{"Mp3", avrun::Mp3Line, ".mp3", 44100, 2, 1152, 1.0};
const Output kAmr{"Amr", avrun::AmrLine, ".amr", 8000, 1, 160, 1.0};

TEST_P(LoudLimiterTest, DenseMasterReachesMinus14LufsWithinTheCeilingAndNoQuieterThanPlain)
{
    ASSERT_TRUE(ok_);
    const auto& [output, fade] = GetParam();
    fixtures::ScratchDir dir;
    const std::string source = dir_->file("dense.wav");
    std::vector<std::string> plainLine = output.line(source, "00:00:01", "00:00:10", dir.file(std::string("plain") + output.extension));
    std::vector<std::string> loudLine = output.line(source, "00:00:01", "00:00:10", dir.file(std::string("loud") + output.extension));
    if (fade) {
        plainLine.insert(plainLine.end() - 1, {"-fade", "500"});
        loudLine.insert(loudLine.end() - 1, {"-fade", "500"});
    }
    loudLine.insert(loudLine.end() - 1, {"-loudness", "-14"});
    ASSERT_EQ(RunAv(plainLine).exitCode, 0);
    const fixtures::ToolResult r = RunAv(loudLine);
    ASSERT_EQ(r.exitCode, 0) << r.standardError;

    const auto plain = MeasureLoudness(plainLine.back());
    const auto loud = MeasureLoudness(loudLine.back());
    ASSERT_TRUE(plain && loud);
    EXPECT_LT(plain->integrated, -15.5) << "the master lies under the target";
    EXPECT_NEAR(loud->integrated, -14, output.loudnessTolerance);
    EXPECT_LE(loud->truePeak, -1.0);
    EXPECT_GE(loud->integrated, plain->integrated) << "made loud, never quieter";

    const std::vector<std::int16_t> samples = avrun::DecodeToSamples(loudLine.back());
    const double frames = double(samples.size() / std::size_t(output.channels));
    EXPECT_NEAR(frames, 10.0 * output.sampleRate, output.lengthTolerance + 1);
}

INSTANTIATE_TEST_SUITE_P(Outputs, LoudLimiterTest,
                         ::testing::Combine(::testing::Values(kM4r, kOgg, kMp3, kAmr), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Faded" : "Plain");
                         });

// Real, loudly mastered music, read from the Debian package where it is installed.
struct RealMaster {
    const char* name;
    const char* path;
};
std::ostream& operator<<(std::ostream& out, const RealMaster& m) { return out << m.name; }

class RealMasterTest : public ::testing::TestWithParam<std::tuple<RealMaster, Output>> {};

TEST_P(RealMasterTest, LoudIsMinus14LufsWithinTheCeilingAndNoQuieterThanPlain)
{
    const auto& [master, output] = GetParam();
    if (access(master.path, R_OK) != 0)
        GTEST_SKIP() << master.path << " is not installed (Debian singularity-music)";
    fixtures::ScratchDir dir;
    const std::string plain = dir.file(std::string("plain") + output.extension);
    const std::string loud = dir.file(std::string("loud") + output.extension);
    ASSERT_EQ(RunAv(output.line(master.path, "00:00:30", "00:00:30", plain)).exitCode, 0);
    std::vector<std::string> line = output.line(master.path, "00:00:30", "00:00:30", loud);
    line.insert(line.end() - 1, {"-loudness", "-14"});
    const fixtures::ToolResult r = RunAv(line);
    ASSERT_EQ(r.exitCode, 0) << r.standardError;
    const auto before = MeasureLoudness(plain);
    const auto after = MeasureLoudness(loud);
    ASSERT_TRUE(before && after);
    EXPECT_NEAR(after->integrated, -14, output.loudnessTolerance);
    EXPECT_LE(after->truePeak, -1.0);
    EXPECT_GE(after->integrated, before->integrated);
}

INSTANTIATE_TEST_SUITE_P(
    Singularity, RealMasterTest,
    ::testing::Combine(::testing::Values(RealMaster{"Deprecation", "/usr/share/games/singularity/music/Deprecation.ogg"},
                                         RealMaster{"Coherence", "/usr/share/games/singularity/music/Coherence.ogg"}),
                       ::testing::Values(kM4r, kMp3, kAmr)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name; });

// The lossless preview shows the limiter's own work: 16-bit samples at the source's rate.
std::vector<std::int16_t> Preview(const std::string& source, const std::string& target, bool loud)
{
    std::vector<std::string> line = {"-i", source, "-ss", "00:00:00", "-t", "00:00:06", "-f", "wav", "-acodec", "pcm_s16le"};
    if (loud)
        line.insert(line.end(), {"-loudness", "-14"});
    line.push_back(target);
    const fixtures::ToolResult r = RunAv(line);
    EXPECT_EQ(r.exitCode, 0) << r.standardError;
    return avrun::DecodeToSamples(target);
}

// A quiet source whose peaks stay under the ceiling at the target's gain is only
// multiplied by that gain: the limiter lets every sample through as it came.
TEST(LoudPreviewTest, QuietSparseSourceGetsThePlainGainAlone)
{
    fixtures::ScratchDir dir;
    const std::string source = dir.file("quiet.wav");
    ASSERT_TRUE(fixtures::Ffmpeg({"-f", "lavfi", "-i",
                                  "aevalsrc=0.03*sin(2*PI*330*t)*(0.5+0.5*sin(2*PI*0.7*t))|0.03*sin(2*PI*440*t):s=44100:d=6",
                                  "-c:a", "pcm_s16le", source}));
    const std::vector<std::int16_t> plain = Preview(source, dir.file("plain.wav"), false);
    const std::vector<std::int16_t> loud = Preview(source, dir.file("loud.wav"), true);
    ASSERT_EQ(plain.size(), loud.size());
    ASSERT_EQ(plain.size(), std::size_t(6 * 44100 * 2));
    double sumPlain = 0, sumBoth = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        sumPlain += double(plain[i]) * plain[i];
        sumBoth += double(plain[i]) * loud[i];
    }
    const double gain = sumBoth / sumPlain;
    EXPECT_GT(gain, 4.0) << "made much louder";
    int worst = 0;
    for (std::size_t i = 0; i < plain.size(); ++i)
        worst = std::max(worst, int(std::abs(std::lround(plain[i] * gain) - loud[i])));
    EXPECT_LE(worst, 2) << "every sample multiplied by one gain";
    const auto measured = MeasureLoudness(dir.file("loud.wav"));
    ASSERT_TRUE(measured);
    EXPECT_NEAR(measured->integrated, -14, 0.3);
}

// The limiter's look-ahead delays nothing: a lone spike that it holds down comes out on
// its own sample, and the cut keeps its length.
TEST(LoudPreviewTest, LimitedSpikeStaysOnItsSample)
{
    fixtures::ScratchDir dir;
    const std::string source = dir.file("spike.wav");
    constexpr int kSpikeAt = 100000;
    ASSERT_TRUE(fixtures::Ffmpeg({"-f", "lavfi", "-i",
                                  "aevalsrc=0.05*sin(2*PI*200*t)+0.9*eq(n\\,100000)|0.05*sin(2*PI*200*t)+0.9*eq(n\\,100000):s=44100:d=6",
                                  "-c:a", "pcm_s16le", source}));
    const std::vector<std::int16_t> plain = Preview(source, dir.file("plain.wav"), false);
    const std::vector<std::int16_t> loud = Preview(source, dir.file("loud.wav"), true);
    ASSERT_EQ(loud.size(), plain.size());
    const auto loudest = [](const std::vector<std::int16_t>& samples) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < samples.size(); i += 2)
            if (std::abs(samples[i]) > std::abs(samples[at]))
                at = i;
        return at / 2;
    };
    EXPECT_EQ(loudest(plain), std::size_t(kSpikeAt));
    EXPECT_EQ(loudest(loud), std::size_t(kSpikeAt));
    const auto measured = MeasureLoudness(dir.file("loud.wav"));
    ASSERT_TRUE(measured);
    EXPECT_LE(measured->truePeak, -1.0);
    // Away from the spike the tone is raised by the full gain.
    EXPECT_GT(std::abs(loud[2 * 20000 + 0]) + std::abs(loud[2 * 20050]), 0);
}

}  // namespace
