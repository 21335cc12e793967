// The parts of av that need no audio file: time texts, the command line, the selection,
// the encoders' allowed values, the MPEG frame headers, fades, gain and the loudness meter.
#include "base/MediaTime.h"
#include "encoder/FfmpegPtr.h"
#include "encoder/command/CommandLine.h"
#include "encoder/command/Selection.h"
#include "encoder/command/ToolError.h"
#include "encoder/shaping/LevelShape.h"
#include "encoder/shaping/LoudnessMeter.h"
#include "encoder/source/MpegFrames.h"
#include "encoder/target/OutputChoice.h"

#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using av::Codec;
using av::Container;

// --- time texts --------------------------------------------------------------------

struct TimeCase {
    // The exact string handed to ParseClockText; an empty milliseconds means the parser must
    // refuse it.
    const char* text;
    std::optional<std::int64_t> milliseconds;
};

// Each TimeCase in the suite below runs as a test of its own, so one refused or misread text names
// itself without stopping the rest.
class TimeTextTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeTextTest, ReadsClockTimes)
{
    // ParseClockText gives an optional whose milliseconds field counts from zero and may be
    // negative.
    const auto time = ParseClockText(GetParam().text);
    // ASSERT rather than EXPECT, so that a case where the parser and the table disagree on success
    // stops before the optional is dereferenced.
    ASSERT_EQ(time.has_value(), GetParam().milliseconds.has_value()) << GetParam().text;
    if (time) {
        // Compared only when both sides hold a value; the streamed text names the failing case.
        EXPECT_EQ(time->milliseconds, *GetParam().milliseconds) << GetParam().text;
    }
}

// Worked cases: hours may pass 99 ("100:00:00" is 360000000), fields need no padding ("1:2:3" is
// 3723000) and seconds may pass 59 ("075" is 75000). A minus sign belongs to its own field alone,
// so "00:-01:30" is -60000 + 30000 = -30000, and on the seconds it covers the fraction as well
// (-1250). A fraction is read as the leading digits after the point: ".05" is 50 ms, ".1234" and
// ".154250" are cut to 123 and 154, and seven digits are refused. Spaces, a plus sign, a comma, a
// bare point or a fraction outside the seconds are refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, TimeTextTest,
    ::testing::Values(TimeCase{"00:00:20", 20000}, TimeCase{"00:00:00", 0}, TimeCase{"01:00:00", 3600000},
                      TimeCase{"00:59:59", 3599000}, TimeCase{"100:00:00", 360000000},
                      TimeCase{"00:00:-01", -1000}, TimeCase{"-01:00:00", -3600000},
                      TimeCase{"00:-01:30", -30000}, TimeCase{"1:2:3", 3723000}, TimeCase{"00:00:075", 75000},
                      TimeCase{"00:01:23.456", 83456}, TimeCase{"00:00:20.5", 20500},
                      TimeCase{"00:00:20.05", 20050}, TimeCase{"00:00:-01.250", -1250},
                      TimeCase{"", std::nullopt}, TimeCase{"00:00", std::nullopt},
                      TimeCase{"00:00:00:00", std::nullopt}, TimeCase{"00:00:2x", std::nullopt},
                      TimeCase{"00::20", std::nullopt}, TimeCase{"00:00:-", std::nullopt},
                      TimeCase{" 00:00:20", std::nullopt}, TimeCase{"00:00:20.", std::nullopt},
                      TimeCase{"00:00:20.1234567", std::nullopt},
                      TimeCase{"00:00:20.1234", 20123}, TimeCase{"00:00:20.154250", 20154}, TimeCase{"00:00.5:20", std::nullopt},
                      TimeCase{"00:00:20,5", std::nullopt}, TimeCase{"+0:00:20", std::nullopt},
                      TimeCase{"9999999999:00:00", std::nullopt}));

// --- command line --------------------------------------------------------------------

const std::vector<std::string> kMp3Line = {"-i", "/music/song.mp3", "-ss", "00:00:20", "-t", "00:00:10",
                                           "-acodec", "mp3", "-ab", "64", "-ac", "2", "/tones/ring tone.mp3"};
// Unlike the MP3 line, this one also names the container with -f and the sample rate with -ar.
const std::vector<std::string> kAmrLine = {"-i", "/music/song.mp3", "-ss", "00:00:20", "-t", "00:00:10",
                                           "-f", "amr", "-acodec", "amr_nb", "-ab", "32", "-ac", "1",
                                           "-ar", "8000", "/tones/ring.amr"};

// Each field of the Request comes straight from its option; the target keeps its space because the
// whole last argument is taken as one path.
TEST(CommandLineTest, ReadsTheMp3Line)
{
    const av::Request r = av::ParseCommandLine(kMp3Line);
    EXPECT_EQ(r.source, "/music/song.mp3");
    EXPECT_EQ(r.start, MediaTime::FromSeconds(20));
    EXPECT_EQ(r.length, MediaTime::FromSeconds(10));
    EXPECT_EQ(r.codec, Codec::Mp3);
    EXPECT_EQ(r.container, Container::Mp3);
    // The bit rate is held in kbit/s as a double, so rates such as 12.2 survive.
    EXPECT_EQ(r.bitRateKbps, 64.0);
    EXPECT_EQ(r.channels, 2);
    // With no -ar the sample rate stays empty rather than defaulting.
    EXPECT_FALSE(r.sampleRate);
    EXPECT_EQ(r.target, "/tones/ring tone.mp3");
}

