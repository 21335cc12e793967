// `tallowick --ringtone` over a whole music folder, as its own process with no display:
// targets claimed before any song is made (two songs never share one, nothing replaced
// whatever the timing, a file named twice made once), no ringtone of a ringtone, existing
// ringtones kept or skipped, folders walked with -r, the lines that scripts read, the
// output folder checked first, and signals that end the encoder tools with the program.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "support/RingtoneRuns.h"
#include "support/Fixtures.h"

using fixtures::ScratchDir;
using fixtures::ToolResult;
using ringtone_runs::HasLine;
using ringtone_runs::Lines;
using ringtone_runs::RunRingtones;

// posix_spawnp below passes this to the child, so the started program gets the test's own
// environment.
extern char** environ;

namespace {

// A short tone, shorter than any ringtone asked for: the suggestion is the whole of its
// sound, so that a run is quick.
void MakeShortSong(const std::string& path, double seconds)
{
    // Parent folders are made first so a song can go into a nested path such as music/album.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(fixtures::MakeTone(path, seconds, 22050, 1)) << path;
}

// A ringtone's length as ffprobe tells it; -1 when it is no audio file.
double Duration(const std::string& path)
{
    // ffprobe prints the duration alone, as a number of seconds.
    const ToolResult run = fixtures::RunTool(
        {"ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "default=noprint_wrappers=1:nokey=1", path});
    try {
        // A non-zero exit gives -1, and stod throws on output that is no number, caught below. A
        // missing or unreadable file therefore compares as -1 instead of ending the test.
        return run.exitCode == 0 ? std::stod(run.standardOutput) : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

// The names in a folder, hidden ones too.
std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    // Every entry but . and .. is included, hidden names and left-over files too, which lets the
    // tests see stray files.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The line on standard output that tells the song's ringtone: "SONG: ... -> TARGET".
bool Told(const ToolResult& run, const std::string& song, const std::string& target)
{
    // A match needs the line to start with the song and a colon and to end with an arrow and the
    // target. The length check keeps the offset of the end comparison inside the line, 4 being the
    // arrow with its two spaces.
    for (const std::string& line : Lines(run.standardOutput))
        if (line.rfind(song + ": ", 0) == 0 && line.size() > target.size() + 4 &&
            line.compare(line.size() - target.size() - 4, std::string::npos, " -> " + target) == 0)
            return true;
    return false;
}

// Each test gets a fresh scratch folder of its own.
class RingtoneSafetyTest : public ::testing::Test {
protected:
    ScratchDir dir;
};

}  // namespace

TEST_F(RingtoneSafetyTest, TwoSongsThatWouldShareANameGetTheirOwnInEveryRun)
{
    MakeShortSong(dir.file("songs/song.mp3"), 2);
    MakeShortSong(dir.file("songs/song.ogg"), 3);
    // Twenty runs, two songs at once: each song always gets its own ringtone, whatever
    // finishes first.
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // Each run has a new folder with fresh copies of the songs, so no ringtone of an earlier
        // run is there to be kept.
        const std::string folder = dir.file("run" + std::to_string(run));
        std::filesystem::create_directory(folder);
        for (const char* name : {"song.mp3", "song.ogg"})
            std::filesystem::copy_file(dir.file(std::string("songs/") + name), folder + "/" + name);
        const ToolResult made = RunRingtones(folder, {"-j", "2", "song.mp3", "song.ogg"});
        ASSERT_EQ(made.exitCode, 0) << made.standardError;
        EXPECT_TRUE(Told(made, "song.mp3", "song.mp3 (ringtone).m4r")) << made.standardOutput;
        EXPECT_TRUE(Told(made, "song.ogg", "song.ogg (ringtone).m4r")) << made.standardOutput;
        EXPECT_TRUE(HasLine(made.standardError, "2 ringtones written, 0 songs failed.")) << made.standardError;
        // The durations tie each ringtone to its song: the mp3 lasts 2 s and the ogg 3 s, so
        // swapped files would fail.
        EXPECT_NEAR(Duration(folder + "/song.mp3 (ringtone).m4r"), 2, 0.1);
        EXPECT_NEAR(Duration(folder + "/song.ogg (ringtone).m4r"), 3, 0.1);
        // Four names, the two songs and two ringtones, shows no temporary file was left behind.
        EXPECT_EQ(Names(folder).size(), 4u);
    }

    // From two folders into one: numbered in the order of their paths, whatever the order
    // on the command line; an earlier ringtone at the first name stays as it was.
    MakeShortSong(dir.file("a/x.ogg"), 2);
    MakeShortSong(dir.file("b/x.ogg"), 3);
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "b first" : "a first");
        const std::string out = dir.file(reversed ? "out2" : "out1");
        std::filesystem::create_directory(out);
        const std::vector<std::string> songs = reversed ? std::vector<std::string>{"b/x.ogg", "a/x.ogg"}
                                                        : std::vector<std::string>{"a/x.ogg", "b/x.ogg"};
        std::vector<std::string> args{"-j", "2", "-o", out};
        args.insert(args.end(), songs.begin(), songs.end());
        // The program runs in dir, so songs are named relative to it and the output folder is
        // absolute; Told matches the song as given.
        const ToolResult made = RunRingtones(dir.path(), args);
        ASSERT_EQ(made.exitCode, 0) << made.standardError;
        EXPECT_TRUE(Told(made, "a/x.ogg", out + "/x.ogg (ringtone).m4r")) << made.standardOutput;
        EXPECT_TRUE(Told(made, "b/x.ogg", out + "/x.ogg (2) (ringtone).m4r")) << made.standardOutput;
        EXPECT_NEAR(Duration(out + "/x.ogg (ringtone).m4r"), 2, 0.1);
        EXPECT_NEAR(Duration(out + "/x.ogg (2) (ringtone).m4r"), 3, 0.1);
    }
    // The first name now holds other content and the second ringtone is gone. A run without -j
    // keeps the earlier file, which makes the status 3, and makes b/x.ogg again under the same (2)
    // name.
    fixtures::WriteFile(dir.file("out1/x.ogg (ringtone).m4r"), "earlier");
    std::filesystem::remove(dir.file("out1/x.ogg (2) (ringtone).m4r"));
    const ToolResult again = RunRingtones(dir.path(), {"-o", "out1", "a/x.ogg", "b/x.ogg"});
    EXPECT_EQ(again.exitCode, 3) << again.standardError;
    EXPECT_EQ(fixtures::ReadFile(dir.file("out1/x.ogg (ringtone).m4r")), "earlier");
    EXPECT_NEAR(Duration(dir.file("out1/x.ogg (2) (ringtone).m4r")), 3, 0.1);
}

// Two processes race for the same target; exactly one must write it and the other report it kept,
// with status 3.
TEST_F(RingtoneSafetyTest, TwoRunsAtOnceNeverReplaceEachOthersRingtone)
{
    MakeShortSong(dir.file("song.ogg"), 2);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The previous round's ringtone is removed so each round races for a free name; remove
        // does nothing when the file is absent.
        std::filesystem::remove(dir.file("song (ringtone).ogg"));
        ToolResult first, second;
        // The second run starts on its own thread so both processes work at the same time.
        std::thread other([&] { second = RunRingtones(dir.path(), {"-f", "ogg", "song.ogg"}); });
        first = RunRingtones(dir.path(), {"-f", "ogg", "song.ogg"});
        other.join();
        // One wrote it, the other found it there and kept it (or came after and kept it).
        const std::multiset<int> statuses{first.exitCode, second.exitCode};
        EXPECT_EQ(statuses, (std::multiset<int>{0, 3})) << first.standardError << second.standardError;
        EXPECT_NEAR(Duration(dir.file("song (ringtone).ogg")), 2, 0.1);
        // Only the song and one ringtone remain: the losing process leaves no temporary file.
        EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"song.ogg", "song (ringtone).ogg"}));
    }
}

