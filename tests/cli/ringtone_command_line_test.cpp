// The ringtone command's parts that need no song: reading its command line (with the tone
// type), naming the ringtones, notifications and alarms, listing the songs of files and
// folders, the lines it tells, and working through the songs a fixed number at a time.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>

#include "cli/RingtoneBatch.h"
#include "cli/RingtoneCommandLine.h"
#include "cli/SongList.h"
#include "cli/SongReport.h"
#include "cli/TargetPlan.h"
#include "support/Fixtures.h"

namespace {

using Action = RingtoneCommandLine::Action;

// The second argument is what settings().jobs becomes without -j, as the defaults test shows, so
// every expected default job count in these tests is 6 on any machine.
RingtoneCommandLine Read(const std::vector<std::string>& arguments)
{
    return RingtoneCommandLine(arguments, 6);
}

}  // namespace

TEST(RingtoneCommandLine, DefaultsAreAnM4rOfThirtySecondsBesideEachSongOnePerCore)
{
    // A name with a space stays one song, and the songs keep the order they were given in.
    const RingtoneCommandLine line = Read({"a.mp3", "b c.wav"});
    ASSERT_EQ(line.action(), Action::Run) << line.error();
    const RingtoneSettings& settings = line.settings();
    EXPECT_EQ(settings.format, "m4r");
    EXPECT_EQ(settings.length, MediaTime::FromSeconds(30));
    EXPECT_FALSE(settings.sound.fadeInOut);
    EXPECT_FALSE(settings.sound.makeLoud);
    EXPECT_EQ(settings.outputFolder, "");
    // from and to are optionals: both stay empty unless a segment is asked for, so neither
    // converts to true here.
    EXPECT_FALSE(settings.from || settings.to);
    EXPECT_FALSE(settings.replace);
    EXPECT_FALSE(settings.skipExisting || settings.recursive || settings.dryRun || settings.porcelain ||
                 settings.quiet);
    // pick counts presses of S from 1, so 1 means the first suggestion; the refusals below accept
    // 1 to 9999.
    EXPECT_EQ(settings.pick, 1);
    EXPECT_EQ(settings.jobs, 6);
    EXPECT_EQ(settings.songs, (std::vector<std::string>{"a.mp3", "b c.wav"}));
}

TEST(RingtoneCommandLine, EveryOptionInLongAndShortFormsAnywhereOnTheLine)
{
    // Options and songs interleave freely: -j3 carries its value glued on, --format=ogg uses the
    // equals form, and -- ends option reading, so the argument after it is a song although it
    // starts with two dashes.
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

    // Times take three spellings. In milliseconds, 1:23.456 is 60 000 + 23 456 = 83 456 and
    // 00:01:53.456 is 113 456, the values MediaTime holds.
    const RingtoneCommandLine segment = Read({"--from", "1:23.456", "--to=00:01:53.456", "--output-dir=o", "s.wav"});
    ASSERT_EQ(segment.action(), Action::Run) << segment.error();
    EXPECT_EQ(*segment.settings().from, MediaTime{83456});
    EXPECT_EQ(*segment.settings().to, MediaTime{113456});
    EXPECT_EQ(segment.settings().outputFolder, "o");

    // Any length up to 40 s for an iPhone ringtone.
    const RingtoneCommandLine iphone = Read({"-l", "25.5", "s.wav"});
    ASSERT_EQ(iphone.action(), Action::Run) << iphone.error();
    // 25.5 s is stored as 25 500: the m4r default takes any length from 1 to 40 s, fractions
    // included.
    EXPECT_EQ(iphone.settings().length, MediaTime{25500});

    // -rnq bundles three short flags (recursive, dry run, quiet), and the format value is folded
    // to lower case, so M4R is stored as m4r.
    const RingtoneCommandLine batch =
        Read({"-rnq", "--porcelain", "--skip-existing", "--pick=3", "-f", "M4R", "music"});
    ASSERT_EQ(batch.action(), Action::Run) << batch.error();
    EXPECT_TRUE(batch.settings().recursive && batch.settings().dryRun && batch.settings().quiet);
    EXPECT_TRUE(batch.settings().porcelain && batch.settings().skipExisting);
    EXPECT_EQ(batch.settings().pick, 3);
    EXPECT_EQ(batch.settings().format, "m4r");
}

