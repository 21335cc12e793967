// The lossless preview that av writes for the window's loop (-f wav -acodec pcm_s16le):
// how the command line asks for it, a canonical 16-bit WAV file at the source's rate or
// as asked, the selection exact to the sample against a decode of the source, fades at
// both ends, loudness, and no peak ceiling without it. Each behaviour is checked on both
// of av's paths: a WAV or MP3 source takes the common path, an Ogg or M4A source the
// FFmpeg one.
#include "encoder/command/CommandLine.h"
#include "encoder/command/ToolError.h"
#include "encoder/target/OutputChoice.h"

#include "support/AvRun.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using avrun::DecodeToSamples;
using avrun::MeasureLoudness;
using avrun::RunAv;

std::vector<std::string> PreviewLine(const std::string& source, const std::string& start, const std::string& length,
                                     const std::vector<std::string>& options, const std::string& target)
{
    std::vector<std::string> line = {"-i", source, "-ss", start, "-t", length, "-f", "wav", "-acodec", "pcm_s16le"};
    line.insert(line.end(), options.begin(), options.end());
    line.push_back(target);
    return line;
}

// --- the command line -------------------------------------------------------------------

TEST(PreviewCommandLine, TheEncoderAsksForTheWavOutput)
{
    const std::vector<std::vector<std::string>> lines = {
        {"-i", "s.mp3", "-f", "wav", "-acodec", "pcm_s16le", "p.wav"},
        {"-i", "s.mp3", "-acodec", "pcm_s16le", "-f", "wav", "p.bin"},
        {"-i", "s.mp3", "-acodec", "pcm_s16le", "p.wav"},
    };
    for (const auto& line : lines) {
        const av::Request request = av::ParseCommandLine(line);
        EXPECT_EQ(request.codec, av::Codec::Pcm16);
        EXPECT_EQ(request.container, av::Container::Wav);
    }
}

TEST(PreviewCommandLine, TheWavContainerAloneOrWithARingtoneEncoderIsRefused)
{
    struct Case {
        std::vector<std::string> line;
        std::string message;
    };
    const Case cases[] = {
        {{"-i", "s.mp3", "-f", "wav", "-acodec", "mp3", "x.mp3"},
         "Unknown container \"wav\" for -f: expected mp3, amr, ipod or ogg"},
        {{"-i", "s.mp3", "-f", "wav", "x.wav"}, "No encoder given: expected -acodec mp3, amr_nb, aac or libvorbis"},
        {{"-i", "s.mp3", "-f", "ogg", "-acodec", "pcm_s16le", "x.ogg"}, "The ogg container cannot hold pcm_s16le audio"},
    };
    for (const Case& c : cases) {
        try {
            av::ParseCommandLine(c.line);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const av::ToolError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(PreviewCommandLine, KeepsTheSourcesRateAndChannelsUnlessAsked)
{
    struct Case {
        std::optional<int> rate, channels;
        int sourceRate, sourceChannels;
        int wantRate, wantChannels;
    };
    const Case cases[] = {
        {{}, {}, 22050, 1, 22050, 1}, {{}, {}, 96000, 2, 96000, 2}, {{}, {}, 48000, 6, 48000, 2},
        {48000, 1, 44100, 2, 48000, 1}, {{}, 2, 8000, 1, 8000, 2},
    };
    for (const Case& c : cases) {
        av::Request request = av::ParseCommandLine({"-i", "s.wav", "-acodec", "pcm_s16le", "p.wav"});
        request.sampleRate = c.rate;
        request.channels = c.channels;
        const av::OutputSettings settings = av::ChooseOutput(request, c.sourceRate, c.sourceChannels);
        EXPECT_EQ(settings.sampleRate, c.wantRate);
        EXPECT_EQ(settings.channels, c.wantChannels);
        EXPECT_EQ(settings.bitRate, c.wantRate * c.wantChannels * 16);
    }
}

// --- the written file -------------------------------------------------------------------

// A WAV file read chunk by chunk: its format and its samples.
struct WavFile {
    bool valid = false;
    int formatTag = 0, channels = 0, sampleRate = 0, bits = 0;
    std::vector<std::int16_t> samples;   // interleaved
};

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + std::size_t(i)]);
    return value;
}

WavFile ReadWav(const std::string& path)
{
    WavFile wav;
    const std::string bytes = fixtures::ReadFile(path);
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return wav;
    // The RIFF size counts every byte after its own field.
    if (LittleEndian(bytes, 4, 4) != bytes.size() - 8)
        return wav;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = LittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size())
            return wav;
        if (id == "fmt ") {
            wav.formatTag = int(LittleEndian(bytes, body, 2));
            wav.channels = int(LittleEndian(bytes, body + 2, 2));
            wav.sampleRate = int(LittleEndian(bytes, body + 4, 4));
            wav.bits = int(LittleEndian(bytes, body + 14, 2));
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            wav.samples.resize(size / 2);
            std::memcpy(wav.samples.data(), bytes.data() + body, wav.samples.size() * 2);
            wav.valid = body + size == bytes.size();   // nothing after the samples
            return wav;
        }
        at = body + size + (size & 1);
    }
    return wav;
}