// The same song is named three ways: plainly, as ./song.ogg and through a symlink. The first
// spelling is made, the others are skipped with a note naming it, and skipping leaves the status
// at 0.
TEST_F(RingtoneSafetyTest, TheSameFileNamedTwiceIsMadeOnce)
{
    MakeShortSong(dir.file("song.ogg"), 2);
    std::filesystem::create_symlink("song.ogg", dir.file("link.ogg"));
    const ToolResult run = RunRingtones(dir.path(), {"song.ogg", "./song.ogg", "link.ogg"});
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(Lines(run.standardOutput).size(), 1u) << run.standardOutput;
    EXPECT_TRUE(HasLine(run.standardError, "./song.ogg: the same file as song.ogg, made once")) << run.standardError;
    EXPECT_TRUE(HasLine(run.standardError, "link.ogg: the same file as song.ogg, made once")) << run.standardError;
    EXPECT_TRUE(HasLine(run.standardError, "1 ringtone written, 2 skipped, 0 songs failed.")) << run.standardError;
    // One ringtone, in the default m4r, and nothing else new.
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"song.ogg", "link.ogg", "song (ringtone).m4r"}));
}

// The first run makes mp3 ringtones for both songs. The second run gets all six names in the
// folder: the two songs, whose ringtones exist, count as kept, and the four names carrying a kind
// are skipped.
TEST_F(RingtoneSafetyTest, NoRingtoneOfARingtoneAndExistingOnesAreKeptOrSkipped)
{
    MakeShortSong(dir.file("song.mp3"), 2);
    MakeShortSong(dir.file("tune.ogg"), 2);
    const ToolResult first = RunRingtones(dir.path(), {"-f", "mp3", "song.mp3", "tune.ogg"});
    ASSERT_EQ(first.exitCode, 0) << first.standardError;
    // Tones that Tallowick named as notifications or alarms are its own too.
    MakeShortSong(dir.file("bell (notification).ogg"), 2);
    // The extension is upper case; tones are recognised whatever its case.
    MakeShortSong(dir.file("wake (alarm).MP3"), 2);
    std::vector<std::string> everything;
    for (const std::string& name : Names(dir.path()))
        everything.push_back(name);

    // A second run over everything: the songs' ringtones are kept, Tallowick's own tones skipped.
    const ToolResult second = RunRingtones(dir.path(), [&] {
        std::vector<std::string> args{"-f", "mp3"};
        args.insert(args.end(), everything.begin(), everything.end());
        return args;
    }());
    // Kept ringtones make the status 3 although nothing failed.
    EXPECT_EQ(second.exitCode, 3) << second.standardError;
    EXPECT_TRUE(HasLine(second.standardError, "song.mp3: song (ringtone).mp3 exists and is kept (--replace replaces it)"))
        << second.standardError;
    for (const auto& [name, kind] : std::vector<std::pair<std::string, std::string>>{
             {"song (ringtone).mp3", "ringtone"}, {"bell (notification).ogg", "notification"}, {"wake (alarm).MP3", "alarm"}})
        EXPECT_TRUE(HasLine(second.standardError,
                            name + ": a " + kind + " that Tallowick made, skipped (named alone, it is made all the same)"))
            << second.standardError;
    EXPECT_TRUE(HasLine(second.standardError, "0 ringtones written, 2 kept, 4 skipped, 0 songs failed."))
        << second.standardError;
    // Kept and skipped songs are told only on the error stream, so standard output is empty.
    EXPECT_TRUE(second.standardOutput.empty()) << second.standardOutput;

    // With --skip-existing the same run ends well; nothing is written either way.
    const auto before = Names(dir.path());
    std::vector<std::string> args{"--skip-existing", "-f", "mp3"};
    args.insert(args.end(), everything.begin(), everything.end());
    const ToolResult skipping = RunRingtones(dir.path(), args);
    // With --skip-existing an existing ringtone is a skip, not a keep, so the status is 0.
    EXPECT_EQ(skipping.exitCode, 0) << skipping.standardError;
    EXPECT_TRUE(HasLine(skipping.standardError, "song.mp3: its ringtone song (ringtone).mp3 exists, skipped"))
        << skipping.standardError;
    EXPECT_EQ(Names(dir.path()), before);

    // Named alone, a ringtone is made all the same.
    const ToolResult alone = RunRingtones(dir.path(), {"song (ringtone).mp3"});
    EXPECT_EQ(alone.exitCode, 0) << alone.standardError;
    EXPECT_TRUE(std::filesystem::exists(dir.file("song (ringtone) (ringtone).m4r")));
}