// Each row is a format and a --length that must be accepted, with format names in any case. ogg
// and mp3 take fractions below 10 s, while amr takes only its fixed lengths, 20 here.
TEST(RingtoneCommandLine, EveryFormatTakesItsLengthsFromOneSecondOn)
{
    const struct {
        const char* format;
        const char* length;
        MediaTime taken;
    } taken[] = {
        {"m4r", "1", MediaTime::FromSeconds(1)},   {"m4r", "2.5", MediaTime{2500}},
        {"Ogg", "1", MediaTime::FromSeconds(1)},   {"ogg", "7.25", MediaTime{7250}},
        {"MP3", "10", MediaTime::FromSeconds(10)}, {"mp3", "30", MediaTime::FromSeconds(30)},
        {"amr", "20", MediaTime::FromSeconds(20)},
    };
    for (const auto& c : taken) {
        const RingtoneCommandLine line = Read({"-f", c.format, "-l", c.length, "a.mp3"});
        ASSERT_EQ(line.action(), Action::Run) << c.format << " " << c.length << ": " << line.error();
        EXPECT_EQ(line.settings().length, c.taken) << c.format << " " << c.length;
    }
    // A fixed segment of a second is a ringtone too.
    EXPECT_EQ(Read({"-f", "amr", "--from", "1:00", "--to", "1:01", "a.mp3"}).action(), Action::Run);
}

// Either request decides the action even beside unknown options or songs: -h next to --bogus still
// asks for help, so help and version are looked for before any error is reported.
TEST(RingtoneCommandLine, HelpAndVersionWinOverEverythingElse)
{
    EXPECT_EQ(Read({"--help"}).action(), Action::Help);
    EXPECT_EQ(Read({"-h", "--bogus"}).action(), Action::Help);
    EXPECT_EQ(Read({"--version"}).action(), Action::Version);
    EXPECT_EQ(Read({"-V", "x.mp3"}).action(), Action::Version);
    // The help text is static and must name the long form of -o.
    EXPECT_NE(RingtoneCommandLine::HelpText().find("--output-dir"), std::string::npos);
}

// Each case must give Action::Wrong and exactly this one message, so the order of checks matters.
// -j with no song reports the missing value rather than the missing song, and a segment with -l
// reports the length clash. 0 fails as not a length, while 0.001 parses but falls under the
// one-second floor.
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
        {{"-l", "0.001", "a.mp3"}, "a ringtone is at least 1 second long"},
        {{"-f", "ogg", "-l", "0.5", "a.mp3"}, "a ringtone is at least 1 second long"},
        {{"-f", "mp3", "-l", "25", "a.mp3"}, "the length of an mp3 ringtone is 1 to 10, 20, 30 or 40 seconds"},
        {{"-f", "ogg", "-l", "10.5", "a.mp3"}, "the length of an ogg ringtone is 1 to 10, 20, 30 or 40 seconds"},
        {{"-f", "amr", "-l", "5", "a.mp3"}, "the length of an amr ringtone is 20, 30 or 40 seconds"},
        {{"--from", "1:00", "--to", "1:00.999", "a.mp3"}, "a ringtone is at least 1 second long"},
        {{"--pick", "0", "a.mp3"}, "'0' is not a number of presses of S (1 to 9999)"},
        {{"--pick", "2", "--from", "1:00", "--to", "1:20", "a.mp3"},
         "--pick is for a suggested ringtone, not with --from and --to"},
        {{"-r", "--from", "1:00", "--to", "1:20", "music"}, "--from and --to are for a single song"},
        {{"--replace", "--skip-existing", "a.mp3"}, "--replace and --skip-existing exclude each other"},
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
    // Several cases differ from a valid line by a single argument: --to 1:00.999 gives 0.999 s,
    // under the floor; 1:75 has a seconds field past 59; --to 1:41 gives 41 s, one over the m4r
    // ceiling.
    for (const auto& wrong : cases) {
        const RingtoneCommandLine line = Read(wrong.arguments);
        EXPECT_EQ(line.action(), Action::Wrong) << wrong.why;
        EXPECT_EQ(line.error(), wrong.why);
    }
    // A longer segment is fine for the other formats.
    EXPECT_EQ(Read({"-f", "ogg", "--from", "1:00", "--to", "1:41", "a.mp3"}).action(), Action::Run);
}

