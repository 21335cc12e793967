// Looped playback: the stretch decoded again and again into the player's queue with no
// gap between passes, and the player's positions and modes while it loops, on the null
// output with files made by ffmpeg.
#include "audio/AudioBuffer.h"
#include "audio/AudioDecoder.h"
#include "audio/LoopedDecoding.h"
#include "audio/MediaPlayer.h"
#include "support/EventLoopWait.h"
#include "support/Fixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using fixtures::WaitUntil;

class LoopedPlaybackTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TMediaPlayer::SetUseNullOutput(true);
        dir_ = new fixtures::ScratchDir;
        // A stereo chirp whose channels differ, so that any slip of a sample or a channel shows.
        ASSERT_TRUE(fixtures::Ffmpeg({"-f", "lavfi", "-i",
                                      "aevalsrc=0.5*sin(2*PI*(300+150*t)*t)|0.4*sin(2*PI*(500+90*t)*t):s=44100:d=3",
                                      "-c:a", "pcm_s16le", dir_->file("chirp.wav")}));
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }
    static std::string Chirp() { return dir_->file("chirp.wav"); }

    static fixtures::ScratchDir* dir_;
};

fixtures::ScratchDir* LoopedPlaybackTest::dir_ = nullptr;

std::vector<int16_t> DecodeOnce(AudioDecoder& decoder, int64_t fromMs, int64_t toMs)
{
    std::vector<int16_t> samples;
    decoder.DecodeRange(fromMs, toMs, [&](const int16_t* data, size_t frames) {
        samples.insert(samples.end(), data, data + frames * size_t(decoder.OutputChannels()));
        return true;
    });
    return samples;
}

TEST_F(LoopedPlaybackTest, TheQueueReceivesThePassesJoinedWithoutAGap)
{
    struct Case {
        int64_t fromMs, toMs;
        int outputRate;
        int64_t passFrames;
    };
    const Case cases[] = {
        {1000, 1500, 44100, 22050},
        {0, 250, 44100, 11025},
        {2700, 3000, 44100, 13230},   // up to the file's end
        {1000, 1500, 48000, 24000},   // converted to another rate, as a sound device may ask
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromMs);
        AudioDecoder decoder(Chirp());
        decoder.SetOutputFormat(c.outputRate, 2);
        const std::vector<int16_t> pass = DecodeOnce(decoder, c.fromMs, c.toMs);
        ASSERT_EQ(int64_t(pass.size()), c.passFrames * 2);

        // The decoding thread feeds a small queue, as the player's does; three and a half
        // passes are taken from it and then the queue is cancelled, which ends the loop.
        constexpr size_t kFrameBytes = 2 * sizeof(int16_t);
        PcmQueue queue(4096);
        std::vector<int64_t> reported;
        std::thread decoding([&] {
            DecodeLooped(
                decoder, c.fromMs, c.toMs,
                [&queue](const int16_t* samples, size_t frames) {
                    return queue.Push(reinterpret_cast<const uint8_t*>(samples), frames * kFrameBytes);
                },
                [&reported](int64_t frames) { reported.push_back(frames); });
            queue.Finish();
        });
        const size_t wanted = size_t(c.passFrames) * 7 / 2 * 2;
        std::vector<int16_t> heard(wanted);
        size_t got = 0;
        while (got < wanted) {
            const size_t bytes = queue.Pop(reinterpret_cast<uint8_t*>(heard.data() + got),
                                           std::min<size_t>((wanted - got) * sizeof(int16_t), 1000) / kFrameBytes *
                                               kFrameBytes);
            got += bytes / sizeof(int16_t);
            if (bytes == 0)
                std::this_thread::yield();
        }
        queue.Cancel();
        decoding.join();

        EXPECT_EQ(reported, std::vector<int64_t>{c.passFrames});
        size_t mismatches = 0;
        for (size_t i = 0; i < heard.size(); ++i)
            mismatches += heard[i] != pass[i % pass.size()];
        EXPECT_EQ(mismatches, 0u);
    }
}