TEST_F(RingtoneSafetyTest, FoldersAreWalkedOnlyWithRecursiveAndOnlyOnce)
{
    // music holds a hidden folder, an existing own tone beside a song, a file that is no song and
    // two folder links.
    MakeShortSong(dir.file("music/b.ogg"), 2);
    MakeShortSong(dir.file("music/album/a.mp3"), 2);
    MakeShortSong(dir.file("music/.hidden/c.ogg"), 2);
    MakeShortSong(dir.file("music/album/a (ringtone).ogg"), 2);
    fixtures::WriteFile(dir.file("music/cover.jpg"), "not a song");
    // A link back up would walk the folder for ever; one to a folder walked already, twice.
    std::filesystem::create_directory_symlink("..", dir.file("music/album/up"));
    std::filesystem::create_directory_symlink("album", dir.file("music/again"));

    // Without -r the folder is refused, the status is 1, and b.ogg gets no ringtone.
    const ToolResult refused = RunRingtones(dir.path(), {"music"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(HasLine(refused.standardError, "music: is a folder (-r takes the songs in it)")) << refused.standardError;
    EXPECT_FALSE(std::filesystem::exists(dir.file("music/b (ringtone).m4r")));

    // With -r only three lines appear: two songs written and the own tone skipped. cover.jpg, the
    // hidden folder's song and anything reached again through the links produce no line.
    const ToolResult walked = RunRingtones(dir.path(), {"-r", "-f", "mp3", "--porcelain", "music"});
    EXPECT_EQ(walked.exitCode, 0) << walked.standardError;
    const auto lines = Lines(walked.standardOutput);
    ASSERT_EQ(lines.size(), 3u) << walked.standardOutput;
    // line finds a porcelain line by its first two fields, the outcome and the song as given.
    const auto line = [&](const std::string& outcome, const std::string& song) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(outcome + "\t" + song + "\t", 0) == 0; });
    };
    EXPECT_TRUE(line("written", "music/b.ogg"));
    EXPECT_TRUE(line("written", "music/album/a.mp3"));
    EXPECT_TRUE(line("skipped", "music/album/a (ringtone).ogg"));
    EXPECT_TRUE(std::filesystem::exists(dir.file("music/b (ringtone).mp3")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("music/album/a (ringtone).mp3")));
    // The hidden folder is not walked, so its song gets no ringtone.
    EXPECT_FALSE(std::filesystem::exists(dir.file("music/.hidden/c (ringtone).mp3")));
}