// A source and the path of av that reads it.
struct Source {
    std::string name;
    std::vector<std::string> encoderArgs;
    int tolerance;   // how far av's decode of it may stray from ffmpeg's (lossy decoders differ)
};

void PrintTo(const Source& source, std::ostream* out) { *out << source.name; }

// A stereo chirp whose channels differ: any shift by a sample, or a swap of the channels,
// shows as a difference of hundreds of steps.
bool MakeChirp(const std::string& target, const std::vector<std::string>& encoderArgs, double amplitude = 0.5,
               int rate = 44100)
{
    const std::string a = std::to_string(amplitude);
    std::vector<std::string> args = {
        "-f", "lavfi", "-i",
        "aevalsrc=" + a + "*sin(2*PI*(300+150*t)*t)|" + a + "*sin(2*PI*(500+90*t)*t):s=" + std::to_string(rate) +
            ":d=6"};
    args.insert(args.end(), encoderArgs.begin(), encoderArgs.end());
    args.push_back(target);
    return fixtures::Ffmpeg(args);
}

class PreviewOutputTest : public ::testing::TestWithParam<Source> {
protected:
    void SetUp() override
    {
        source = dir.file(GetParam().name);
        ASSERT_TRUE(MakeChirp(source, GetParam().encoderArgs));
        decodedSource = DecodeToSamples(source);
        ASSERT_FALSE(decodedSource.empty());
    }

    // Runs av for the preview and reads what it wrote.
    WavFile Preview(const std::string& start, const std::string& length, const std::vector<std::string>& options = {})
    {
        const std::string target = dir.file("preview.wav");
        const fixtures::ToolResult run = RunAv(PreviewLine(source, start, length, options, target));
        EXPECT_EQ(run.exitCode, 0) << run.standardError;
        return ReadWav(target);
    }

    fixtures::ScratchDir dir;
    std::string source;
    std::vector<std::int16_t> decodedSource;   // interleaved stereo at 44100 Hz
};

TEST_P(PreviewOutputTest, HoldsTheSelectionExactlyToTheSample)
{
    struct Case {
        const char* start;
        const char* length;
        std::size_t firstFrame, frames;
    };
    const Case cases[] = {
        {"00:00:01.234", "00:00:02.500", 54419, 110250},   // 1.234 s and 2.5 s at 44100 Hz
        {"00:00:00", "00:00:01", 0, 44100},
        {"00:00:04.999", "00:00:00.001", 220456, 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const WavFile wav = Preview(c.start, c.length);
        ASSERT_TRUE(wav.valid);
        EXPECT_EQ(wav.formatTag, 1);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_EQ(wav.channels, 2);
        EXPECT_EQ(wav.sampleRate, 44100);
        ASSERT_EQ(wav.samples.size(), c.frames * 2);
        ASSERT_LE((c.firstFrame + c.frames) * 2, decodedSource.size());
        int worst = 0;
        for (std::size_t i = 0; i < wav.samples.size(); ++i)
            worst = std::max(worst, std::abs(int(wav.samples[i]) - int(decodedSource[c.firstFrame * 2 + i])));
        EXPECT_LE(worst, GetParam().tolerance);
    }
}

// How much of the source's level a stretch of the preview carries: the least-squares
// factor over the frames [first, first + count) of one channel.
double LevelFactor(const std::vector<std::int16_t>& preview, const std::vector<std::int16_t>& source,
                   std::size_t sourceFirstFrame, std::size_t first, std::size_t count)
{
    double cross = 0, power = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        const double s = source[(sourceFirstFrame + i) * 2];
        cross += preview[i * 2] * s;
        power += s * s;
    }
    return power > 0 ? cross / power : 0;
}