// An edited selection: after two passes the loop goes over to another decoder's stretch,
// joined on the very next sample, and loops that from then on.
TEST_F(LoopedPlaybackTest, TheLoopGoesOverToAnotherStretchAtAPassBoundary)
{
    AudioDecoder first(Chirp());
    AudioDecoder second(Chirp());
    first.SetOutputFormat(44100, 2);
    second.SetOutputFormat(44100, 2);
    const std::vector<int16_t> passA = DecodeOnce(first, 1000, 1500);
    const std::vector<int16_t> passB = DecodeOnce(second, 2000, 2250);
    ASSERT_EQ(passA.size(), 22050u * 2);
    ASSERT_EQ(passB.size(), 11025u * 2);

    std::vector<int16_t> heard;
    const size_t wanted = passA.size() * 2 + passB.size() * 3;
    std::vector<int64_t> reported;
    int asked = 0;
    DecodeLooped(
        first, 1000, 1500,
        [&](const int16_t* samples, size_t frames) {
            heard.insert(heard.end(), samples, samples + frames * 2);
            return heard.size() < wanted;
        },
        [&reported](int64_t frames) { reported.push_back(frames); },
        [&]() -> std::optional<LoopStretch> {
            if (++asked == 2)
                return LoopStretch{&second, 2000, 2250};
            return std::nullopt;
        });
    EXPECT_EQ(reported, (std::vector<int64_t>{22050, 11025}));
    ASSERT_GE(heard.size(), wanted);
    std::vector<int16_t> expected;
    for (const auto* pass : {&passA, &passA, &passB, &passB, &passB})
        expected.insert(expected.end(), pass->begin(), pass->end());
    size_t mismatches = 0;
    for (size_t i = 0; i < expected.size(); ++i)
        mismatches += heard[i] != expected[i];
    EXPECT_EQ(mismatches, 0u);
}

// The player goes over to a file handed over while it loops: from then on the file heard
// and the positions are those of the new file; the player's own file stays.
TEST_F(LoopedPlaybackTest, AFileHandedOverIsLoopedFromTheNextPass)
{
    const std::string other = dir_->file("short.wav");
    ASSERT_TRUE(fixtures::Ffmpeg({"-f", "lavfi", "-i", "sine=frequency=600:sample_rate=22050:duration=0.2", "-c:a",
                                  "pcm_s16le", other}));
    TMediaPlayer player;
    player.SetFileName(QString::fromStdString(Chirp()));
    ASSERT_TRUE(player.Open());
    // Not while nothing loops.
    EXPECT_FALSE(player.ContinueLoopWith(QString::fromStdString(other)));
    EXPECT_TRUE(player.LoopFileHeard().isEmpty());

    player.PlayLooped(1000, 1300);
    EXPECT_EQ(player.LoopFileHeard(), QString::fromStdString(Chirp()));
    ASSERT_TRUE(player.ContinueLoopWith(QString::fromStdString(other)));
    // Heard within the pass in progress and the queue's half second.
    ASSERT_TRUE(WaitUntil([&] { return player.LoopFileHeard() == QString::fromStdString(other); }, 1500));
    int wraps = 0;
    int32_t last = player.Position();
    WaitUntil([&] {
        EXPECT_EQ(player.Mode(), TMediaPlayer::ModePlaying);
        EXPECT_EQ(player.LoopFileHeard(), QString::fromStdString(other));
        const int32_t now = player.Position();
        EXPECT_GE(now, 0);
        EXPECT_LE(now, 200);
        if (now < last - 100)
            ++wraps;
        last = now;
        return false;
    }, 700);
    EXPECT_GE(wraps, 2);
    EXPECT_EQ(player.FileName(), QString::fromStdString(Chirp()));
    EXPECT_EQ(player.Length(), 3000);
    player.Stop();
    EXPECT_TRUE(player.LoopFileHeard().isEmpty());
}

TEST_F(LoopedPlaybackTest, AStretchWithNothingToDecodeEndsTheLoop)
{
    AudioDecoder decoder(Chirp());
    int calls = 0;
    DecodeLooped(decoder, 5000, 6000, [&](const int16_t*, size_t) { return ++calls < 1000; });
    EXPECT_EQ(calls, 0);
}