// Without --type the tone is a ringtone. A notification leaves length at the ringtone default and
// sets notificationLength only from -l. So --type=Notification alone keeps 30 s and no
// notification length, while with -l 2.5 both hold 2 500, and amr's fixed lengths do not apply.
// Type names match in any case.
TEST(RingtoneCommandLine, TheToneTypeSetsTheNotificationsLengthsAndKeepsTheRingtones)
{
    EXPECT_EQ(Read({"a.mp3"}).settings().type, ToneType::Ringtone);
    const struct {
        std::vector<std::string> arguments;
        ToneType type;
        MediaTime length;                          // the ringtone's, as without a type
        std::optional<MediaTime> notificationLength;
    } taken[] = {
        {{"--type", "ringtone", "a.mp3"}, ToneType::Ringtone, MediaTime::FromSeconds(30), std::nullopt},
        {{"--type=Notification", "a.mp3"}, ToneType::Notification, MediaTime::FromSeconds(30), std::nullopt},
        {{"--type", "notification", "-l", "2.5", "-f", "amr", "a.mp3"}, ToneType::Notification, MediaTime{2500},
         MediaTime{2500}},
        {{"--type", "notification", "-l", "5", "-f", "mp3", "a.mp3"}, ToneType::Notification,
         MediaTime::FromSeconds(5), MediaTime::FromSeconds(5)},
        {{"--type", "ALARM", "-l", "25.5", "a.mp3"}, ToneType::Alarm, MediaTime{25500}, std::nullopt},
    };
    for (const auto& c : taken) {
        const RingtoneCommandLine line = Read(c.arguments);
        // c.arguments[1] only labels the row; every row has at least two arguments.
        ASSERT_EQ(line.action(), Action::Run) << c.arguments[1] << ": " << line.error();
        EXPECT_EQ(line.settings().type, c.type) << c.arguments[1];
        EXPECT_EQ(line.settings().length, c.length) << c.arguments[1];
        EXPECT_EQ(line.settings().notificationLength, c.notificationLength) << c.arguments[1];
    }
    // A notification's length must lie in 1 to 5 s inclusive: 5.001 and 0.5 both fail with the
    // same message. An alarm goes through the ringtone checks, so its refusals quote the ringtone
    // rules.
    const struct {
        std::vector<std::string> arguments;
        const char* why;
    } refused[] = {
        {{"--type", "foo", "a.mp3"}, "unknown tone type 'foo' (choose ringtone, notification or alarm)"},
        {{"--type"}, "option --type needs a value"},
        {{"--type", "notification", "-l", "30", "a.mp3"}, "a notification is 1 to 5 seconds long"},
        {{"--type", "notification", "-l", "5.001", "a.mp3"}, "a notification is 1 to 5 seconds long"},
        {{"--type", "notification", "-l", "0.5", "a.mp3"}, "a notification is 1 to 5 seconds long"},
        {{"--type", "notification", "--pick", "2", "a.mp3"},
         "--pick is for a ringtone or an alarm: a notification has one suggestion"},
        // An alarm is cut as a ringtone, by a ringtone's rules.
        {{"--type", "alarm", "-l", "41", "a.mp3"}, "an iPhone ringtone can be at most 40 seconds long"},
        {{"--type", "alarm", "-f", "amr", "-l", "5", "a.mp3"}, "the length of an amr ringtone is 20, 30 or 40 seconds"},
    };
    for (const auto& wrong : refused) {
        const RingtoneCommandLine line = Read(wrong.arguments);
        EXPECT_EQ(line.action(), Action::Wrong) << wrong.why;
        EXPECT_EQ(line.error(), wrong.why);
    }
}