TEST(CommandLineTest, ReadsTheAmrLine)
{
    const av::Request r = av::ParseCommandLine(kAmrLine);
    EXPECT_EQ(r.codec, Codec::AmrNb);
    EXPECT_EQ(r.container, Container::Amr);
    EXPECT_EQ(r.bitRateKbps, 32.0);
    EXPECT_EQ(r.channels, 1);
    EXPECT_EQ(r.sampleRate, 8000);
    EXPECT_EQ(r.target, "/tones/ring.amr");
}

// The value after -i is taken whole even when it begins with a dash, and the last argument is the
// target even when it looks like an option. Negative start and length texts are accepted at this
// stage; SelectionFor is where empty selections are refused.
TEST(CommandLineTest, TakesOptionsInAnyOrderAndTheLastArgumentAsTarget)
{
    const av::Request r = av::ParseCommandLine({"-ar", "8000", "-t", "00:00:-05", "-acodec", "amr_nb", "-i",
                                                "-odd source", "-ss", "-01:00:00", "-ab", "12.2", "-ss.amr"});
    EXPECT_EQ(r.source, "-odd source");
    EXPECT_EQ(r.start, MediaTime::FromSeconds(-3600));
    EXPECT_EQ(r.length, MediaTime::FromSeconds(-5));
    EXPECT_EQ(r.codec, Codec::AmrNb);
    EXPECT_EQ(r.container, Container::Amr);   // follows the encoder
    EXPECT_EQ(r.bitRateKbps, 12.2);
    EXPECT_EQ(r.target, "-ss.amr");
}

// With no -acodec, the encoder comes from -f, else from the target's extension, read without
// regard to case. Only the last path part's extension counts, so "dir.amr/x.mp3" gives MP3.
// Without -t the length stays empty, and without -ss the start is zero.
TEST(CommandLineTest, EncoderFollowsContainerOrTargetExtension)
{
    EXPECT_EQ(av::ParseCommandLine({"-i", "a.wav", "-f", "amr", "x.bin"}).codec, Codec::AmrNb);
    EXPECT_EQ(av::ParseCommandLine({"-i", "a.wav", "x.AMR"}).codec, Codec::AmrNb);
    const av::Request r = av::ParseCommandLine({"-i", "a.wav", "dir.amr/x.mp3"});
    EXPECT_EQ(r.codec, Codec::Mp3);
    EXPECT_EQ(r.container, Container::Mp3);
    EXPECT_FALSE(r.length);
    EXPECT_EQ(r.start, MediaTime{});
}

// The ringtones for phones of today: M4R (AAC in an MPEG-4 audio file) and Ogg Vorbis,
// asked for by their lines or by the target's extension alone.
TEST(CommandLineTest, ReadsTheM4rAndOggLines)
{
    // One command line with the encoder and container it must yield.
    struct Case {
        std::vector<std::string> args;
        Codec codec;
        Container container;
    };
    // The first two cases spell everything out; the rest rely on the extension alone, on -f alone
    // or on -acodec alone, each of which must settle both codec and container.
    const Case cases[] = {
        {{"-i", "s.mp3", "-ss", "00:00:20", "-t", "00:00:10", "-f", "ipod", "-acodec", "aac", "-ab", "128", "-ac", "2",
          "-ar", "44100", "r.m4r"},
         Codec::Aac, Container::Ipod},
        {{"-i", "s.mp3", "-ss", "00:00:20", "-t", "00:00:10", "-f", "ogg", "-acodec", "libvorbis", "-ab", "128",
          "-ac", "2", "-ar", "44100", "r.ogg"},
         Codec::Vorbis, Container::Ogg},
        {{"-i", "s.mp3", "R.M4R"}, Codec::Aac, Container::Ipod},
        {{"-i", "s.mp3", "r.Ogg"}, Codec::Vorbis, Container::Ogg},
        {{"-i", "s.mp3", "-f", "ipod", "r.bin"}, Codec::Aac, Container::Ipod},
        {{"-i", "s.mp3", "-acodec", "libvorbis", "r.bin"}, Codec::Vorbis, Container::Ogg},
    };
    for (const Case& c : cases) {
        // The target names the case in any failure message.
        SCOPED_TRACE(c.args.back());
        const av::Request r = av::ParseCommandLine(c.args);
        EXPECT_EQ(r.codec, c.codec);
        EXPECT_EQ(r.container, c.container);
        // None of these lines asks for a fade or a loudness target, so both stay empty.
        EXPECT_FALSE(r.fadeMs);
        EXPECT_FALSE(r.loudnessLufs);
    }
    // Only the first case gives every value, so its numbers are checked once, outside the loop.
    const av::Request full = av::ParseCommandLine(cases[0].args);
    EXPECT_EQ(full.bitRateKbps, 128.0);
    EXPECT_EQ(full.channels, 2);
    EXPECT_EQ(full.sampleRate, 44100);
    EXPECT_EQ(full.start, MediaTime::FromSeconds(20));
    EXPECT_EQ(full.length, MediaTime::FromSeconds(10));
}

TEST(CommandLineTest, ReadsFadeAndLoudnessBeforeTheTarget)
{
    std::vector<std::string> args = kMp3Line;
    // Inserted just before the target, since options must come before the last argument.
    args.insert(args.end() - 1, {"-fade", "500", "-loudness", "-14"});
    const av::Request r = av::ParseCommandLine(args);
    EXPECT_EQ(r.fadeMs, 500);
    EXPECT_EQ(r.loudnessLufs, -14.0);
    EXPECT_EQ(r.target, "/tones/ring tone.mp3");
    // Loudness targets may be fractional.
    EXPECT_EQ(av::ParseCommandLine({"-i", "a", "-loudness", "-23.5", "x.ogg"}).loudnessLufs, -23.5);
    // Without them, the described lines ask for neither.
    EXPECT_FALSE(av::ParseCommandLine(kMp3Line).fadeMs);
    EXPECT_FALSE(av::ParseCommandLine(kAmrLine).loudnessLufs);
}

