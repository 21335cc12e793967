// The column levels of real files made at test time: silence, a quiet and a loud passage
// in each kind of file, the columns where each passage lies, failures, and breaking off;
// the same levels from the pass that also decodes the song to mono.
#include <gtest/gtest.h>

#include <functional>
#include <cmath>
#include <sys/stat.h>

#include "analysis/ColumnLevels.h"
#include "analysis/MonoResampler.h"
#include "analysis/SongDecoder.h"
#include "analysis/SongPass.h"
#include "support/Fixtures.h"
#include "support/Passages.h"

namespace {

constexpr int kColumnsPerSecond = 5;

double Dbfs(int peak)
{
    return peak <= 0 ? -200.0 : 20.0 * std::log10(peak / 32767.0);
}

struct Result {
    ColumnLevels::Outcome outcome;
    std::vector<ColumnLevels::Level> levels;
};

Result Analyse(const std::string& path, media::CancelFlag cancel = nullptr)
{
    Result result;
    ColumnLevels levels(path, kColumnsPerSecond, std::move(cancel));
    result.outcome = levels.Run([&result](const ColumnLevels::Level* level, std::size_t count) {
        result.levels.insert(result.levels.end(), level, level + count);
    });
    return result;
}

// The first column whose level reaches the given loudness.
int FirstColumnAbove(const std::vector<ColumnLevels::Level>& levels, double dbfs)
{
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (Dbfs(levels[i]) >= dbfs)
            return int(i);
    return -1;
}

}  // namespace

TEST(ColumnLevels, PassagesLandInTheirColumnsAtTheirLoudness)
{
    fixtures::ScratchDir dir;
    struct Case {
        std::string name;
        int sampleRate;
        int channels;
        std::vector<std::string> encoderArgs;
        std::vector<int> soundingChannels;
    };
    const Case cases[] = {
        {"cbr.mp3", 44100, 2, {"-c:a", "libmp3lame", "-b:a", "128k"}, {}},
        {"vbr.mp3", 44100, 2, {"-c:a", "libmp3lame", "-q:a", "4"}, {}},
        {"mono.mp3", 22050, 1, {"-c:a", "libmp3lame", "-b:a", "32k"}, {}},
        {"crc.mp3", 48000, 2, {"-c:a", "libmp3lame", "-b:a", "192k", "-write_xing", "0"}, {}},
        {"right-only.mp3", 44100, 2, {"-c:a", "libmp3lame", "-b:a", "128k", "-joint_stereo", "0"}, {1}},
        {"stereo.wav", 44100, 2, {}, {}},
        {"right-only.wav", 8000, 2, {}, {1}},
        {"float.wav", 16000, 1, {"-c:a", "pcm_f32le"}, {}},
        {"tone.wma", 44100, 2, {"-c:a", "wmav2", "-b:a", "128k"}, {}},
        {"mono.flac", 48000, 1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        ASSERT_TRUE(fixtures::MakePassages(path, c.sampleRate, c.channels, c.encoderArgs, c.soundingChannels));
        const Result result = Analyse(path);
        ASSERT_EQ(result.outcome, ColumnLevels::Outcome::Complete);
        const std::vector<ColumnLevels::Level>& levels = result.levels;
        ASSERT_GE(levels.size(), 30u);
        ASSERT_LE(levels.size(), 31u);
        // The column at each change may hold either side; the others hold one passage.
        for (int column = 0; column < 9; ++column)
            EXPECT_LT(Dbfs(levels[column]), -60.0) << "silence, column " << column;
        for (int column = 11; column < 19; ++column) {
            EXPECT_GT(Dbfs(levels[column]), fixtures::kQuietDbfs - 4) << "quiet, column " << column;
            EXPECT_LT(Dbfs(levels[column]), fixtures::kQuietDbfs + 3) << "quiet, column " << column;
        }
        for (int column = 21; column < 29; ++column) {
            EXPECT_GT(Dbfs(levels[column]), fixtures::kLoudDbfs - 3) << "loud, column " << column;
            EXPECT_LE(Dbfs(levels[column]), 0.0) << "loud, column " << column;
        }
        // Each passage begins within a column of where it is in time.
        EXPECT_NEAR(FirstColumnAbove(levels, -60.0), 2 * kColumnsPerSecond, 1);
        EXPECT_NEAR(FirstColumnAbove(levels, -15.0), 4 * kColumnsPerSecond, 1);
    }
}

TEST(ColumnLevels, LongerMp3KeepsItsColumnsInStep)
{
    // Two minutes of the passages one after another: after 20 repeats, each passage still
    // begins in its column, so frames are not lost or counted twice along the way.
    fixtures::ScratchDir dir;
    const std::string once = dir.file("once.mp3"), repeated = dir.file("repeated.mp3");
    ASSERT_TRUE(fixtures::MakePassages(dir.file("once.wav"), 44100, 2));
    ASSERT_TRUE(fixtures::Ffmpeg({"-stream_loop", "19", "-i", dir.file("once.wav"), "-c:a", "libmp3lame", "-b:a",
                                  "128k", repeated}));
    const Result result = Analyse(repeated);
    ASSERT_EQ(result.outcome, ColumnLevels::Outcome::Complete);
    ASSERT_NEAR(double(result.levels.size()), 600.0, 1.0);
    const std::vector<ColumnLevels::Level> last(result.levels.begin() + 570, result.levels.end());
    EXPECT_NEAR(FirstColumnAbove(last, -60.0), 10, 1);
    EXPECT_NEAR(FirstColumnAbove(last, -15.0), 20, 1);
}

TEST(ColumnLevels, FilesWithoutLevelsFail)
{
    fixtures::ScratchDir dir;
    const std::string text = dir.file("notes.mp3");
    fixtures::WriteFile(text, "this is not audio at all\n");
    const std::string empty = dir.file("empty.wav");
    fixtures::WriteFile(empty, "");
    const std::string pipe = dir.file("pipe.wav");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {text, empty, pipe, dir.path(), dir.file("missing.mp3")}) {
        SCOPED_TRACE(path);
        const Result result = Analyse(path);
        EXPECT_EQ(result.outcome, ColumnLevels::Outcome::Failed);
        EXPECT_TRUE(result.levels.empty());
    }
}