TEST_F(LoopedPlaybackTest, PositionsWrapWithinTheStretchAndThePlayerPlaysUntilStopped)
{
    TMediaPlayer player;
    player.SetFileName(QString::fromStdString(Chirp()));
    ASSERT_TRUE(player.Open());
    player.PlayLooped(1000, 1300);
    EXPECT_TRUE(player.LastError().isEmpty());

    // Over four passes' time the position stays within the stretch and falls back to its
    // start after each pass.
    int wraps = 0;
    int32_t last = player.Position();
    QElapsedTimer clock;
    clock.start();
    WaitUntil([&] {
        EXPECT_EQ(player.Mode(), TMediaPlayer::ModePlaying);
        const int32_t now = player.Position();
        EXPECT_GE(now, 1000);
        EXPECT_LE(now, 1300);
        if (now < last - 150)
            ++wraps;
        last = now;
        return false;
    }, 1200);
    EXPECT_GE(wraps, 2);
    EXPECT_LE(wraps, 4);

    player.Stop();
    EXPECT_EQ(player.Mode(), TMediaPlayer::ModeStopped);
    EXPECT_GE(player.Position(), 1000);
    EXPECT_LE(player.Position(), 1300);

    // A plain Play afterwards plays its stretch once and ends.
    player.SetStartPos(2700);
    player.Play();
    EXPECT_EQ(player.Mode(), TMediaPlayer::ModePlaying);
    EXPECT_TRUE(WaitUntil([&] { return player.Mode() == TMediaPlayer::ModeStopped; }, 3000));
    EXPECT_EQ(player.Position(), 3000);
}

TEST_F(LoopedPlaybackTest, ALoopBeyondTheEndLoopsUpToTheEnd)
{
    TMediaPlayer player;
    player.SetFileName(QString::fromStdString(Chirp()));
    ASSERT_TRUE(player.Open());
    player.PlayLooped(2800, 9000);
    int32_t highest = 0;
    bool wrapped = false;
    WaitUntil([&] {
        const int32_t now = player.Position();
        wrapped = wrapped || now < highest - 100;
        highest = std::max(highest, now);
        return false;
    }, 600);
    EXPECT_EQ(player.Mode(), TMediaPlayer::ModePlaying);
    EXPECT_TRUE(wrapped);
    EXPECT_LE(highest, 3000);
    player.Stop();
}

TEST_F(LoopedPlaybackTest, AnEmptyOrOutsideStretchIsRefusedWithoutEffect)
{
    const std::pair<int32_t, int32_t> stretches[] = {{1000, 1000}, {1000, 900}, {-1, 500}, {3001, 4000}, {3000, 3500}};
    for (const auto& [from, to] : stretches) {
        SCOPED_TRACE(from);
        TMediaPlayer fresh;
        fresh.SetFileName(QString::fromStdString(Chirp()));
        ASSERT_TRUE(fresh.Open());
        fresh.SetPosition(500);
        fresh.PlayLooped(from, to);
        EXPECT_FALSE(fresh.LastError().isEmpty());
        EXPECT_EQ(fresh.Mode(), TMediaPlayer::ModeStopped);
        EXPECT_EQ(fresh.Position(), 500);
    }
    TMediaPlayer closed;
    EXPECT_THROW(closed.PlayLooped(0, 100), EMCIDeviceError);
}

TEST_F(LoopedPlaybackTest, PlayOrASeekEndsTheLoop)
{
    TMediaPlayer player;
    player.SetFileName(QString::fromStdString(Chirp()));
    ASSERT_TRUE(player.Open());
    player.PlayLooped(0, 200);
    player.SetPosition(2000);
    EXPECT_EQ(player.Mode(), TMediaPlayer::ModeStopped);
    EXPECT_EQ(player.Position(), 2000);

    player.PlayLooped(0, 200);
    player.SetStartPos(2800);
    player.Play();
    EXPECT_TRUE(WaitUntil([&] { return player.Mode() == TMediaPlayer::ModeStopped; }, 3000));
    EXPECT_EQ(player.Position(), 3000);
}

}  // namespace