// -fadeout fills its own field and leaves -fade empty, so a fade at the end alone needs no fade at
// the start.
TEST(CommandLineTest, ReadsAFadeOutOfTheEndAlone)
{
    std::vector<std::string> args = kMp3Line;
    args.insert(args.end() - 1, {"-fadeout", "200"});
    const av::Request r = av::ParseCommandLine(args);
    EXPECT_EQ(r.fadeOutMs, 200);
    EXPECT_FALSE(r.fadeMs);
    EXPECT_FALSE(av::ParseCommandLine(kMp3Line).fadeOutMs);
    // Zero, negative or unit-suffixed values are refused; the message names -fadeout and gives 200
    // as its example, unlike the 500 of -fade.
    for (const char* bad : {"0", "-5", "0.2s"}) {
        try {
            av::ParseCommandLine({"-i", "a.mp3", "-fadeout", bad, "x.mp3"});
            // ADD_FAILURE rather than FAIL, so that the loop still tries the remaining bad values.
            ADD_FAILURE() << bad;
        } catch (const av::ToolError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Bad fade \"" + std::string(bad) + "\" for -fadeout: expected milliseconds, such as 200");
        }
    }
}

// -metadata in ffmpeg's spelling: each tag's text whole, whatever it holds, in any order
// among the options; an empty text asks for no tag.
TEST(CommandLineTest, ReadsTitleAndArtistTags)
{
    // The -metadata arguments to splice in, with the title and artist they must yield.
    struct Case {
        std::vector<std::string> tagArgs;
        std::string title, artist;
    };
    // The value is split at its first '=' only, so "artist=A=B" yields "A=B". The text is kept
    // byte for byte, spaces and option-like words included. "title=" asks for no title, and the
    // last case gives no tags at all.
    const Case cases[] = {
        {{"-metadata", "title=Café – Ü", "-metadata", "artist=Ünïcødé \"Band\""}, "Café – Ü", "Ünïcødé \"Band\""},
        {{"-metadata", "artist=A=B", "-metadata", "title= -ss 00:00:01 "}, " -ss 00:00:01 ", "A=B"},
        {{"-metadata", "title=Ring"}, "Ring", ""},
        {{"-metadata", "title=", "-metadata", "artist=X"}, "", "X"},
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The tags go between -ss and -t, which shows that neither the tags nor their texts
        // disturb the options around them.
        std::vector<std::string> args = {"-i", "s.mp3", "-ss", "00:00:20"};
        args.insert(args.end(), c.tagArgs.begin(), c.tagArgs.end());
        args.insert(args.end(), {"-t", "00:00:10", "r.m4r"});
        const av::Request r = av::ParseCommandLine(args);
        EXPECT_EQ(r.tags.title, c.title);
        EXPECT_EQ(r.tags.artist, c.artist);
        // tags.empty() holds only when both title and artist are empty.
        EXPECT_EQ(r.tags.empty(), c.title.empty() && c.artist.empty());
        EXPECT_EQ(r.start, MediaTime::FromSeconds(20));
        EXPECT_EQ(r.length, MediaTime::FromSeconds(10));
        EXPECT_EQ(r.target, "r.m4r");
    }
}

// A refused command line and the exact text its ToolError must carry.
struct BadLine {
    std::vector<std::string> args;
    const char* message;
};

class BadCommandLineTest : public ::testing::TestWithParam<BadLine> {};

