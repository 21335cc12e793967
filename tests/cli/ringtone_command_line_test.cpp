// The ringtone command's parts that need no song: reading its command line, naming the
// ringtones, and working through the songs a fixed number at a time.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

#include "cli/RingtoneBatch.h"
#include "cli/RingtoneCommandLine.h"
#include "ringtone/RingtoneMaker.h"

namespace {

using Action = RingtoneCommandLine::Action;

RingtoneCommandLine Read(const std::vector<std::string>& arguments)
{
    return RingtoneCommandLine(arguments, 6);
}

}  // namespace

TEST(RingtoneCommandLine, DefaultsAreAnM4rOfThirtySecondsBesideEachSongOnePerCore)
{
    const RingtoneCommandLine line = Read({"a.mp3", "b c.wav"});
    ASSERT_EQ(line.action(), Action::Run) << line.error();
    const RingtoneSettings& settings = line.settings();
    EXPECT_EQ(settings.format, "m4r");
    EXPECT_EQ(settings.length, MediaTime::FromSeconds(30));
    EXPECT_FALSE(settings.sound.fadeInOut);
    EXPECT_FALSE(settings.sound.makeLoud);
    EXPECT_EQ(settings.outputFolder, "");
    EXPECT_FALSE(settings.from || settings.to);
    EXPECT_FALSE(settings.replace);
    EXPECT_EQ(settings.jobs, 6);
    EXPECT_EQ(settings.songs, (std::vector<std::string>{"a.mp3", "b c.wav"}));
}

TEST(RingtoneCommandLine, EveryOptionInLongAndShortFormsAnywhereOnTheLine)
{
    const RingtoneCommandLine line =
        Read({"x.mp3", "--format=ogg", "-l", "40", "--fade", "--loud", "-o", "out dir", "--replace", "-j3", "--",
              "--odd name.mp3"});
    ASSERT_EQ(line.action(), Action::Run) << line.error();
    const RingtoneSettings& settings = line.settings();
    EXPECT_EQ(settings.format, "ogg");
    EXPECT_EQ(settings.length, MediaTime::FromSeconds(40));
    EXPECT_TRUE(settings.sound.fadeInOut);
    EXPECT_TRUE(settings.sound.makeLoud);
    EXPECT_EQ(settings.outputFolder, "out dir");
    EXPECT_TRUE(settings.replace);
    EXPECT_EQ(settings.jobs, 3);
    EXPECT_EQ(settings.songs, (std::vector<std::string>{"x.mp3", "--odd name.mp3"}));

    const RingtoneCommandLine segment = Read({"--from", "1:23.456", "--to=00:01:53.456", "--output-dir=o", "s.wav"});
    ASSERT_EQ(segment.action(), Action::Run) << segment.error();
    EXPECT_EQ(*segment.settings().from, MediaTime{83456});
    EXPECT_EQ(*segment.settings().to, MediaTime{113456});
    EXPECT_EQ(segment.settings().outputFolder, "o");

    // Any length up to 40 s for an iPhone ringtone.
    const RingtoneCommandLine iphone = Read({"-l", "25.5", "s.wav"});
    ASSERT_EQ(iphone.action(), Action::Run) << iphone.error();
    EXPECT_EQ(iphone.settings().length, MediaTime{25500});
}

TEST(RingtoneCommandLine, HelpAndVersionWinOverEverythingElse)
{
    EXPECT_EQ(Read({"--help"}).action(), Action::Help);
    EXPECT_EQ(Read({"-h", "--bogus"}).action(), Action::Help);
    EXPECT_EQ(Read({"--version"}).action(), Action::Version);
    EXPECT_EQ(Read({"-V", "x.mp3"}).action(), Action::Version);
    EXPECT_NE(RingtoneCommandLine::HelpText().find("--output-dir"), std::string::npos);
}