TEST(ColumnLevels, CancelFlagEndsThePass)
{
    fixtures::ScratchDir dir;
    const std::string path = dir.file("tone.mp3");
    ASSERT_TRUE(fixtures::MakePassages(path, 44100, 2, {"-c:a", "libmp3lame"}));
    auto cancel = std::make_shared<std::atomic<bool>>(true);
    const Result result = Analyse(path, cancel);
    EXPECT_EQ(result.outcome, ColumnLevels::Outcome::Cancelled);
    EXPECT_TRUE(result.levels.empty());
}

TEST(SongPass, MonoSamplesComeFromTheSamePassAsTheLevels)
{
    // Two minutes of MP3, mono samples for the first of them: the samples stop at the
    // minute, their end told at once; the levels come out in step all through, those of
    // the first minute from every frame decoded (as the whole decoded song has them), the
    // later ones a frame a column, as when no samples are wanted.
    fixtures::ScratchDir dir;
    const std::string repeated = dir.file("repeated.mp3"), decoded = dir.file("decoded.wav");
    ASSERT_TRUE(fixtures::MakePassages(dir.file("once.wav"), 44100, 2));
    ASSERT_TRUE(fixtures::Ffmpeg({"-stream_loop", "19", "-i", dir.file("once.wav"), "-c:a", "libmp3lame", "-b:a",
                                  "128k", repeated}));
    ASSERT_TRUE(fixtures::Ffmpeg({"-i", repeated, "-c:a", "pcm_f32le", decoded}));
    const Result alone = Analyse(repeated);
    const Result whole = Analyse(decoded);
    ASSERT_EQ(alone.outcome, ColumnLevels::Outcome::Complete);
    ASSERT_EQ(whole.outcome, ColumnLevels::Outcome::Complete);

    constexpr int kRate = 11025;
    constexpr std::size_t kSwitchColumn = 60 * kColumnsPerSecond;
    std::vector<ColumnLevels::Level> levels;
    std::size_t samples = 0;
    int ends = 0;
    std::size_t samplesAtEnd = 0;
    const auto outcome = SongPass(repeated)
                             .Levels(kColumnsPerSecond, [&](const ColumnLevels::Level* level, std::size_t count) {
                                 levels.insert(levels.end(), level, level + count);
                             })
                             .Mono(kRate, [&](const float*, std::size_t count, int) { samples += count; },
                                   [&] {
                                       ++ends;
                                       samplesAtEnd = samples;
                                   })
                             .MonoSeconds(60)
                             .Run();
    ASSERT_EQ(outcome, SongPass::Outcome::Complete);
    EXPECT_EQ(samples, std::size_t(60 * kRate));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(samplesAtEnd, samples);
    ASSERT_EQ(levels.size(), alone.levels.size());
    for (std::size_t i = 0; i < kSwitchColumn; ++i)
        EXPECT_NEAR(levels[i], whole.levels[i], 1) << "column " << i;
    for (std::size_t i = kSwitchColumn + 1; i < levels.size(); ++i)
        EXPECT_EQ(levels[i], alone.levels[i]) << "column " << i;
    const std::vector<ColumnLevels::Level> last(levels.begin() + 570, levels.end());
    EXPECT_NEAR(FirstColumnAbove(last, -60.0), 10, 1);
    EXPECT_NEAR(FirstColumnAbove(last, -15.0), 20, 1);
}