TEST_F(RingtoneSafetyTest, ScriptsReadOneEscapedLineASongAndDryRunsWriteNothing)
{
    // A name with a raw tab and a raw newline tests the escaping on both streams.
    const std::string odd = "tab\there\nnew line.ogg";
    MakeShortSong(dir.file("plain.ogg"), 2);
    MakeShortSong(dir.file("copy.ogg"), 2);
    std::filesystem::rename(dir.file("copy.ogg"), dir.file(odd));
    fixtures::WriteFile(dir.file("empty.mp3"), "");
    fixtures::WriteFile(dir.file("words.mp3"), "these are words, not a song\n");

    const auto before = Names(dir.path());
    // A dry run over two playable songs and two unplayable files: the failures make the status 1,
    // and the folder must be unchanged.
    const ToolResult dry = RunRingtones(dir.path(), {"--dry-run", "--porcelain", "-f", "OGG", "plain.ogg", odd,
                                                     "empty.mp3", "words.mp3"});
    EXPECT_EQ(dry.exitCode, 1) << dry.standardError;
    EXPECT_EQ(Names(dir.path()), before);
    const auto lines = Lines(dry.standardOutput);
    ASSERT_EQ(lines.size(), 4u) << dry.standardOutput;
    // Five tabs on every line means six fields, so the tab in the odd name was escaped instead of
    // splitting a field.
    for (const std::string& line : lines)
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 5) << line;
    const auto starting = [&](const std::string& start) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    // The planned line starts with the escaped song and a start time within the first second,
    // since a short song is used from its beginning.
    const auto escaped = starting("planned\ttab\\there\\nnew line.ogg\t00:00:00");
    ASSERT_NE(escaped, lines.end()) << dry.standardOutput;
    // The last field, the target, is escaped the same way.
    EXPECT_EQ(escaped->substr(escaped->rfind('\t') + 1), "tab\\there\\nnew line (ringtone).ogg");
    EXPECT_NE(starting("planned\tplain.ogg\t00:00:00"), lines.end());
    // Failures have empty start and end fields and their reason in the fifth.
    EXPECT_NE(starting("failed\tempty.mp3\t\t\tthe file is empty\t"), lines.end()) << dry.standardOutput;
    EXPECT_NE(starting("failed\twords.mp3\t\t\tnot an audio file that Tallowick can read (no audio found in it)\t"),
              lines.end())
        << dry.standardOutput;
    EXPECT_TRUE(HasLine(dry.standardError, "2 ringtones to write, 2 songs failed; nothing written (--dry-run)."))
        << dry.standardError;

    // Quiet: nothing on either stream when all is well; the ringtones are written.
    const ToolResult quiet = RunRingtones(dir.path(), {"-q", "-f", "ogg", "plain.ogg", odd});
    EXPECT_EQ(quiet.exitCode, 0) << quiet.standardError;
    EXPECT_EQ(quiet.standardOutput, "");
    EXPECT_EQ(quiet.standardError, "");
    EXPECT_TRUE(std::filesystem::exists(dir.file("tab\there\nnew line (ringtone).ogg")));
    // Without --porcelain a name is escaped all the same.
    const ToolResult lines2 = RunRingtones(dir.path(), {"--replace", "-f", "ogg", odd});
    EXPECT_EQ(Lines(lines2.standardOutput).size(), 1u) << lines2.standardOutput;
    EXPECT_EQ(lines2.standardOutput.rfind("tab\\there\\nnew line.ogg: ", 0), 0u) << lines2.standardOutput;
}

