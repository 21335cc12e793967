// The media player's requests, modes and positions, played into the null output on short
// files made with ffmpeg.
#include "audio/MediaPlayer.h"
#include "support/EventLoopWait.h"
#include "support/Fixtures.h"
#include "support/HostileSources.h"

#include <QTimer>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using fixtures::WaitUntil;

void Pause(int ms)
{
    // The condition never holds, so the wait always lasts the full ms; tests use this to let time
    // pass and then check that the position or mode did not move.
    WaitUntil([] { return false; }, ms);
}

class MediaPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Set before any player is made, so every player in the suite plays into the null output.
        TMediaPlayer::SetUseNullOutput(true);
        // The scratch files are made once for the whole suite and shared by every test; the tests
        // only read them.
        dir_ = new fixtures::ScratchDir;
        ASSERT_TRUE(fixtures::MakeTone(dir_->file("tone.wav"), 3.0));
        ASSERT_TRUE(fixtures::MakeTone(dir_->file("tone.mp3"), 3.0));
        ASSERT_TRUE(fixtures::MakeTone(dir_->file("tone.wma"), 3.0, 44100, 2, {"-c:a", "wmav2"}));
        // An 8000 Hz, single-channel tone, so that a later test can tell its properties apart from
        // those of the 44100 Hz stereo files.
        ASSERT_TRUE(fixtures::MakeTone(dir_->file("mono8k.wav"), 3.0, 8000, 1));
        // A text file and a zero-byte file named .wav are the inputs that Open must refuse.
        fixtures::WriteFile(dir_->file("notes.txt"), "Shopping list:\nbread\nmilk\n");
        fixtures::WriteFile(dir_->file("empty.wav"), "");
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        // Reset so that the pointer does not point at a deleted directory once the suite ends.
        dir_ = nullptr;
    }

    static QString File(const std::string& name) { return QString::fromStdString(dir_->file(name)); }

    // A player with the 3-second WAV tone open.
    std::unique_ptr<TMediaPlayer> OpenTone(const std::string& name = "tone.wav")
    {
        auto player = std::make_unique<TMediaPlayer>();
        player->SetFileName(File(name));
        // The result of Open is not checked here; each test asserts the mode, position or length
        // it relies on.
        player->Open();
        return player;
    }

    // Used as a WaitUntil condition that holds once playback has run out or been stopped.
    static bool Stopped(const TMediaPlayer& player) { return player.Mode() == TMediaPlayer::ModeStopped; }

    static fixtures::ScratchDir* dir_;
};

fixtures::ScratchDir* MediaPlayerTest::dir_ = nullptr;

// Runs a request and returns the text of the EMCIDeviceError it raised ("" if none).
std::string ErrorOf(const std::function<void()>& request)
{
    // Only EMCIDeviceError is caught, so any other exception still escapes and fails the test.
    try {
        request();
    } catch (const EMCIDeviceError& error) {
        return error.what();
    }
    return "";
}

// The requests that need an open file, each raising "No MCI device open" without one.
void ExpectRequestsRefusedWithoutFile(TMediaPlayer& player)
{
    // Mode 0 means no file is open; elsewhere the tests read 1 as stopped and 2 as playing.
    EXPECT_EQ(ErrorOf([&] { player.Play(); }), "No MCI device open");
    EXPECT_EQ(ErrorOf([&] { player.Stop(); }), "No MCI device open");
    EXPECT_EQ(ErrorOf([&] { player.SetPosition(0); }), "No MCI device open");
    EXPECT_EQ(ErrorOf([&] { player.Length(); }), "No MCI device open");
    // The queries and the time format never raise.
    EXPECT_EQ(ErrorOf([&] { player.SetTimeFormat(TMPTimeFormats::Milliseconds); }), "");
    EXPECT_EQ(player.Mode(), 0);
    EXPECT_EQ(player.Position(), 0);
}

TEST_F(MediaPlayerTest, WithoutAFileModeAndPositionAreZeroAndRequestsRaise)
{
    TMediaPlayer player;
    ExpectRequestsRefusedWithoutFile(player);
    // A start and an end do not make Play possible without a file.
    player.SetStartPos(1000);
    player.SetEndPos(2000);
    EXPECT_EQ(ErrorOf([&] { player.Play(); }), "No MCI device open");
}