// Only a ToolError is caught; any other exception escapes and fails the test, and its message must
// match in full.
TEST_P(BadCommandLineTest, NamesTheFault)
{
    try {
        av::ParseCommandLine(GetParam().args);
        // Reached only if the parser returned; FAIL ends the test body here.
        FAIL() << "accepted";
    } catch (const av::ToolError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// Worked cases: "-ss x.mp3" and "-metadata x.mp3" report a missing value because the last argument
// is always the target. Tag names are matched with case, and the text before '=' may be empty. A
// title given twice or a non-UTF-8 byte is refused. A container that cannot carry the chosen
// encoder is named with both values. A target extension that settles no encoder gives "No encoder
// given". An empty argument list yields the usage text kUsage.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadCommandLineTest,
    ::testing::Values(
        BadLine{{"-i", "a.mp3", "-zz", "1", "x.mp3"}, "Unknown option -zz"},
        BadLine{{"-i", "a.mp3", "-ss", "x.mp3"}, "Missing value for -ss"},
        BadLine{{"-i", "a.mp3", "stray", "x.mp3"},
                "Unexpected argument \"stray\": options come before the target file"},
        BadLine{{"-i", "a.mp3", "-ss", "00:20", "x.mp3"},
                "Bad time text \"00:20\" for -ss: expected HH:MM:SS or HH:MM:SS.mmm"},
        BadLine{{"-i", "a.mp3", "-t", "ten", "x.mp3"}, "Bad time text \"ten\" for -t: expected HH:MM:SS or HH:MM:SS.mmm"},
        BadLine{{"-i", "a.mp3", "-ab", "0", "x.mp3"}, "Bad bit rate \"0\" for -ab: expected kbit/s, such as 64"},
        BadLine{{"-i", "a.mp3", "-ab", "64k", "x.mp3"},
                "Bad bit rate \"64k\" for -ab: expected kbit/s, such as 64"},
        BadLine{{"-i", "a.mp3", "-ac", "two", "x.mp3"}, "Bad channel count \"two\" for -ac: expected 1 or 2"},
        BadLine{{"-i", "a.mp3", "-ar", "-8000", "x.mp3"},
                "Bad sample rate \"-8000\" for -ar: expected Hz, such as 8000"},
        BadLine{{"-i", "a.mp3", "-acodec", "opus", "x.mp3"},
                "Unknown encoder \"opus\" for -acodec: expected mp3, amr_nb, aac or libvorbis"},
        BadLine{{"-i", "a.mp3", "-f", "wav", "x.mp3"},
                "Unknown container \"wav\" for -f: expected mp3, amr, ipod or ogg"},
        BadLine{{"-i", "a.mp3", "-f", "amr", "-acodec", "mp3", "x.amr"}, "The amr container cannot hold mp3 audio"},
        BadLine{{"-i", "a.mp3", "-f", "ogg", "-acodec", "aac", "x.ogg"}, "The ogg container cannot hold aac audio"},
        BadLine{{"-i", "a.mp3", "-f", "ipod", "-acodec", "libvorbis", "x.m4r"},
                "The ipod container cannot hold libvorbis audio"},
        BadLine{{"-i", "a.mp3", "-fade", "0", "x.mp3"}, "Bad fade \"0\" for -fade: expected milliseconds, such as 500"},
        BadLine{{"-i", "a.mp3", "-fade", "0.5s", "x.mp3"},
                "Bad fade \"0.5s\" for -fade: expected milliseconds, such as 500"},
        BadLine{{"-i", "a.mp3", "-loudness", "14", "x.mp3"},
                "Bad loudness \"14\" for -loudness: expected LUFS, such as -14"},
        BadLine{{"-i", "a.mp3", "-loudness", "-80", "x.mp3"},
                "Bad loudness \"-80\" for -loudness: expected LUFS, such as -14"},
        BadLine{{"-i", "a.mp3", "-loudness", "-", "x.mp3"},
                "Bad loudness \"-\" for -loudness: expected LUFS, such as -14"},
        BadLine{{"-i", "a.mp3", "-i", "b.mp3", "x.mp3"}, "Option -i is given twice"},
        BadLine{{"-i", "a.mp3", "-metadata", "Ring", "x.mp3"},
                "Bad tag \"Ring\" for -metadata: expected title=TEXT or artist=TEXT"},
        BadLine{{"-i", "a.mp3", "-metadata", "album=Best", "x.mp3"},
                "Unknown tag \"album\" for -metadata: expected title or artist"},
        BadLine{{"-i", "a.mp3", "-metadata", "TITLE=Ring", "x.mp3"},
                "Unknown tag \"TITLE\" for -metadata: expected title or artist"},
        BadLine{{"-i", "a.mp3", "-metadata", "=Ring", "x.mp3"},
                "Unknown tag \"\" for -metadata: expected title or artist"},
        BadLine{{"-i", "a.mp3", "-metadata", "title=A", "-metadata", "title=B", "x.mp3"}, "Tag title is given twice"},
        BadLine{{"-i", "a.mp3", "-metadata", "artist=Caf\xE9", "x.mp3"},
                "The artist given with -metadata is not UTF-8 text"},
        BadLine{{"-i", "a.mp3", "-metadata", "x.mp3"}, "Missing value for -metadata"},
        BadLine{{"-ss", "00:00:01", "x.mp3"}, "No source file given: expected -i SOURCE"},
        BadLine{{"-i", "", "-ss", "00:00:01", "x.mp3"}, "No source file given: the path after -i is empty"},
        BadLine{{"-i", "a.mp3", "-acodec", "mp3", ""}, "No target file given: the last argument is empty"},
        BadLine{{"-i", "a.mp3", "x.wav"}, "No encoder given: expected -acodec mp3, amr_nb, aac or libvorbis"},
        BadLine{{}, av::kUsage}));

// --- selection -----------------------------------------------------------------------

MediaTime Seconds(std::int64_t seconds) { return MediaTime::FromSeconds(seconds); }

// SelectionFor turns a start and an optional length into sample indices at the given rate; 20 s +
// 10 s at 44100 Hz is samples 882000 to 1323000, with the end exclusive.
TEST(SelectionTest, TurnsTimesIntoSamples)
{
    const av::Selection s = av::SelectionFor(Seconds(20), Seconds(10), 44100);
    EXPECT_EQ(s.begin, 20 * 44100);
    EXPECT_EQ(s.end, 30 * 44100);
    // With no length the end is the marker kToTheEnd rather than a sample count.
    EXPECT_EQ(av::SelectionFor(Seconds(5), std::nullopt, 8000).end, av::Selection::kToTheEnd);
    // To the millisecond: each end on its nearest sample, so 30.000 s stay 30 s of samples.
    const av::Selection exact = av::SelectionFor(MediaTime{83456}, MediaTime{30000}, 44100);
    EXPECT_EQ(exact.begin, 3680410);   // 83.456 s is sample 3 680 409.6
    EXPECT_EQ(exact.end - exact.begin, 30 * 44100);
}

TEST(SelectionTest, NegativeStartKeepsTheEnd)
{
    // The start is clamped to sample 0, but the end stays at start + length = -1 s + 10 s = 9 s,
    // which is 9000 at 1000 Hz.
    const av::Selection s = av::SelectionFor(Seconds(-1), Seconds(10), 1000);
    EXPECT_EQ(s.begin, 0);
    EXPECT_EQ(s.end, 9000);
}

TEST(SelectionTest, EmptySelectionsAreRefused)
{
    // The cases are a zero length, a negative length, selections that end at or before zero (-10 s
    // + 10 s and -10 s + 5 s), and one too short to reach a sample. At 100 Hz, 20000 ms is sample
    // 2000 and 20001 ms is 2000.1, which rounds to 2000.
    for (auto [start, length] : {std::pair<std::int64_t, std::int64_t>{20000, 0}, {20000, -3000}, {-10000, 10000},
                                 {-10000, 5000}, {20000, 1}}) {
        // The last one: a millisecond at 100 Hz holds no sample.
        EXPECT_THROW(av::SelectionFor(MediaTime{start}, MediaTime{length}, 100), av::ToolError)
            << start << " " << length;
    }
}

TEST(SelectionTest, PartOfABlock)
{
    // begin 100, end 200, with the end exclusive.
    const av::Selection s{100, 200};
    // PartInSelection takes the block's first sample index and its sample count, and returns the
    // offsets within the block of the part inside the selection; equal first and last mean nothing
    // is taken.
    auto part = [&](std::int64_t begin, std::int64_t count) {
        const av::BlockPart p = av::PartInSelection(s, begin, count);
        return std::pair<std::int64_t, std::int64_t>(p.first, p.last);
    };
    EXPECT_EQ(part(0, 100), (std::pair<std::int64_t, std::int64_t>(0, 0)));      // ends where it starts
    EXPECT_EQ(part(50, 100), (std::pair<std::int64_t, std::int64_t>(50, 100)));  // takes the tail
    EXPECT_EQ(part(120, 30), (std::pair<std::int64_t, std::int64_t>(0, 30)));    // wholly inside
    EXPECT_EQ(part(150, 100), (std::pair<std::int64_t, std::int64_t>(0, 50)));   // takes the head
    // The block covers 90 to 1090 and overlaps 100 to 200, so the part is at offsets 10 to 110.
    EXPECT_EQ(part(90, 1000), (std::pair<std::int64_t, std::int64_t>(10, 110))); // spans it
    // A block starting at the exclusive end contributes nothing.
    EXPECT_EQ(part(200, 10), (std::pair<std::int64_t, std::int64_t>(0, 0)));
}

// --- allowed encoder values -------------------------------------------------------------

TEST(OutputChoiceTest, AmrTakesTheHighestModeAtOrBelowTheRequest)
{
    // A request above every mode (32) falls to the top mode, and one below every mode (1) still
    // gets the lowest. AmrNbMode gives a mode's index, or -1 for a rate that is no mode.
    EXPECT_EQ(av::AmrNbBitRate(32), 12200);
    EXPECT_EQ(av::AmrNbBitRate(12.2), 12200);
    EXPECT_EQ(av::AmrNbBitRate(12.1), 10200);
    EXPECT_EQ(av::AmrNbBitRate(7.95), 7950);
    EXPECT_EQ(av::AmrNbBitRate(6), 5900);
    EXPECT_EQ(av::AmrNbBitRate(1), 4750);
    EXPECT_EQ(av::AmrNbMode(12200), 7);
    EXPECT_EQ(av::AmrNbMode(4750), 0);
    EXPECT_EQ(av::AmrNbMode(64000), -1);
}

TEST(OutputChoiceTest, Mp3SampleRateAndBitRateAreTheNearestAllowed)
{
    // Out-of-range requests go to the nearest end (96000 becomes 48000, 6000 becomes 8000). 37800
    // is 5800 from 32000 and 6300 from 44100, so it becomes 32000.
    EXPECT_EQ(av::NearestAllowed(44100, av::Mp3SampleRates()), 44100);
    EXPECT_EQ(av::NearestAllowed(96000, av::Mp3SampleRates()), 48000);
    EXPECT_EQ(av::NearestAllowed(37800, av::Mp3SampleRates()), 32000);
    EXPECT_EQ(av::NearestAllowed(6000, av::Mp3SampleRates()), 8000);
    EXPECT_EQ(av::NearestAllowed(10, {8, 12}), 12);  // a tie goes to the higher
    // Mp3BitRate returns bit/s and picks from the rates allowed at the given sample rate. At 22050
    // Hz the highest is 160 kbit/s, so 320 falls to 160000. At 44100 Hz, 300 is nearer 320 than
    // 256, and 10 rises to the lowest, 32000.
    EXPECT_EQ(av::Mp3BitRate(64, 44100), 64000);
    EXPECT_EQ(av::Mp3BitRate(64, 22050), 64000);
    EXPECT_EQ(av::Mp3BitRate(300, 44100), 320000);
    EXPECT_EQ(av::Mp3BitRate(320, 22050), 160000);
    EXPECT_EQ(av::Mp3BitRate(10, 44100), 32000);
}

// --- MPEG frame headers ----------------------------------------------------------------

TEST(MpegFrameHeaderTest, ReadsTheFields)
{
    // A layer III frame at MPEG 1 holds 144 × bitRate / sampleRate bytes: 144 × 128000 / 44100 is
    // 417.96, cut to 417.
    const std::uint8_t mpeg1[4] = {0xFF, 0xFB, 0x90, 0x64};   // MPEG 1 layer III, 128 kbit/s, 44100 Hz
    auto h = av::ParseMpegFrameHeader(mpeg1);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->version, 10);
    EXPECT_EQ(h->layer, 3);
    EXPECT_EQ(h->bitRate, 128000);
    EXPECT_EQ(h->sampleRate, 44100);
    EXPECT_EQ(h->samples, 1152);
    EXPECT_EQ(h->frameBytes, 417);
    // The same header with the padding bit set adds one byte, giving 418.
    const std::uint8_t padded[4] = {0xFF, 0xFB, 0x92, 0x64};
    EXPECT_EQ(av::ParseMpegFrameHeader(padded)->frameBytes, 418);
    // The version reads as 10 for MPEG 1 and 20 for MPEG 2; at MPEG 2 layer III a frame holds half
    // the samples, so the factor is 72: 72 × 64000 / 22050 = 208.
    const std::uint8_t mpeg2[4] = {0xFF, 0xF3, 0x80, 0xC4};   // MPEG 2 layer III, 64 kbit/s, 22050 Hz
    h = av::ParseMpegFrameHeader(mpeg2);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->version, 20);
    EXPECT_EQ(h->sampleRate, 22050);
    EXPECT_EQ(h->samples, 576);
    EXPECT_EQ(h->frameBytes, 72 * 64000 / 22050);
    // Layer II uses 144 at MPEG 1 too, and here the division is exact: 144 × 128000 / 48000 = 384.
    const std::uint8_t layer2[4] = {0xFF, 0xFD, 0x84, 0x00};  // MPEG 1 layer II, 128 kbit/s, 48000 Hz
    EXPECT_EQ(av::ParseMpegFrameHeader(layer2)->frameBytes, 384);
}