// TargetFor puts the tone beside the song, or in the output folder when one is given. The name is
// the stem, a space, the kind in parentheses and the format as extension, and title is that name
// without the extension.
TEST(TargetPlan, NotificationsAndAlarmsAreNamedAfterTheirKindByTheRingtonesRules)
{
    EXPECT_EQ(TargetFor("music/song.mp3", "", "ogg", ToneType::Notification).path, "music/song (notification).ogg");
    EXPECT_EQ(TargetFor("music/song.mp3", "", "ogg", ToneType::Notification).title, "song (notification)");
    EXPECT_EQ(TargetFor("song.flac", "out", "m4r", ToneType::Alarm).path, "out/song (alarm).m4r");
    EXPECT_EQ(TargetFor("song.flac", "out", "m4r", ToneType::Ringtone).path, "out/song (ringtone).m4r");
    // Two songs that would share a name take their extensions, as ringtones do.
    fixtures::ScratchDir dir;
    const std::vector<RingtoneTarget> targets =
        PlanTargets({dir.file("song.ogg"), dir.file("song.mp3")}, "", "mp3", ToneType::Notification);
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].path, dir.file("song.ogg (notification).mp3"));
    EXPECT_EQ(targets[1].path, dir.file("song.mp3 (notification).mp3"));
    // A later run knows them as Tallowick's own.
    EXPECT_EQ(ToneKindOfName(targets[0].path), "notification");
    EXPECT_EQ(ToneKindOfName(TargetFor("a.wav", "", "amr", ToneType::Alarm).path), "alarm");
}

// Only the last extension is dropped: My Song.v2.wav keeps .v2, a name without an extension is
// used whole, and .hidden counts as a name, not an extension. A trailing slash on the folder is
// not doubled, and the three-argument TargetFor makes a ringtone.
TEST(TargetPlan, TheRingtoneIsNamedAfterTheSongBesideItOrInTheChosenFolder)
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
        EXPECT_EQ(TargetFor(c.song, c.folder, c.format).path, c.target) << c.song;
    // The title is the ringtone's base name.
    EXPECT_EQ(TargetFor("music/My Song.v2.wav", "out", "ogg").title, "My Song.v2 (ringtone)");
}

TEST(TargetPlan, SongsThatWouldShareATargetGetTheirOwnWhateverTheirOrder)
{
    // The folders exist so that a path through .. resolves to a real folder, as the two-spellings
    // case needs.
    fixtures::ScratchDir dir;
    for (const char* folder : {"coll", "a", "b", "out"})
        std::filesystem::create_directory(dir.file(folder));
    const std::string coll = dir.file("coll");
    // In the numbered cases the plain name goes to the song whose path sorts first, so a/x.ogg
    // wins even when given second. In the last case a/x.ogg (2).wav has the stem x.ogg (2) of its
    // own, so b/x.ogg skips (2) and takes (3).
    const struct {
        std::vector<std::string> songs;
        const char* output;
        std::vector<std::string> targets;
    } cases[] = {
        // Alone, each keeps its plain name.
        {{coll + "/one.mp3", coll + "/two.ogg"}, "", {coll + "/one (ringtone).m4r", coll + "/two (ringtone).m4r"}},
        // One name for two songs: each takes its extension, whichever comes first.
        {{coll + "/song.mp3", coll + "/song.ogg"}, "",
         {coll + "/song.mp3 (ringtone).m4r", coll + "/song.ogg (ringtone).m4r"}},
        {{coll + "/song.ogg", coll + "/song.mp3"}, "",
         {coll + "/song.ogg (ringtone).m4r", coll + "/song.mp3 (ringtone).m4r"}},
        // The same folder under two spellings is one folder.
        {{coll + "/song.mp3", coll + "/../coll/song.ogg", coll + "/other.wav"}, "",
         {coll + "/song.mp3 (ringtone).m4r", coll + "/../coll/song.ogg (ringtone).m4r", coll + "/other (ringtone).m4r"}},
        // Still one name: numbered in the order of their paths.
        {{dir.file("b/x.ogg"), dir.file("a/x.ogg")}, "out",
         {"out/x.ogg (2) (ringtone).m4r", "out/x.ogg (ringtone).m4r"}},
        // A number never takes a name that another song has.
        {{dir.file("a/x.ogg"), dir.file("b/x.ogg"), dir.file("a/x.ogg (2).wav")}, "out",
         {"out/x.ogg (ringtone).m4r", "out/x.ogg (3) (ringtone).m4r", "out/x.ogg (2) (ringtone).m4r"}},
    };
    // The targets come back in the songs' order, whatever order decided their numbers.
    for (const auto& c : cases) {
        std::vector<std::string> targets;
        for (const RingtoneTarget& target : PlanTargets(c.songs, c.output, "m4r"))
            targets.push_back(target.path);
        EXPECT_EQ(targets, c.targets) << c.songs.front();
    }
    // The title follows the widened stem, so it keeps .ogg as well.
    EXPECT_EQ(PlanTargets({coll + "/song.mp3", coll + "/song.ogg"}, "", "m4r")[1].title, "song.ogg (ringtone)");
}