// The output folder is checked before any song: nothing.mp3 does not exist, yet the only message
// is the folder's, the status is 2 and no file is made.
TEST_F(RingtoneSafetyTest, AWrongOutputFolderEndsTheRunBeforeAnySong)
{
    MakeShortSong(dir.file("song.ogg"), 2);
    fixtures::WriteFile(dir.file("a file"), "");
    const struct {
        const char* folder;
        const char* told;
    } cases[] = {
        {"missing", "tallowick: the output folder 'missing' does not exist"},
        {"a file", "tallowick: the output folder 'a file' is not a folder"},
    };
    for (const auto& c : cases) {
        const ToolResult run = RunRingtones(dir.path(), {"-o", c.folder, "song.ogg", "nothing.mp3"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.standardError, std::string(c.told) + "\n");
        EXPECT_EQ(run.standardOutput, "");
    }
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"song.ogg", "a file"}));
}

// These runs call the program without --ringtone. Help, even after a song, prints both usage lines
// and points to the ringtone help, with status 0; version prints the program's name and the
// build's version macro.
TEST_F(RingtoneSafetyTest, HelpAndVersionNeedNoDisplayAndTellBothUses)
{
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"-h"}, {"song.mp3", "--help"}}) {
        const ToolResult help = fixtures::RunTool(ringtone_runs::ProgramLine(dir.path(), args));
        EXPECT_EQ(help.exitCode, 0) << help.standardError;
        EXPECT_EQ(help.standardOutput.rfind("Usage: tallowick [FILE]\n  or:  tallowick --ringtone [OPTIONS] FILE...\n", 0),
                  0u)
            << help.standardOutput;
        EXPECT_NE(help.standardOutput.find("'tallowick --ringtone --help'"), std::string::npos);
    }
    for (const char* option : {"--version", "-V"}) {
        const ToolResult version = fixtures::RunTool(ringtone_runs::ProgramLine(dir.path(), {option}));
        EXPECT_EQ(version.exitCode, 0) << version.standardError;
        EXPECT_EQ(version.standardOutput, std::string("tallowick ") + TALLOWICK_VERSION + "\n");
    }
}