TEST_F(MediaPlayerTest, FailedOpenRaisesTheDecodersTextAndLeavesNoFileOpen)
{
    struct Case {
        std::string file;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"missing.wav", "No such file or directory"},
        {"notes.txt", "Invalid data found when processing input"},
        {"empty.wav", "Invalid data found when processing input"},
    };
    // Each case begins with a file open and playing, so the failed Open has to close a playing
    // file, not just an idle one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A file was open and playing: the failed Open has closed it for good.
        auto player = OpenTone();
        player->Play();
        player->SetFileName(File(c.file));
        // The expected text is the decoder's own reason, such as the missing-file text for a path
        // that does not exist.
        EXPECT_EQ(ErrorOf([&] { player->Open(); }), c.text);
        ExpectRequestsRefusedWithoutFile(*player);
    }
}

TEST_F(MediaPlayerTest, OpenReplacingKeepsTheOpenFileUntilTheNewOneHasOpened)
{
    struct Case {
        std::string file;
        std::string text;
        bool decoderReason;
    };
    const std::vector<Case> cases = {
        {"missing.wav", "No such file or directory", false},
        {"notes.txt", "Invalid data found when processing input", true},
        {"empty.wav", "Invalid data found when processing input", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto player = OpenTone("mono8k.wav");
        player->Play();
        ASSERT_EQ(player->Mode(), TMediaPlayer::ModePlaying);
        // This starts as the opposite of the expected value, so if OpenReplacing raises nothing,
        // the check below fails instead of passing by default.
        bool decoderReason = !c.decoderReason;
        std::string text;
        try {
            player->OpenReplacing(File(c.file));
        } catch (const EMCIDeviceError& error) {
            text = error.what();
            decoderReason = error.IsDecoderReason();
        }
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(decoderReason, c.decoderReason);
        // The earlier file is still open, named and playing.
        EXPECT_EQ(player->FileName(), File("mono8k.wav"));
        EXPECT_EQ(player->Mode(), TMediaPlayer::ModePlaying);
        EXPECT_EQ(player->Length(), 3000);
        EXPECT_EQ(player->SampleRate(), 8000);
        // Playing again from 1000 ms and getting past 1200 ms shows that the earlier file still
        // decodes, not just that its name was kept.
        player->Stop();
        player->SetStartPos(1000);
        player->Play();
        EXPECT_TRUE(WaitUntil([&] { return player->Position() > 1200; }));
    }
    // A file that opens takes the earlier one's place: stopped at 0, with its properties.
    auto player = OpenTone("mono8k.wav");
    player->Play();
    // On success, OpenReplacing returns true and the new file's properties take over from those of
    // the 8 kHz mono file.
    EXPECT_TRUE(player->OpenReplacing(File("tone.wma")));
    EXPECT_EQ(player->FileName(), File("tone.wma"));
    EXPECT_EQ(player->Mode(), TMediaPlayer::ModeStopped);
    EXPECT_EQ(player->Position(), 0);
    EXPECT_EQ(player->SampleRate(), 44100);
    EXPECT_EQ(player->Channels(), 2);
    EXPECT_EQ(player->BitRate(), 128000);
}

TEST_F(MediaPlayerTest, PlaybackOnTheNullOutputIsReportedAsSilent)
{
    auto player = OpenTone();
    int silentStarts = 0;
    // The count is checked as soon as Play returns, so the signal has to be emitted during Play
    // itself.
    QObject::connect(player.get(), &TMediaPlayer::PlayingSilently, [&] { ++silentStarts; });
    player->Play();
    EXPECT_EQ(silentStarts, 1);
    player->Stop();
    player->Play();
    // A second Play after Stop emits the signal again, so the count rises to 2.
    EXPECT_EQ(silentStarts, 2) << "each silent playback tells so";
}

TEST_F(MediaPlayerTest, TheDecodersCommentaryStaysOffTheTerminal)
{
    // An MP3 with a stretch of junk in its middle: the decoder complains while playing.
    const std::string damaged = dir_->file("damaged.mp3");
    std::string bytes = fixtures::ReadFile(dir_->file("tone.mp3"));
    // The file must be long enough for the 4000 bytes that are overwritten, starting a third of
    // the way in, to lie inside it.
    ASSERT_GT(bytes.size(), 20000u);
    for (std::size_t i = bytes.size() / 3; i < bytes.size() / 3 + 4000; ++i)
        bytes[i] = char(i * 7919 % 251);
    fixtures::WriteFile(damaged, bytes);
    fixtures::ScratchDir captured;
    const std::string errors = captured.file("stderr");
    // Anything already buffered for stderr is flushed first, so earlier output does not land in
    // the captured file.
    fflush(stderr);
    // The real stderr descriptor is kept so that it can be put back once the player is gone.
    const int saved = dup(STDERR_FILENO);
    const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    dup2(file, STDERR_FILENO);
    // Once dup2 has put the file on descriptor 2, the extra descriptor is closed; descriptor 2
    // keeps the file open.
    close(file);
    {
        // The player lives in its own scope, so any output it writes while being destroyed is also
        // captured.
        TMediaPlayer player;
        player.SetFileName(QString::fromStdString(damaged));
        player.Open();
        player.Play();
        WaitUntil([&] { return Stopped(player); });
    }
    // The player's output is flushed into the captured file before stderr is restored; the file
    // must then be empty.
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    EXPECT_EQ(fixtures::ReadFile(errors), "");
}

TEST_F(MediaPlayerTest, HostileSourcesAreRefusedWithAClearTextAndWithoutHanging)
{
    fixtures::ScratchDir dir;
    ASSERT_TRUE(fixtures::MakeTone(dir.file("other.mp3"), 2.0));
    struct Case {
        std::string file;
        std::string text;
    };
    std::vector<Case> cases;
    // Every source that the fixture builds in the directory is expected to be refused as not
    // audio.
    for (const fixtures::ListSource& list : fixtures::MakeListSources(dir.path()))
        cases.push_back({list.name, "The file is not an audio file that can be opened."});
    cases.push_back({"live.mp3", "The file is not a regular file."});  // the lists' named pipe
    // A sparse file of 1 << 30 bytes, all zeros, with an .mp3 name.
    ASSERT_TRUE(fixtures::MakeSparseFile(dir.file("zeros.mp3"), off_t(1) << 30));
    cases.push_back({"zeros.mp3", "The file is not an audio file that can be opened."});
    // A single-frame image, so that a file ffmpeg can read but that holds no audio is refused as
    // well.
    ASSERT_TRUE(fixtures::Ffmpeg({"-f", "lavfi", "-i", "color=c=red:s=16x16", "-frames:v", "1", dir.file("picture.png")}));
    cases.push_back({"picture.png", "The file is not an audio file that can be opened."});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // As in the failed-open test, an open file is replaced by the hostile one, which must
        // leave no file open.
        auto player = OpenTone();
        player->SetFileName(QString::fromStdString(dir.file(c.file)));
        fixtures::HangGuard guard(60);
        EXPECT_EQ(ErrorOf([&] { player->Open(); }), c.text);
        ExpectRequestsRefusedWithoutFile(*player);
    }
}