TEST_P(PreviewOutputTest, FadesInAndOutAlongARaisedCosine)
{
    // Two seconds from 00:00:01, fading over 500 ms (22050 samples) at each end.
    const WavFile wav = Preview("00:00:01", "00:00:02", {"-fade", "500"});
    ASSERT_TRUE(wav.valid);
    const std::size_t frames = 88200, fade = 22050, first = 44100, window = 64;
    ASSERT_EQ(wav.samples.size(), frames * 2);
    EXPECT_EQ(wav.samples[0], 0);
    EXPECT_EQ(wav.samples[1], 0);
    EXPECT_EQ(wav.samples[(frames - 1) * 2], 0);
    EXPECT_EQ(wav.samples[(frames - 1) * 2 + 1], 0);
    for (double position : {0.25, 0.5, 0.75}) {
        SCOPED_TRACE(position);
        const double expected = 0.5 - 0.5 * std::cos(M_PI * position);
        const std::size_t at = std::size_t(position * fade) - window / 2;
        EXPECT_NEAR(LevelFactor(wav.samples, decodedSource, first, at, window), expected, 0.02);
        // The end mirrors the start.
        const std::size_t fromEnd = frames - 1 - std::size_t(position * fade) - window / 2;
        EXPECT_NEAR(LevelFactor(wav.samples, decodedSource, first, fromEnd, window), expected, 0.02);
    }
    // Between the fades the level is the source's.
    EXPECT_NEAR(LevelFactor(wav.samples, decodedSource, first, fade, frames - 2 * fade), 1.0, 0.002);
}

TEST_P(PreviewOutputTest, IsMadeLoudAsTheRingtoneWouldBe)
{
    const std::string target = dir.file("loud.wav");
    const fixtures::ToolResult run =
        RunAv(PreviewLine(source, "00:00:01", "00:00:04", {"-loudness", "-14"}, target));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const std::string plain = dir.file("plain.wav");
    ASSERT_EQ(RunAv(PreviewLine(source, "00:00:01", "00:00:04", {}, plain)).exitCode, 0);
    const auto loudness = MeasureLoudness(target);
    const auto before = MeasureLoudness(plain);
    ASSERT_TRUE(loudness && before);
    // -14 LUFS, or as loud as it was where it was louder: made loud, never quieter.
    EXPECT_NEAR(loudness->integrated, std::max(-14.0, before->integrated), 0.6);
    EXPECT_LE(loudness->truePeak, -1.0);
    // Same length and start as without the option.
    const WavFile wav = ReadWav(target);
    ASSERT_TRUE(wav.valid);
    EXPECT_EQ(wav.samples.size(), std::size_t(4 * 44100 * 2));
}

INSTANTIATE_TEST_SUITE_P(BothPaths, PreviewOutputTest,
                         ::testing::Values(Source{"chirp.wav", {"-c:a", "pcm_s16le"}, 0},
                                           Source{"chirp.mp3", {"-c:a", "libmp3lame", "-b:a", "192k"}, 2},
                                           Source{"chirp.ogg", {"-c:a", "libvorbis"}, 0},
                                           Source{"chirp.m4a", {"-c:a", "aac"}, 1}),
                         [](const ::testing::TestParamInfo<Source>& info) {
                             std::string name = info.param.name;
                             name[name.find('.')] = '_';
                             return name;
                         });

// Without the loudness option, nothing lowers a source whose peaks reach full scale: a
// WAV is no lossy ringtone whose decoder could clip.
TEST(PreviewPeaks, ALoudSourceIsWrittenAsItIs)
{
    fixtures::ScratchDir dir;
    for (const char* name : {"loud.wav", "loud.ogg"}) {
        SCOPED_TRACE(name);
        const std::string source = dir.file(name);
        ASSERT_TRUE(MakeChirp(source, {}, 0.999));
        const std::vector<std::int16_t> decoded = DecodeToSamples(source);
        const std::string target = dir.file(std::string(name) + ".preview.wav");
        const fixtures::ToolResult run = RunAv(PreviewLine(source, "00:00:01", "00:00:02", {}, target));
        ASSERT_EQ(run.exitCode, 0) << run.standardError;
        const WavFile wav = ReadWav(target);
        ASSERT_TRUE(wav.valid);
        ASSERT_EQ(wav.samples.size(), std::size_t(2 * 44100 * 2));
        const auto loudest = *std::max_element(wav.samples.begin(), wav.samples.end());
        EXPECT_GE(loudest, 32000);
        EXPECT_TRUE(std::equal(wav.samples.begin(), wav.samples.end(), decoded.begin() + 44100 * 2));
    }
}

// The target is replaced only by a complete file: a run that fails leaves the file that
// was there.
TEST(PreviewSafety, AFailedRunLeavesTheEarlierTarget)
{
    fixtures::ScratchDir dir;
    const std::string source = dir.file("short.wav");
    ASSERT_TRUE(fixtures::MakeTone(source, 2, 8000, 1));
    const std::string target = dir.file("preview.wav");
    fixtures::WriteFile(target, "earlier preview");
    const fixtures::ToolResult run = RunAv(PreviewLine(source, "00:00:05", "00:00:01", {}, target));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.standardError, "The selection is empty: the start lies beyond the end of the source\n");
    EXPECT_EQ(fixtures::ReadFile(target), "earlier preview");
    EXPECT_EQ(avrun::FolderEntries(dir.path()), (std::vector<std::string>{"preview.wav", "short.wav"}));
}

}  // namespace