TEST(MpegFrameHeaderTest, RefusesWhatIsNoHeader)
{
    // Every row must give an empty optional; the last is the start of an ID3 tag, not a frame.
    const std::uint8_t cases[][4] = {
        {0xFF, 0xFB, 0x00, 0x64},  // free format: no length
        {0xFF, 0xFB, 0xF0, 0x64},  // bit rate index 15
        {0xFF, 0xFB, 0x9C, 0x64},  // sample rate index 3
        {0xFF, 0xEB, 0x90, 0x64},  // reserved version
        {0xFF, 0xF9, 0x90, 0x64},  // reserved layer
        {0xFE, 0xFB, 0x90, 0x64},  // no sync
        {'I', 'D', '3', 0x04}};
    for (const auto& bytes : cases)
        EXPECT_FALSE(av::ParseMpegFrameHeader(bytes));
}

// Stepping over the headers must land exactly where FFmpeg's own parser puts each
// frame; the packets' byte positions from ffprobe are the reference.
TEST(MpegFramesTest, FindsFramesWhereTheDemuxerPutsThem)
{
    // The scratch directory holds the encoded tone while the test runs.
    fixtures::ScratchDir dir;
    const std::string file = dir.file("tone.mp3");
    // The tone is encoded by libmp3lame at VBR quality 4, so frame sizes vary and stepping must
    // read each header.
    ASSERT_TRUE(fixtures::MakeTone(file, 6, 44100, 2, {"-c:a", "libmp3lame", "-q:a", "4"}));
    // A 128-byte block starting with "TAG" is appended as an ID3v1 trailer, so the bytes after the
    // last frame are no frame.
    fixtures::WriteFile(file, fixtures::ReadFile(file) + std::string(128, '\0').replace(0, 3, "TAG"));
    // ffprobe prints each audio packet's byte offset, one per line, with no section prefix.
    const auto probe = fixtures::RunTool({"ffprobe", "-v", "error", "-select_streams", "a", "-show_entries",
                                          "packet=pos", "-of", "csv=p=0", file});
    ASSERT_EQ(probe.exitCode, 0);
    std::vector<std::int64_t> positions;
    std::size_t at = 0;
    // Splits the output at newlines; on the last line find gives npos, substr takes the rest, and
    // at jumps to the end to stop the loop.
    while (at < probe.standardOutput.size()) {
        std::size_t end = probe.standardOutput.find('\n', at);
        const std::string line = probe.standardOutput.substr(at, end - at);
        if (!line.empty() && line[0] >= '0' && line[0] <= '9')   // side data comes on lines of its own
            positions.push_back(std::stoll(line));
        at = end == std::string::npos ? probe.standardOutput.size() : end + 1;
    }
    // More than 200 packets guarantee that indexes 77, 99, 100 and 150 all exist.
    ASSERT_GT(positions.size(), 200u);
    for (std::size_t n : {std::size_t(0), std::size_t(1), std::size_t(77), positions.size() - 1}) {
        // FindMpegFrame steps header by header from the first audio frame's offset to frame n,
        // counting from zero.
        const av::MpegFrameSearch search = av::FindMpegFrame(file, positions[0], std::int64_t(n));
        EXPECT_EQ(search.result, av::MpegFrameSearch::Found) << n;
        EXPECT_EQ(search.position, positions[n]) << n;
    }
    // An index equal to the frame count is one past the last frame and must report PastTheEnd
    // rather than Unknown.
    EXPECT_EQ(av::FindMpegFrame(file, positions[0], std::int64_t(positions.size())).result,
              av::MpegFrameSearch::PastTheEnd);

    // The Xing frame before the first audio frame carries the count and the padding.
    auto tag = av::ReadLameTag(file, positions[0]);
    ASSERT_TRUE(tag);
    // The tag's frame count equals the number of ffprobe packets, so the Xing frame itself is not
    // counted among them.
    EXPECT_EQ(tag->frames, std::int64_t(positions.size()));
    EXPECT_GT(tag->encoderDelay, 0);

    // Junk in the middle of the stream: the frame cannot be found by stepping.
    std::string bytes = fixtures::ReadFile(file);
    // Zeroing the first byte of frame 100 breaks its sync, so stepping halts there.
    bytes[std::size_t(positions[100])] = 0;
    fixtures::WriteFile(file, bytes);
    // Any frame past the break is Unknown, while frames before it, such as 99, are still found.
    EXPECT_EQ(av::FindMpegFrame(file, positions[0], 150).result, av::MpegFrameSearch::Unknown);
    EXPECT_EQ(av::FindMpegFrame(file, positions[0], 99).position, positions[99]);
}

}  // namespace