namespace {

// The processes of the encoder tool of the test's work folder, wherever they hang now.
std::set<pid_t> RunningTools()
{
    // The tool path is made canonical because a process's exe link holds a resolved path. The
    // kernel appends " (deleted)" when the binary was removed after the process started.
    const std::string tool = std::filesystem::weakly_canonical(ringtone_runs::RuntimeFolder() + "/Quimbrel/av").string();
    std::set<pid_t> tools;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // Only numeric /proc entries are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code error;
        // The error-code form is used because a process can end during the scan, or its link may
        // be unreadable; such entries are passed over.
        const auto exe = std::filesystem::read_symlink(entry.path() / "exe", error);
        if (!error && (exe.string() == tool || exe.string() == tool + " (deleted)"))
            tools.insert(pid_t(std::stoi(name)));
    }
    return tools;
}

// `tallowick --ringtone ARGS` started in `in`, its output into files there.
pid_t StartRingtones(const std::string& in, const std::string& logs, const std::vector<std::string>& args)
{
    // The child reads from /dev/null and writes its streams to logs.out and logs.err, created
    // fresh each time.
    std::vector<std::string> all{"--ringtone"};
    all.insert(all.end(), args.begin(), args.end());
    const std::vector<std::string> line = ringtone_runs::ProgramLine(in, all);
    std::vector<char*> argv;
    for (const std::string& word : line)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, (logs + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (logs + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // posix_spawnp searches PATH when argv[0] has no slash; the caller checks that the pid is
    // positive.
    posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

}  // namespace

TEST_F(RingtoneSafetyTest, ASignalToTheProgramEndsItsToolsAndLeavesNothingHalfWritten)
{
    // Eight 20 s songs with --loud, two at a time, give a run long enough to be caught while a
    // tool works.
    const std::string songs = dir.file("songs");
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) {
        names.push_back("song" + std::to_string(i) + ".ogg");
        MakeShortSong(songs + "/" + names.back(), 20);
    }
    // SIGKILL is included, the one signal the program cannot catch; each signal gets its own
    // output folder and logs.
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
        SCOPED_TRACE(strsignal(signalNumber));
        const std::string out = dir.file("out" + std::to_string(signalNumber));
        std::filesystem::create_directory(out);
        std::vector<std::string> args{"-j", "2", "-f", "ogg", "--loud", "-o", out};
        args.insert(args.end(), names.begin(), names.end());
        const pid_t pid = StartRingtones(songs, out + "-log", args);
        ASSERT_GT(pid, 0);
        // Sent to the program alone, as a service manager or `timeout` does, while one of
        // its tools runs.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Polls every millisecond, for at most 60 s, until an encoder tool process exists, so the
        // signal lands while a song is being made.
        while (RunningTools().empty() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The signal goes to the program's pid only, not its process group, so the tools end only
        // if the program's ending ends them.
        kill(pid, signalNumber);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // The program must end by the signal itself, not by a normal exit, and by that same
        // signal.
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(128 + WTERMSIG(status), 128 + signalNumber);
        // SIGKILL cannot be handled: the tools learn of it from the system, a moment later.
        const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Only after SIGKILL is a delay of up to 5 s allowed for the tools to go.
        while (!RunningTools().empty() && signalNumber == SIGKILL && std::chrono::steady_clock::now() < settled)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(RunningTools().empty());
        const auto after = Names(out);
        // Fewer files than songs shows the signal cut the run short.
        EXPECT_LT(after.size(), names.size()) << "the signal came after the last song";
        // After 1.5 s the folder must be unchanged, so no tool still running wrote a file late.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_EQ(Names(out), after) << "a file appeared after the program ended";
        // Nothing half-written, and no finished tool's file without its name: the tools
        // were ended, not left to finish.
        for (const std::string& name : after)
            EXPECT_EQ(name.rfind('.', 0), std::string::npos) << name;
        // SIGKILL gives the program no chance to write, so only the other signals must leave its
        // ended-by message in the error log.
        if (signalNumber != SIGKILL) {
            EXPECT_NE(fixtures::ReadFile(out + "-log.err").find(std::string("tallowick: ended by SIG")), std::string::npos)
                << fixtures::ReadFile(out + "-log.err");
        }
    }
}