TEST(SongPass, WholeFilesGiveTheSameLevelsWithMonoSamplesOrWithout)
{
    fixtures::ScratchDir dir;
    const std::string path = dir.file("tone.flac");
    ASSERT_TRUE(fixtures::MakePassages(path, 48000, 2));
    std::vector<ColumnLevels::Level> levels;
    std::vector<float> mono;
    const auto outcome = SongPass(path)
                             .Levels(kColumnsPerSecond, [&](const ColumnLevels::Level* level, std::size_t count) {
                                 levels.insert(levels.end(), level, level + count);
                             })
                             .Mono(8000, [&](const float* s, std::size_t count, int) { mono.insert(mono.end(), s, s + count); })
                             .Run();
    ASSERT_EQ(outcome, SongPass::Outcome::Complete);
    EXPECT_EQ(levels, Analyse(path).levels);
    std::vector<float> alone;
    ASSERT_EQ(SongDecoder(path, 8000).Run(alone), SongDecoder::Outcome::Complete);
    EXPECT_EQ(mono, alone);
}

TEST(SongPass, MonoAtTheSongsOwnRateResampledApartIsTheSameAsAtOnce)
{
    // The window mixes to mono on the decoding thread and resamples on another: the samples
    // are those of both at once, also where the mix goes beyond full scale (clamped once,
    // after the resampling).
    fixtures::ScratchDir dir;
    const std::string path = dir.file("loud.mp3");
    ASSERT_TRUE(fixtures::Ffmpeg({"-f", "lavfi", "-i", "aevalsrc='0.95*sin(2*PI*440*t)|0.95*sin(2*PI*440*t+0.3)':s=44100:d=8",
                                  "-c:a", "libmp3lame", path}));
    std::vector<float> atOnce;
    ASSERT_EQ(SongDecoder(path, 11025).Run(atOnce), SongDecoder::Outcome::Complete);
    MonoResampler resampler(11025);
    std::vector<float> apart;
    int rate = 0;
    const auto outcome = SongPass(path)
                             .Mono(SongPass::kSourceRate,
                                   [&](const float* samples, std::size_t count, int at) {
                                       rate = at;
                                       resampler.AddMono(samples, int(count), at, apart);
                                   })
                             .Run();
    ASSERT_EQ(outcome, SongPass::Outcome::Complete);
    resampler.Flush(apart);
    EXPECT_EQ(rate, 44100);
    ASSERT_EQ(apart.size(), atOnce.size());
    float most = 0, farthest = 0;
    for (std::size_t i = 0; i < apart.size(); ++i) {
        most = std::max(most, std::fabs(atOnce[i]));
        farthest = std::max(farthest, std::fabs(apart[i] - atOnce[i]));
    }
    EXPECT_EQ(most, 1.0f) << "the mix reaches beyond full scale";
    EXPECT_LE(farthest, 1e-6f);
}