// A name counts as a tone only when it ends in a space, a kind in parentheses and one of the four
// formats, with the extension in any case and something before the space. A numbered name still
// counts. wav is no tone format, and a missing extension or space, an empty stem or text after the
// parentheses all give the empty kind.
TEST(TargetPlan, TallowicksOwnTonesAreToldByTheirNames)
{
    const struct {
        const char* name;
        const char* kind;
    } cases[] = {
        {"song (ringtone).m4r", "ringtone"},    {"dir/song (ringtone).MP3", "ringtone"},
        {"song (notification).ogg", "notification"}, {"song (alarm).amr", "alarm"},
        {"song.ogg (2) (ringtone).m4r", "ringtone"}, {"song (ringtone).wav", ""},
        {"song (ringtone)", ""},                {"(ringtone).mp3", ""},
        {"song(ringtone).mp3", ""},             {"song (ringtone) live.mp3", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToneKindOfName(c.name), c.kind) << c.name;
}

// ListSongs returns one entry per argument, in the given order, each marked Song, Refused or
// Skipped with a note. The false argument asks for no folder walk, so the folder is refused.
TEST(SongList, FoldersAreRefusedWithoutRecursiveAndOwnTonesAndRepeatsSkipped)
{
    fixtures::ScratchDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    for (const char* name : {"a.mp3", "a (ringtone).m4r", "folder/b.ogg"})
        fixtures::WriteFile(dir.file(name), "x");
    // The link's target is relative, so it points at a.mp3 in the same folder; it resolves to a
    // file met earlier and is skipped with a note naming that first spelling.
    std::filesystem::create_symlink("a.mp3", dir.file("link.mp3"));
    const auto listed = ListSongs({dir.file("a.mp3"), dir.file("folder"), dir.file("a (ringtone).m4r"),
                                   dir.file("link.mp3"), dir.file("missing.mp3")},
                                  false);
    ASSERT_EQ(listed.size(), 5u);
    using Kind = ListedSong::Kind;
    EXPECT_EQ(listed[0].kind, Kind::Song);
    EXPECT_EQ(listed[1].kind, Kind::Refused);
    EXPECT_EQ(listed[1].note, "is a folder (-r takes the songs in it)");
    // The own tone is skipped because other songs were named with it.
    EXPECT_EQ(listed[2].kind, Kind::Skipped);
    EXPECT_EQ(listed[3].kind, Kind::Skipped);
    EXPECT_EQ(listed[3].note, "the same file as " + dir.file("a.mp3") + ", made once");
    // A file that is not there is listed: making it tells why it fails.
    EXPECT_EQ(listed[4].kind, Kind::Song);
    // Named alone, a tone of Tallowick's is a song.
    EXPECT_EQ(ListSongs({dir.file("a (ringtone).m4r")}, false).front().kind, Kind::Song);
}

// EscapedForLine turns tab, newline and carriage return into \t, \n and \r and doubles a
// backslash. Other control bytes become \x with two upper-case hex digits, as 0x7F gives \x7F, and
// bytes from 0x80 up pass unchanged, so every report line stays one line.
TEST(SongReport, LinesAreEscapedAndTheExitStatusTellsTheWorst)
{
    const struct {
        const char* text;
        const char* escaped;
    } escapes[] = {
        {"plain name.mp3", "plain name.mp3"}, {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
        {"back\\slash", "back\\\\slash"},     {"bell\x07 del\x7f", "bell\\x07 del\\x7F"},
        {"caf\xC3\xA9 \xE9", "caf\xC3\xA9 \xE9"},
    };
    for (const auto& e : escapes)
        EXPECT_EQ(EscapedForLine(e.text), e.escaped) << e.escaped;

    using Kind = SongOutcome::Kind;
    // statusOf sends both streams to one temporary file, as only ExitStatus is read. Written and
    // skipped leave 0, a kept ringtone makes 3, and a failure makes 1 even beside a kept one.
    const auto statusOf = [](std::initializer_list<Kind> kinds) {
        std::FILE* sink = std::tmpfile();
        SongReport report(true, true, false, sink, sink);
        for (const Kind kind : kinds)
            report.Tell({kind, "s", "t", {}, ""});
        std::fclose(sink);
        return report.ExitStatus();
    };
    EXPECT_EQ(statusOf({Kind::Written, Kind::Skipped}), 0);
    EXPECT_EQ(statusOf({Kind::Written, Kind::Kept}), 3);
    EXPECT_EQ(statusOf({Kind::Kept, Kind::Failed}), 1);

    std::FILE* output = std::tmpfile();
    std::FILE* messages = std::tmpfile();
    SongReport report(true, false, false, output, messages);
    // A written outcome's segment is printed as HH:MM:SS.mmm, so 1 500 ms becomes 00:00:01.500 and
    // 21 500 becomes 00:00:21.500. The raw tab in the song and target names comes out as \t.
    report.Tell({Kind::Written, "a	b.mp3", "a	b (ringtone).m4r", {MediaTime{1500}, MediaTime{21500}, "the loudest part"}, ""});
    // A failure leaves the start and end fields empty and puts its error in the reason field; it
    // is also told on the message stream as the song, a colon and the error.
    report.Tell({Kind::Failed, "bad.mp3", "bad (ringtone).m4r", {}, "the file is empty"});
    // TellCounts writes the summary to the message stream, so the output stream holds only outcome
    // lines.
    report.TellCounts();
    // text reads a stream from its start and then closes it, so each stream can be read only once.
    const auto text = [](std::FILE* file) {
        std::rewind(file);
        std::string all;
        for (int c; (c = std::fgetc(file)) != EOF;)
            all += char(c);
        std::fclose(file);
        return all;
    };
    // Each line has six tab-separated fields: kind, song, start, end, reason and target.
    EXPECT_EQ(text(output), "written\ta\\tb.mp3\t00:00:01.500\t00:00:21.500\tthe loudest part\ta\\tb (ringtone).m4r\n"
                            "failed\tbad.mp3\t\t\tthe file is empty\tbad (ringtone).m4r\n");
    EXPECT_EQ(text(messages), "bad.mp3: the file is empty\n1 ringtone written, 1 song failed.\n");
}

// The summary names the tone type given to the constructor, in the plural for two. A dry run,
// whose outcomes are Planned, says "to write" and adds that nothing was written.
TEST(SongReport, TheCountsNameTheKindOfTone)
{
    using Kind = SongOutcome::Kind;
    const struct {
        ToneType type;
        bool dryRun;
        const char* counts;
    } cases[] = {
        {ToneType::Notification, false, "2 notifications written, 0 songs failed.\n"},
        {ToneType::Alarm, true, "2 alarms to write, 0 songs failed; nothing written (--dry-run).\n"},
    };
    for (const auto& c : cases) {
        std::FILE* output = std::tmpfile();
        std::FILE* messages = std::tmpfile();
        SongReport report(false, false, c.dryRun, output, messages, c.type);
        for (int i = 0; i < 2; ++i)
            report.Tell({c.dryRun ? Kind::Planned : Kind::Written, "s.mp3", "s (x).m4r", {}, ""});
        report.TellCounts();
        // Only the message stream is read; the output stream is opened because the report needs
        // one.
        std::rewind(messages);
        std::string told;
        for (int ch; (ch = std::fgetc(messages)) != EOF;)
            told += char(ch);
        std::fclose(output);
        std::fclose(messages);
        EXPECT_EQ(told, c.counts);
    }
}

// Run takes an item count, a work function returning success and a report function, and returns
// the number of failed items. Items with item % 4 == 1 fail, which for 0 to 9 are 1, 5 and 9.
TEST(RingtoneBatch, EveryItemOnceAtMostTheGivenNumberAtOnceAndFailuresCounted)
{
    for (int threads : {1, 3}) {
        std::mutex mutex;
        std::condition_variable changed;
        // running counts items inside work at this moment and most is its peak, both guarded by
        // the mutex.
        int running = 0, most = 0;
        // A multiset, so an item reported twice shows up as an extra entry in the comparison.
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
                // The report receives the work function's result for the same item.
                EXPECT_EQ(succeeded, item % 4 != 1);
                reported.insert(item);
            });
        EXPECT_EQ(failed, 3u);   // items 1, 5 and 9
        // With one thread the peak is 1 at once; with three it shows three items ran together and
        // never more.
        EXPECT_EQ(most, threads);
        EXPECT_EQ(reported, (std::multiset<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
}