TEST_F(MediaPlayerTest, AnOpenIsBrokenOffByCloseCancelDestructionOrALaterOpen)
{
    // Each action runs from the event loop that Open keeps running while it waits.
    enum class Action { Close, CancelOpen, Destroy, LaterOpen };
    // Each action breaks off the same Open in a different way; every case starts with a new
    // player.
    for (const Action action : {Action::Close, Action::CancelOpen, Action::Destroy, Action::LaterOpen}) {
        SCOPED_TRACE(int(action));
        auto player = std::make_unique<TMediaPlayer>();
        // Open is called through raw because the Destroy action resets player while that Open is
        // still running.
        TMediaPlayer* const raw = player.get();
        player->SetFileName(File("tone.wav"));
        bool acted = false;
        bool laterOpened = false;
        // A zero-delay timer only fires when the event loop runs, so the action happens inside
        // Open's wait if at all.
        QTimer::singleShot(0, [&] {
            acted = true;
            switch (action) {
            case Action::Close: player->Close(); break;
            case Action::CancelOpen: player->CancelOpen(); break;
            case Action::Destroy: player.reset(); break;
            case Action::LaterOpen:
                player->SetFileName(File("mono8k.wav"));
                laterOpened = player->Open();
                break;
            }
        });
        // This starts as true so that an Open which never returns false fails the check below.
        bool opened = true;
        EXPECT_EQ(ErrorOf([&] { opened = raw->Open(); }), "");
        EXPECT_TRUE(acted) << "events are handled while the file opens";
        // Whichever action broke it off, the outer Open returns false and raises nothing.
        EXPECT_FALSE(opened);
        if (action == Action::Destroy) {
            EXPECT_FALSE(player);
            continue;
        }
        if (action == Action::LaterOpen) {
            // The later open holds the player: the earlier one left it alone.
            EXPECT_TRUE(laterOpened);
            EXPECT_EQ(player->Mode(), TMediaPlayer::ModeStopped);
            EXPECT_EQ(player->FileName(), File("mono8k.wav"));
            EXPECT_EQ(player->Length(), 3000);
            continue;
        }
        ExpectRequestsRefusedWithoutFile(*player);
        // Nothing of the broken-off open lingers: the next one opens as usual.
        EXPECT_TRUE(player->Open());
        EXPECT_EQ(player->Length(), 3000);
    }
}