// --- fades and loudness ----------------------------------------------------------------

namespace {

// A block of count samples of a sine of amplitude and frequency on every channel.
av::FramePtr SineBlock(AVSampleFormat format, int rate, int channels, int count, double amplitude,
                       double frequency, std::int64_t firstSample = 0)
{
    // Wraps av_frame_alloc-style ownership in FramePtr so the block is freed with the frame.
    av::FramePtr block = av::NewFrame();
    block->format = format;
    block->sample_rate = rate;
    block->nb_samples = count;
    // The default layout for the count: one channel is mono, two are stereo.
    av_channel_layout_default(&block->ch_layout, channels);
    // Alignment 0 lets FFmpeg choose; the buffer must exist before samples are written.
    EXPECT_EQ(av_frame_get_buffer(block.get(), 0), 0);
    const bool planar = av_sample_fmt_is_planar(format);
    for (int c = 0; c < channels; ++c) {
        for (int i = 0; i < count; ++i) {
            // The phase is taken from firstSample + i, so blocks made with consecutive starts join
            // into one unbroken sine.
            const double value = amplitude * std::sin(2 * M_PI * frequency * double(firstSample + i) / rate);
            const int plane = planar ? c : 0;
            // Planar formats give each channel its own plane; interleaved ones put channel c of
            // sample i at i × channels + c in plane 0.
            const int at = planar ? i : i * channels + c;
            if (format == AV_SAMPLE_FMT_FLTP || format == AV_SAMPLE_FMT_FLT)
                reinterpret_cast<float*>(block->extended_data[plane])[at] = float(value);
            else
                reinterpret_cast<std::int16_t*>(block->extended_data[plane])[at] = std::int16_t(std::lround(value * 32767));
        }
    }
    return block;
}

}  // namespace