TEST(RingtoneCommandLine, AWrongCommandLineSaysWhy)
{
    const struct {
        std::vector<std::string> arguments;
        const char* why;
    } cases[] = {
        {{}, "no song given"},
        {{"--bogus", "a.mp3"}, "unknown option --bogus"},
        {{"-x", "a.mp3"}, "unknown option -x"},
        {{"a.mp3", "--format"}, "option --format needs a value"},
        {{"-j"}, "option --jobs needs a value"},
        {{"-f", "wav", "a.mp3"}, "unknown format 'wav' (choose mp3, amr, m4r or ogg)"},
        {{"-l", "ten", "a.mp3"}, "'ten' is not a length in seconds"},
        {{"-l", "0", "a.mp3"}, "'0' is not a length in seconds"},
        {{"-l", "41", "a.mp3"}, "an iPhone ringtone can be at most 40 seconds long"},
        {{"-f", "mp3", "-l", "25", "a.mp3"}, "the length of an mp3 ringtone is 20, 30 or 40 seconds"},
        {{"-j", "0", "a.mp3"}, "'0' is not a number of songs at once (1 to 256)"},
        {{"-j", "2x", "a.mp3"}, "'2x' is not a number of songs at once (1 to 256)"},
        {{"--from", "1:00", "a.mp3"}, "--from and --to go together"},
        {{"--from", "1:00", "--to", "0:30", "a.mp3"}, "--to must come after --from"},
        {{"--from", "1:00", "--to", "1:41", "a.mp3"}, "an iPhone ringtone can be at most 40 seconds long"},
        {{"--from", "1:00", "--to", "1:20", "a.mp3", "b.mp3"}, "--from and --to are for a single song"},
        {{"--from", "1:00", "--to", "1:20", "-l", "20", "a.mp3"},
         "--length is for a suggested ringtone, not with --from and --to"},
        {{"--from", "1:75", "--to", "2:00", "a.mp3"}, "'1:75' is not a time (83.456, 1:23.456 or 00:01:23.456)"},
        {{"-o", "", "a.mp3"}, "the output folder's name is empty"},
    };
    for (const auto& wrong : cases) {
        const RingtoneCommandLine line = Read(wrong.arguments);
        EXPECT_EQ(line.action(), Action::Wrong) << wrong.why;
        EXPECT_EQ(line.error(), wrong.why);
    }
    // A longer segment is fine for the other formats.
    EXPECT_EQ(Read({"-f", "ogg", "--from", "1:00", "--to", "1:41", "a.mp3"}).action(), Action::Run);
}

TEST(RingtoneMaker, TheRingtoneIsNamedAfterTheSongBesideItOrInTheChosenFolder)
{
    const struct {
        const char* song;
        const char* folder;
        const char* format;
        const char* target;
    } cases[] = {
        {"song.mp3", "", "m4r", "song (ringtone).m4r"},
        {"song", "", "m4r", "song (ringtone).m4r"},
        {"music/My Song.v2.wav", "", "ogg", "music/My Song.v2 (ringtone).ogg"},
        {"/abs/path/track", "", "mp3", "/abs/path/track (ringtone).mp3"},
        {"/abs/.hidden", "", "amr", "/abs/.hidden (ringtone).amr"},
        {"music/song.flac", "out", "m4r", "out/song (ringtone).m4r"},
        {"song.mp3", "/tmp/rings/", "mp3", "/tmp/rings/song (ringtone).mp3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RingtoneMaker::TargetFor(c.song, c.folder, c.format).path, c.target) << c.song;
    // The title is the ringtone's base name.
    EXPECT_EQ(RingtoneMaker::TargetFor("music/My Song.v2.wav", "out", "ogg").title, "My Song.v2 (ringtone)");
}

TEST(RingtoneBatch, EveryItemOnceAtMostTheGivenNumberAtOnceAndFailuresCounted)
{
    for (int threads : {1, 3}) {
        std::mutex mutex;
        std::condition_variable changed;
        int running = 0, most = 0;
        std::multiset<std::size_t> reported;
        const std::size_t failed = RingtoneBatch(threads).Run(
            10,
            [&](std::size_t item) {
                std::unique_lock<std::mutex> lock(mutex);
                most = std::max(most, ++running);
                changed.notify_all();
                // The first items wait until every thread is at work at the same time.
                changed.wait_for(lock, std::chrono::seconds(10), [&] { return most == threads; });
                --running;
                return item % 4 != 1;
            },
            [&](std::size_t item, bool succeeded) {
                EXPECT_EQ(succeeded, item % 4 != 1);
                reported.insert(item);
            });
        EXPECT_EQ(failed, 3u);   // items 1, 5 and 9
        EXPECT_EQ(most, threads);
        EXPECT_EQ(reported, (std::multiset<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
}