TEST_F(MediaPlayerTest, OpenGivesStoppedModePositionZeroAndTheFilesLength)
{
    struct Case {
        std::string file;
        int lengthMs;
        // Lossy formats get a tolerance of 60 ms; the WAV files must match exactly.
        int toleranceMs;  // lossy coders pad the stream to whole frames
    };
    const std::vector<Case> cases = {
        {"tone.wav", 3000, 0}, {"mono8k.wav", 3000, 0}, {"tone.mp3", 3000, 60}, {"tone.wma", 3000, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto player = OpenTone(c.file);
        EXPECT_EQ(player->FileName(), File(c.file));
        EXPECT_EQ(player->Mode(), 1);
        EXPECT_EQ(player->Position(), 0);
        EXPECT_NEAR(player->Length(), c.lengthMs, c.toleranceMs);
    }
}

TEST_F(MediaPlayerTest, PlayFromStartToEndPlaysInRealTimeAndStopsAtTheEnd)
{
    for (const std::string file : {"tone.wav", "tone.mp3", "tone.wma", "mono8k.wav"}) {
        SCOPED_TRACE(file);
        auto player = OpenTone(file);
        // With a start of 1000 and an end of 1500, Play should cover 500 ms of audio and then stop
        // at 1500.
        player->SetTimeFormat(TMPTimeFormats::Milliseconds);
        player->SetStartPos(1000);
        player->SetEndPos(1500);
        QElapsedTimer clock;
        clock.start();
        player->Play();
        EXPECT_EQ(player->Mode(), 2);

        // The position moves forward within the stretch while it plays.
        int last = 1000;
        bool moved = false;
        // On every poll the position must never go back and never pass the end; the wait ends when
        // the mode returns to 1, stopped.
        ASSERT_TRUE(WaitUntil([&] {
            const int mode = player->Mode();
            const int position = player->Position();
            EXPECT_GE(position, last);
            EXPECT_LE(position, 1500);
            // This records that at least one poll saw playback strictly between the start and the
            // end, not only the two ends.
            moved = moved || (mode == 2 && position > 1000 && position < 1500);
            last = position;
            return mode == 1;
        }));
        // Half a second of audio takes half a second to hear.
        EXPECT_GE(clock.elapsed(), 450);
        EXPECT_TRUE(moved);
        EXPECT_EQ(player->Position(), 1500);
        // After the stop, the position stays at the end.
        Pause(150);
        EXPECT_EQ(player->Mode(), 1);
        EXPECT_EQ(player->Position(), 1500);
    }
}

TEST_F(MediaPlayerTest, StopKeepsThePositionHeardAndPlayResumesThere)
{
    auto player = OpenTone();
    player->Play();
    ASSERT_TRUE(WaitUntil([&] { return player->Position() >= 300; }));
    player->Stop();
    EXPECT_EQ(player->Mode(), 1);
    const int stoppedAt = player->Position();
    // The stop position is at or after the 300 ms that was waited for and before the file's end.
    EXPECT_GE(stoppedAt, 300);
    EXPECT_LT(stoppedAt, 3000);
    Pause(200);
    EXPECT_EQ(player->Position(), stoppedAt);

    // Without a start, Play goes on from where it stopped.
    player->Play();
    EXPECT_EQ(player->Mode(), 2);
    EXPECT_GE(player->Position(), stoppedAt);
    // Play resumes from the stop position; 200 ms covers the time that passes between Play and the
    // reads.
    EXPECT_LT(player->Position(), stoppedAt + 200);
    player->Stop();
    // Stop when nothing plays changes nothing.
    const int again = player->Position();
    player->Stop();
    EXPECT_EQ(player->Mode(), 1);
    EXPECT_EQ(player->Position(), again);
}

TEST_F(MediaPlayerTest, StartAndEndApplyToTheNextPlayOnly)
{
    auto player = OpenTone();
    // Start and end are used by this one Play; they are cleared for the next one.
    player->SetStartPos(1000);
    player->SetEndPos(1200);
    player->Play();
    ASSERT_TRUE(WaitUntil([&] { return Stopped(*player); }));
    EXPECT_EQ(player->Position(), 1200);

    // This Play has neither: it goes on from 1200 towards the end of the file.
    player->Play();
    EXPECT_EQ(player->Mode(), 2);
    // Without an end, playback carries on past 1200 ms; passing 1400 ms while still playing shows
    // that no stale end remained.
    ASSERT_TRUE(WaitUntil([&] { return player->Position() > 1400; }));
    EXPECT_EQ(player->Mode(), 2);
    player->Stop();

    // An end alone: from where it stopped up to the end.
    const int from = player->Position();
    // Without a start, playback begins from the current position and stops 300 ms later, at the
    // given end.
    player->SetEndPos(from + 300);
    player->Play();
    ASSERT_TRUE(WaitUntil([&] { return Stopped(*player); }));
    EXPECT_EQ(player->Position(), from + 300);
}

TEST_F(MediaPlayerTest, SeekStopsPlaybackAndMovesThePosition)
{
    auto player = OpenTone();
    // Seeking on a stopped player moves the position and leaves it stopped.
    player->SetPosition(2000);
    EXPECT_EQ(player->Mode(), 1);
    EXPECT_EQ(player->Position(), 2000);

    player->Play();
    EXPECT_GE(player->Position(), 2000);
    ASSERT_TRUE(WaitUntil([&] { return player->Position() >= 2100; }));
    // A seek during playback stops it; the position then stays at 500 ms even after 200 ms have
    // passed.
    player->SetPosition(500);
    EXPECT_EQ(player->Mode(), 1);
    EXPECT_EQ(player->Position(), 500);
    Pause(200);
    EXPECT_EQ(player->Position(), 500);

    // Playback goes on from the seek.
    player->Play();
    EXPECT_GE(player->Position(), 500);
    // Playback resumes from the seek point, give or take the time that passes before the read.
    EXPECT_LT(player->Position(), 700);
    player->Stop();
}

TEST_F(MediaPlayerTest, PositionsOutsideTheFileAreRefusedWithoutEffect)
{
    auto player = OpenTone();
    EXPECT_TRUE(player->LastError().isEmpty());
    player->SetPosition(700);
    // The file is 3000 ms long, so -1 and 3001 fall just outside it; each is refused with a
    // LastError, and the position stays at 700.
    for (int bad : {-1, 3001}) {
        SCOPED_TRACE(bad);
        player->SetPosition(bad);
        EXPECT_FALSE(player->LastError().isEmpty());
        EXPECT_EQ(player->Position(), 700);
    }
    // A start outside the file, or an end before the start: nothing plays.
    struct Range {
        int from, to;
    };
    // A start before 0, a start past the end, and an end before the start: in each case Play
    // leaves the player stopped at 700.
    for (Range r : {Range{-200, 1000}, Range{3200, 3500}, Range{1500, 1000}}) {
        SCOPED_TRACE(r.from);
        player->SetStartPos(r.from);
        player->SetEndPos(r.to);
        player->Play();
        EXPECT_EQ(player->Mode(), 1);
        EXPECT_EQ(player->Position(), 700);
    }
    // A refused seek during playback leaves it playing.
    player->Play();
    // A refused seek during playback neither stops it nor moves it.
    player->SetPosition(-5);
    EXPECT_EQ(player->Mode(), 2);
    player->Stop();

    // An end beyond the file plays to the file's end.
    player->SetStartPos(2700);
    // An end of 4000 on a 3000 ms file: playback runs to 3000 and stops there.
    player->SetEndPos(4000);
    player->Play();
    EXPECT_EQ(player->Mode(), 2);
    ASSERT_TRUE(WaitUntil([&] { return Stopped(*player); }));
    EXPECT_EQ(player->Position(), 3000);

    // A new Open forgets the refusals.
    player->Open();
    EXPECT_TRUE(player->LastError().isEmpty());
}

TEST_F(MediaPlayerTest, PlayAtTheEndStartsAgainFromTheTop)
{
    for (const std::string file : {"tone.wav", "tone.mp3"}) {
        SCOPED_TRACE(file);
        auto player = OpenTone(file);
        const int length = player->Length();
        // Playback starts 300 ms before the end and stops at the full length.
        player->SetStartPos(length - 300);
        player->Play();
        ASSERT_TRUE(WaitUntil([&] { return Stopped(*player); }));
        EXPECT_EQ(player->Position(), length);

        // Neither start nor end: from the top.
        player->Play();
        EXPECT_EQ(player->Mode(), 2);
        EXPECT_LT(player->Position(), 200);
        player->Stop();

        // With an end set, the rule does not apply: from the end to the end plays nothing.
        player->SetPosition(length);
        // With an end equal to the position, Play stays stopped at the end.
        player->SetEndPos(length);
        player->Play();
        EXPECT_EQ(player->Mode(), 1);
        EXPECT_EQ(player->Position(), length);
    }
}

TEST_F(MediaPlayerTest, PlayWhilePlayingRestartsAndOpenStopsPlayback)
{
    auto player = OpenTone();
    player->SetStartPos(2000);
    player->Play();
    ASSERT_TRUE(WaitUntil([&] { return player->Position() >= 2100; }));
    // A new start and end given while playing take effect on the next Play, which restarts within
    // 500 to 700 ms.
    player->SetStartPos(500);
    player->SetEndPos(700);
    player->Play();
    EXPECT_EQ(player->Mode(), 2);
    EXPECT_LT(player->Position(), 700);
    ASSERT_TRUE(WaitUntil([&] { return Stopped(*player); }));
    EXPECT_EQ(player->Position(), 700);

    player->Play();
    EXPECT_EQ(player->Mode(), 2);
    player->SetFileName(File("mono8k.wav"));
    // Opening another file while one plays stops playback; after 200 ms the position is still 0.
    player->Open();
    EXPECT_EQ(player->Mode(), 1);
    EXPECT_EQ(player->Position(), 0);
    Pause(200);
    EXPECT_EQ(player->Position(), 0);
}

TEST_F(MediaPlayerTest, DestroyingOrClosingWhilePlayingEndsCleanly)
{
    // Round 0 leaves the scope straight after Play, round 1 uses the MP3 after 50 ms, and round 2
    // closes after 100 ms; the unique_ptr destroys each player at the end of its round.
    for (int round = 0; round < 3; ++round) {
        auto player = OpenTone(round == 1 ? "tone.mp3" : "tone.wav");
        player->Play();
        Pause(50 * round);
        if (round == 2) {
            player->Close();
            // After Close, the player refuses requests just as one that never had a file open.
            ExpectRequestsRefusedWithoutFile(*player);
        }
    }
}

}  // namespace