TEST(LevelShapeTest, FadesFollowARaisedCosineFromAndToSilence)
{
    // LevelShape(gain, fade) multiplies by gain × (1 − cos(π·i/fade)) / 2 over the first fade
    // samples and mirrors this at the end, where the last sample is length − 1. At i = 500 this is
    // 2 × (1 − 0) / 2 = 1.
    const std::int64_t length = 10000, fade = 1000;
    const av::LevelShape shape(2.0, fade);
    EXPECT_EQ(shape.FactorAt(0, length), 0.0);
    EXPECT_EQ(shape.FactorAt(length - 1, length), 0.0);
    EXPECT_NEAR(shape.FactorAt(fade / 2, length), 1.0, 1e-9);              // half way: half the gain
    EXPECT_NEAR(shape.FactorAt(length - 1 - fade / 2, length), 1.0, 1e-9);
    EXPECT_EQ(shape.FactorAt(fade, length), 2.0);
    // With kLengthUnknown no end can be placed, so a sample past the fade-in gets the full gain.
    EXPECT_EQ(shape.FactorAt(length / 2, av::LevelShape::kLengthUnknown), 2.0);
    // Smooth: it starts flat (no corner that would click) and never steps.
    EXPECT_LT(shape.FactorAt(1, length), 1e-4);
    // The curve's steepest slope is gain × π / (2 × fade), about 0.00314 per sample here, so no
    // step between neighbours may exceed it.
    for (std::int64_t i = 1; i < fade; ++i)
        ASSERT_LE(std::abs(shape.FactorAt(i, length) - shape.FactorAt(i - 1, length)), 2.0 * M_PI / 2 / fade + 1e-9);
    // No fades: the gain alone, up to the last sample.
    EXPECT_EQ(av::LevelShape(0.5, 0).FactorAt(length - 1, length), 0.5);
}

TEST(LevelShapeTest, AFadeOutAloneKeepsTheStartAndHoldsBackItsOwnLength)
{
    const std::int64_t length = 10000;
    // The third argument is a separate fade-out length; a fade-in of 0 leaves the first sample at
    // full gain.
    const av::LevelShape out(1.0, 0, 400);
    EXPECT_EQ(out.FactorAt(0, length), 1.0);   // the attack stays whole
    EXPECT_EQ(out.FactorAt(length - 1, length), 0.0);
    // 200 samples before the last sample is half way through a 400-sample fade-out, so the factor
    // is one half.
    EXPECT_NEAR(out.FactorAt(length - 1 - 200, length), 0.5, 1e-9);
    EXPECT_EQ(out.FactorAt(length - 1 - 400, length), 1.0);
    // endFadeSamples gives the fade-out length, or the fade-in length when no separate fade-out is
    // given (300 below).
    EXPECT_EQ(out.endFadeSamples(), 400);
    // Both fades, each over its own length.
    const av::LevelShape both(1.0, 1000, 200);
    EXPECT_EQ(both.FactorAt(0, length), 0.0);
    // 500 is half way through the 1000-sample fade-in; 100 samples from the end is half way
    // through the 200-sample fade-out.
    EXPECT_NEAR(both.FactorAt(500, length), 0.5, 1e-9);
    EXPECT_NEAR(both.FactorAt(length - 1 - 100, length), 0.5, 1e-9);
    EXPECT_EQ(both.endFadeSamples(), 200);
    EXPECT_EQ(av::LevelShape(1.0, 300).endFadeSamples(), 300);
}

TEST(LevelShapeTest, ShapesFloatAndSixteenBitBlocks)
{
    for (AVSampleFormat format : {AV_SAMPLE_FMT_FLTP, AV_SAMPLE_FMT_S16, AV_SAMPLE_FMT_FLT}) {
        SCOPED_TRACE(av_get_sample_fmt_name(format));
        // Starting at sample 1 makes the reference's first sample nonzero, so a zero there can
        // only come from the fade.
        av::FramePtr block = SineBlock(format, 8000, 2, 800, 0.5, 1000, 1);
        av::FramePtr reference = SineBlock(format, 8000, 2, 800, 0.5, 1000, 1);
        // The whole 800-sample block is shaped as one selection of 800 samples, with gain 0.5 and
        // a 100-sample fade.
        av::LevelShape(0.5, 100).Apply(*block, 800, 0, 800);
        const bool planar = av_sample_fmt_is_planar(format);
        auto sample = [&](const AVFrame& f, int c, int i) {
            // Interleaved blocks here always have two channels, hence i × 2 + c.
            const int plane = planar ? c : 0, at = planar ? i : i * 2 + c;
            return format == AV_SAMPLE_FMT_S16 ? reinterpret_cast<const std::int16_t*>(f.extended_data[plane])[at] / 32767.0
                                               : double(reinterpret_cast<const float*>(f.extended_data[plane])[at]);
        };
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(sample(*block, c, 0), 0.0);
            EXPECT_EQ(sample(*block, c, 799), 0.0);
            // Past the fade only the gain applies; the 1e-4 tolerance covers 16-bit rounding of
            // about 3e-5.
            EXPECT_NEAR(sample(*block, c, 400), 0.5 * sample(*reference, c, 400), 1e-4);
            // At sample 50, half way through the fade, the factor is 0.5 × (1 − cos(π/2)) / 2 =
            // 0.25.
            EXPECT_NEAR(sample(*block, c, 50), 0.25 * sample(*reference, c, 50), 1e-4);
        }
    }
}

TEST(LoudnessMeterTest, MeasuresASineAtTheOutputsRateAndChannels)
{
    // A 997 Hz sine of amplitude 0.1 on both channels is -20 LUFS (K-weighting is about
    // +0.7 dB there, which the -0.691 of BS.1770 cancels) with a true peak of -20 dBTP.
    // Mixed down to one channel (each at -3 dB) its peak is 3 dB higher, and one channel
    // counts 3 dB less than two: the same loudness.
    struct Case {
        int channels;
        double loudness, truePeak;
    };
    for (const Case& c : {Case{2, -20.0, -20.0}, Case{1, -20.0, -16.99}}) {
        SCOPED_TRACE(c.channels);
        // The meter is built for the output's 48000 Hz and channel count, while the frames come at
        // 44100 Hz in stereo, so Add must convert both before measuring.
        av::LoudnessMeter meter(48000, c.channels);
        const int block = 4410;
        for (int i = 0; i < 50; ++i) {
            // 50 blocks of 4410 samples make 5 s, and each block's phase picks up where the last
            // one ended.
            av::FramePtr frame = SineBlock(AV_SAMPLE_FMT_FLTP, 44100, 2, block, 0.1, 997, std::int64_t(i) * block);
            meter.Add(*frame, 0, block);
        }
        EXPECT_NEAR(meter.IntegratedLoudness(), c.loudness, 0.1);
        EXPECT_NEAR(meter.TruePeakDb(), c.truePeak, 0.2);
    }
    av::LoudnessMeter silent(44100, 2);
    // An amplitude of 0 gives all-zero samples.
    av::FramePtr quiet = SineBlock(AV_SAMPLE_FMT_S16, 44100, 2, 44100, 0, 997);
    silent.Add(*quiet, 0, 44100);
    // Silence yields no finite loudness rather than some very low number.
    EXPECT_FALSE(std::isfinite(silent.IntegratedLoudness()));
}

// Made loud, the gain reaches the target and the limiter holds the peaks at -2 dBTP; it
// never lowers a selection, and never asks the limiter for more than 6 dB at the highest
// peak.
TEST(LoudnessMeterTest, PlanReachesTheTargetNeverLowersAndBoundsTheLimiting)
{
    struct Case {
        // The measured loudness and true peak, with the gain and loudness goal the plan must give.
        double loudness, truePeak, gain, goal;
    };
    // The expected gains follow gain = max(0, min(target − loudness, −2 + 6 − truePeak)). For -30
    // LUFS at -3 dBTP, the target would want 16 dB, but -2 + 6 − (−3) = 7 caps it. For -20 LUFS at
    // +6 dBTP, the cap is -2, which the zero floor raises to 0. The goal is the louder of the
    // target and the measured loudness.
    const Case cases[] = {
        {-20, -17, 6, -14},       // quiet: raised to -14, no limiting needed
        {-18, -1, 4, -14},        // dense: raised to -14, the limiter takes 3 dB off the highest peak
        {-8, -0.5, 0, -8},        // louder than the target: kept as loud as it is
        {-30, -3, 7, -14},        // peaky: the limiter may take 6 dB off its highest peak, no more
        {-14, -5, 0, -14},
        {-20, 6, 0, -14},         // peaks far over full scale: never lowered all the same
    };
    for (const Case& c : cases) {
        // PlanLoudness takes the measured integrated loudness and true peak, and the target in
        // LUFS.
        const av::LoudPlan plan = av::PlanLoudness(c.loudness, c.truePeak, -14);
        EXPECT_DOUBLE_EQ(plan.gainDb, c.gain) << c.loudness;
        EXPECT_DOUBLE_EQ(plan.goalLufs, c.goal) << c.loudness;
        EXPECT_DOUBLE_EQ(plan.limitDb, -2) << c.loudness;
        // mostGainDb is never below the gain that is chosen.
        EXPECT_GE(plan.mostGainDb, plan.gainDb) << c.loudness;
    }
    // Silence comes in as minus infinity for both measures, and the plan must not raise it.
    const av::LoudPlan silence = av::PlanLoudness(-HUGE_VAL, -HUGE_VAL, -14);
    EXPECT_EQ(silence.gainDb, 0) << "silence stays silence";
}
