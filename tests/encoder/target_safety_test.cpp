// What av does to the target and its folder: it never replaces the source or a
// write-protected file, and no failure, kill or file-size limit leaves a temporary file
// or a changed target behind.
#include "support/AvRun.h"
#include "encoder/command/ToolError.h"
#include "encoder/target/TargetFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The test's own environment, handed unchanged to the av started by StartAv through posix_spawn.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using avrun::AmrLine;
using avrun::FolderEntries;
using avrun::Mp3Line;
using avrun::RunAv;

// Gives the permission bits of path with the file-type bits masked off, so the result compares
// directly with a mode given to chmod: a regular file reported as 0100640 yields 0640.
mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Checks the shape of every refusal av gives: exit status 1, the message as the only line on
// standard error, and nothing at all on standard output.
void ExpectOneLine(const fixtures::ToolResult& r, const std::string& wanted)
{
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.standardError, wanted + "\n");
    EXPECT_TRUE(r.standardOutput.empty());
}

// --- the source as target ----------------------------------------------------------------

class SourceAsTargetTest : public ::testing::Test {
protected:
    // Builds three more ways to reach song.mp3: a hard link in sub, an absolute symlink soft.mp3,
    // and sub/soft-to-soft.mp3, a relative link resolved from sub that reaches song.mp3 only
    // through soft.mp3. The bytes and the folder listing are taken after all links exist, so
    // ExpectRefused compares against this complete state.
    void SetUp() override
    {
        ASSERT_EQ(mkdir(dir_.file("sub").c_str(), 0755), 0);
        ASSERT_TRUE(fixtures::MakeTone(song_, 2, 44100, 2, {"-c:a", "libmp3lame", "-b:a", "128k"}));
        ASSERT_EQ(link(song_.c_str(), dir_.file("sub/hard.mp3").c_str()), 0);
        ASSERT_EQ(symlink(song_.c_str(), dir_.file("soft.mp3").c_str()), 0);
        ASSERT_EQ(symlink("../soft.mp3", dir_.file("sub/soft-to-soft.mp3").c_str()), 0);
        bytes_ = fixtures::ReadFile(song_);
        entries_ = FolderEntries(dir_.path());
    }

    // Runs both the MP3 and the AMR line for one pair of paths and demands the refusal from each.
    // The song's bytes, the folder listing and soft.mp3 still being a symlink then show that
    // nothing was written, renamed over a link or left behind.
    void ExpectRefused(const std::string& source, const std::string& target)
    {
        SCOPED_TRACE(source + " -> " + target);
        ExpectOneLine(RunAv(Mp3Line(source, "00:00:00", "00:00:01", target)),
                      "The ringtone cannot replace the file it is cut from.");
        ExpectOneLine(RunAv(AmrLine(source, "00:00:00", "00:00:01", target)),
                      "The ringtone cannot replace the file it is cut from.");
        EXPECT_EQ(fixtures::ReadFile(song_), bytes_);
        EXPECT_EQ(FolderEntries(dir_.path()), entries_);
        EXPECT_TRUE(fs::is_symlink(dir_.file("soft.mp3")));
    }

    // Declared before song_ so that it is built first: song_'s initializer calls dir_.file, and
    // members are initialized in declaration order.
    fixtures::ScratchDir dir_;
    const std::string song_ = dir_.file("song.mp3");
    std::string bytes_;
    std::vector<std::string> entries_;
};

TEST_F(SourceAsTargetTest, EverySpellingOfTheSourceIsRefused)
{
    const std::vector<std::string> targets = {song_,
                                              dir_.path() + "/./song.mp3",
                                              dir_.path() + "/sub/../song.mp3",
                                              dir_.path() + "//song.mp3",
                                              dir_.file("sub/hard.mp3"),
                                              dir_.file("soft.mp3"),
                                              dir_.file("sub/soft-to-soft.mp3")};
    // Each spelling differs by '.', '..', a doubled slash, a hard link or a chain of symlinks, yet
    // names the same file as the source.
    for (const std::string& target : targets)
        ExpectRefused(song_, target);
    // The source reached through a link, the target by its own name.
    ExpectRefused(dir_.file("sub/soft-to-soft.mp3"), song_);
    // A hard link as source and the plain name as target: one file reached by two names, neither
    // of them a symlink.
    ExpectRefused(dir_.file("sub/hard.mp3"), song_);
}

TEST_F(SourceAsTargetTest, RelativeSpellingsAreRefused)
{
    // Relative paths resolve from the working folder, so the test moves into dir_ and puts the old
    // folder back after the checks, so later tests start where they did.
    const fs::path previous = fs::current_path();
    fs::current_path(dir_.path());
    ExpectRefused("song.mp3", "song.mp3");
    ExpectRefused("song.mp3", "./song.mp3");
    // './sub/../song.mp3' passes through sub, so it resolves only because SetUp made that folder.
    ExpectRefused("./sub/../song.mp3", "sub/hard.mp3");
    fs::current_path(previous);
}

TEST_F(SourceAsTargetTest, AnotherTargetBesideTheSourceIsWritten)
{
    // A new name in the same tree, beside the hard link, must still be written, and the song stays
    // byte for byte as it was.
    const std::string target = dir_.file("sub/ring.mp3");
    const fixtures::ToolResult r = RunAv(Mp3Line(song_, "00:00:00", "00:00:01", target));
    ASSERT_EQ(r.exitCode, 0) << r.standardError;
    EXPECT_FALSE(avrun::DecodeToSamples(target).empty());
    EXPECT_EQ(fixtures::ReadFile(song_), bytes_);
}

// --- a write-protected target ------------------------------------------------------------

class WriteProtectedTargetTest : public ::testing::TestWithParam<mode_t> {
protected:
    // A two-second mono tone at 22050 Hz as the source; only the target's protection matters here.
    void SetUp() override { ASSERT_TRUE(fixtures::MakeTone(source_, 2, 22050, 1)); }
    // Must precede source_, whose initializer uses it.
    fixtures::ScratchDir dir_;
    const std::string source_ = dir_.file("tone.wav");
};

// Tests run as root, for whom access() allows every write: the mode bits decide.
TEST_P(WriteProtectedTargetTest, IsRefusedAndKept)
{
    const mode_t mode = GetParam();
    for (const char* name : {"ring.mp3", "ring.amr"}) {
        const std::string target = dir_.file(name);
        // Each target is created with known text and then given the parameter's mode, so both its
        // contents and its mode can be checked afterwards.
        fixtures::WriteFile(target, "a protected ringtone");
        ASSERT_EQ(chmod(target.c_str(), mode), 0);
        const bool amr = std::string(name) == "ring.amr";
        ExpectOneLine(RunAv(amr ? AmrLine(source_, "00:00:00", "00:00:01", target)
                                : Mp3Line(source_, "00:00:00", "00:00:01", target)),
                      "The file \"" + target + "\" is write-protected.");
        EXPECT_EQ(fixtures::ReadFile(target), "a protected ringtone");
        EXPECT_EQ(ModeOf(target), mode);
    }
    // Both protected targets remain and no temporary file lies beside them.
    EXPECT_EQ(FolderEntries(dir_.path()), (std::vector<std::string>{"ring.amr", "ring.mp3", "tone.wav"}));

    // The path is told as it was given.
    const fs::path previous = fs::current_path();
    // ring.mp3 still carries the parameter's mode from the loop, so this run is refused as well,
    // and the message must echo './ring.mp3' rather than a resolved path.
    fs::current_path(dir_.path());
    const fixtures::ToolResult r = RunAv(Mp3Line("tone.wav", "00:00:00", "00:00:01", "./ring.mp3"));
    fs::current_path(previous);
    ExpectOneLine(r, "The file \"./ring.mp3\" is write-protected.");
}

// Names each case by its octal digits: 0466 is 310, and 310/64 = 4, 310/8%8 = 6, 310%8 = 6 give
// Mode0466. That mode keeps write bits for group and others but none for the owner.
INSTANTIATE_TEST_SUITE_P(Modes, WriteProtectedTargetTest, ::testing::Values(0444, 0400, 0555, 0466),
                         [](const auto& info) { return "Mode0" + std::to_string(info.param / 64) +
                                                       std::to_string(info.param / 8 % 8) +
                                                       std::to_string(info.param % 8); });

// --- stopped midway ------------------------------------------------------------------------

// A WAV file of silence that lasts an hour, made in no time: its samples are a hole in
// the file that reads as zeros.
void MakeLongSilence(const std::string& path)
{
    // 48000 Hz × 2 channels × 2 bytes × 3600 s gives 691,200,000 data bytes, which fits the uint32
    // size field of a WAV header.
    constexpr std::uint32_t kRate = 48000, kChannels = 2, kSeconds = 3600;
    const std::uint32_t dataBytes = kRate * kChannels * 2 * kSeconds;
    fixtures::WriteFile(path, avrun::WavHeader(1, 16, kRate, kChannels, dataBytes));
    // Extends the file past the 44-byte header by the full data size; the added bytes read as
    // zeros.
    fs::resize_file(path, 44 + std::uint64_t(dataBytes));
}

// Starts av without waiting for it; its output goes nowhere.
pid_t StartAv(const std::vector<std::string>& args)
{
    // posix_spawn does not search PATH as posix_spawnp does, so AV_TOOL_PATH must be a usable
    // path. The char pointers point into argv, which outlives the call.
    std::vector<std::string> argv = {AV_TOOL_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& a : argv)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and error are reopened on /dev/null in the child, so its output needs no
    // reader; standard input is inherited.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Returns -1 when the spawn fails; the caller asserts a positive pid.
    return rc == 0 ? pid : -1;
}

// Whether the process holds a file of the folder open for writing: the target file
// being written, named or not (its link then reads "folder/#inode (deleted)").
bool IsWritingInto(pid_t pid, const std::string& folder)
{
    // Errors go through the error_code overloads: once the process has exited, the iteration is
    // empty or the read fails, and the function answers false instead of throwing.
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fds, error)) {
        const std::string link = fs::read_symlink(entry.path(), error).string();
        // The folder is matched with its trailing slash so that '/tmp/x' does not match a file in
        // '/tmp/x2'. The link text is compared as the kernel shows it, which is why the caller
        // passes a canonical folder.
        if (!error && link.rfind(folder + "/", 0) == 0)
            return true;
    }
    return false;
}

// One kill: the signal sent, and whether the AMR line is run rather than the MP3 one.
struct KillCase {
    int signalNumber;
    bool amr;
};

// Lets gtest print a case in failure messages as the signal's abbreviation, without its SIG
// prefix, followed by the format, such as 'KILL AMR'.
std::ostream& operator<<(std::ostream& out, const KillCase& c)
{
    return out << sigabbrev_np(c.signalNumber) << (c.amr ? " AMR" : " MP3");
}

class KilledExportTest : public ::testing::TestWithParam<KillCase> {
protected:
    // The hour-long source is made once for all five cases, kept in a suite-wide folder and freed
    // in TearDownTestSuite.
    static void SetUpTestSuite()
    {
        sources_ = new fixtures::ScratchDir;
        MakeLongSilence(sources_->file("hour.wav"));
        // No core file from SIGQUIT in the test's folder.
        struct rlimit noCore = {0, 0};
        // The limit of 0 is inherited by every av started afterwards. SIGQUIT and SIGXCPU would
        // otherwise be allowed to dump core into the working folder.
        setrlimit(RLIMIT_CORE, &noCore);
    }
    static void TearDownTestSuite()
    {
        delete sources_;
        sources_ = nullptr;
    }
    static fixtures::ScratchDir* sources_;
};
fixtures::ScratchDir* KilledExportTest::sources_ = nullptr;

// The export is killed while it writes the target: the folder holds the earlier target,
// unchanged, and nothing else.
TEST_P(KilledExportTest, LeavesTheFolderAsItWas)
{
    const KillCase& c = GetParam();
    fixtures::ScratchDir targets;
    const std::string target = targets.file(c.amr ? "ring.amr" : "ring.mp3");
    fixtures::WriteFile(target, "an older ringtone");
    const std::string source = sources_->file("hour.wav");
    // The selection is the whole hour, so the export lasts long enough to be caught while the
    // target is being written.
    const pid_t pid = StartAv(c.amr ? AmrLine(source, "00:00:00", "01:00:00", target)
                                    : Mp3Line(source, "00:00:00", "01:00:00", target));
    ASSERT_GT(pid, 0);
    // A generous bound that only catches a tool that never starts writing.
    const std::string folder = fs::canonical(targets.path()).string();
    bool writing = false;
    // Polls every millisecond, for at most 60000 tries: about a minute.
    for (int i = 0; i < 60000 && !writing; ++i) {
        writing = IsWritingInto(pid, folder);
        if (!writing)
            usleep(1000);
    }
    // The signal is sent and the child reaped even when writing never began, so no av process
    // outlives the test; only then is writing asserted.
    kill(pid, c.signalNumber);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(writing);
    // An export that finished before the signal would exit normally and prove nothing about an
    // interrupted write.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the export ended before it was stopped";
    EXPECT_EQ(WTERMSIG(status), c.signalNumber);
    // Only the earlier target is left: no temporary name, plain or hidden, remains.
    EXPECT_EQ(FolderEntries(targets.path()), std::vector<std::string>{fs::path(target).filename().string()});
    EXPECT_EQ(fixtures::ReadFile(target), "an older ringtone");
}

// SIGKILL cannot be caught, and SIGQUIT, SIGPIPE and SIGXCPU end a process by default; the
// WTERMSIG check confirms the process died of the signal sent.
INSTANTIATE_TEST_SUITE_P(Signals, KilledExportTest,
                         ::testing::Values(KillCase{SIGKILL, false}, KillCase{SIGKILL, true}, KillCase{SIGQUIT, false},
                                           KillCase{SIGPIPE, false}, KillCase{SIGXCPU, true}),
                         [](const auto& info) {
                             // Test names such as KILLMp3 or XCPUAmr, built from the abbreviation
                             // and the format.
                             return std::string(sigabbrev_np(info.param.signalNumber)) + (info.param.amr ? "Amr" : "Mp3");
                         });

// --- a file-size limit -----------------------------------------------------------------------

// Under `ulimit -f 4` (2 KiB) the ringtone cannot be written: that is told, and the
// earlier target stays.
TEST(FileSizeLimit, IsToldAndLeavesTheTarget)
{
    fixtures::ScratchDir dir;
    const std::string source = dir.file("tone.wav");
    // A four-second tone, encoded in full by the 00:00:04 selection below.
    ASSERT_TRUE(fixtures::MakeTone(source, 4, 22050, 1));
    for (bool amr : {false, true}) {
        SCOPED_TRACE(amr ? "AMR" : "MP3");
        const std::string target = dir.file(amr ? "ring.amr" : "ring.mp3");
        fixtures::WriteFile(target, "an older ringtone");
        // sh sets the limit on itself and then execs av in its place, so the limit, the exit
        // status and standard error all belong to av. '$0' is the tool's path and '$@' the av line
        // appended below.
        std::vector<std::string> argv = {"sh", "-c", "ulimit -f 4 && exec \"$0\" \"$@\"", AV_TOOL_PATH};
        const std::vector<std::string> line = amr ? AmrLine(source, "00:00:00", "00:00:04", target)
                                                  : Mp3Line(source, "00:00:00", "00:00:04", target);
        argv.insert(argv.end(), line.begin(), line.end());
        ExpectOneLine(fixtures::RunTool(argv), "The file is too large for this file system.");
        EXPECT_EQ(fixtures::ReadFile(target), "an older ringtone");
    }
    // Neither format leaves a partial file or a temporary beside the two earlier targets.
    EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"ring.amr", "ring.mp3", "tone.wav"}));
}

// --- the target file writer ------------------------------------------------------------------

struct WriterCase {
    // Which way TargetFile writes, and whether that way is expected to report a temporary path.
    av::TargetFile::Method method;
    bool named;
};

class TargetFileTest : public ::testing::TestWithParam<WriterCase> {
protected:
    void SetUp() override
    {
        fixtures::WriteFile(target_, "an older ringtone");
        // A mode the new contents never set themselves, so a replacement must carry it over from
        // the old target.
        ASSERT_EQ(chmod(target_.c_str(), 0640), 0);
    }
    fixtures::ScratchDir dir_;
    const std::string target_ = dir_.file("ring.mp3");
};

TEST_P(TargetFileTest, CommitReplacesTheTargetAndKeepsItsPermissions)
{
    av::TargetFile file(target_, GetParam().method);
    // A temporary path is reported exactly when the method writes under a name.
    EXPECT_EQ(!file.temporaryPath().empty(), GetParam().named);
    ASSERT_EQ(write(file.fd(), "new", 3), 3);
    if (GetParam().named) {
        // The stand-in for a file system without unnamed files: a hidden ".av-" file.
        EXPECT_EQ(fs::path(file.temporaryPath()).parent_path(), fs::path(dir_.path()));
        // The named temporary lies in the target's own folder, and its name starts with '.av-'.
        EXPECT_EQ(fs::path(file.temporaryPath()).filename().string().rfind(".av-", 0), 0u);
        // The target and the temporary.
        EXPECT_EQ(FolderEntries(dir_.path()).size(), 2u);
    } else {
        // An unnamed file adds no entry to the folder while it is written.
        EXPECT_EQ(FolderEntries(dir_.path()), std::vector<std::string>{"ring.mp3"});
    }
    file.Commit();
    EXPECT_EQ(fixtures::ReadFile(target_), "new");
    // Commit keeps the 0640 that SetUp gave the old file.
    EXPECT_EQ(ModeOf(target_), 0640u);
    EXPECT_EQ(FolderEntries(dir_.path()), std::vector<std::string>{"ring.mp3"});
}

TEST_P(TargetFileTest, AFileNotCommittedLeavesNothing)
{
    {
        av::TargetFile file(target_, GetParam().method);
        ASSERT_EQ(write(file.fd(), "new", 3), 3);
    }
    EXPECT_EQ(fixtures::ReadFile(target_), "an older ringtone");
    EXPECT_EQ(FolderEntries(dir_.path()), std::vector<std::string>{"ring.mp3"});
}

TEST_P(TargetFileTest, FailuresAreToldInTheUsersTerms)
{
    av::TargetFile file(target_, GetParam().method);
    // EFBIG and ENOSPC map to fixed messages. Any other errno, here EIO, names the target and
    // appends the system's text for the error.
    EXPECT_EQ(file.WriteFailure(EFBIG), "The file is too large for this file system.");
    EXPECT_EQ(file.WriteFailure(ENOSPC), "The disk is full");
    EXPECT_EQ(file.WriteFailure(EIO), "Cannot write the target file \"" + target_ + "\": Input/output error");
    try {
        // The constructor itself throws when the folder cannot hold a file, and the message names
        // the folder rather than the target.
        av::TargetFile missing(dir_.file("missing/ring.mp3"), GetParam().method);
        FAIL() << "no folder, yet a target file";
    } catch (const av::ToolError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot write to the folder \"" + dir_.file("missing") + "\": No such file or directory");
    }
}

// The two methods, called Unnamed and Named in test names.
INSTANTIATE_TEST_SUITE_P(Methods, TargetFileTest,
                         ::testing::Values(WriterCase{av::TargetFile::Method::Unnamed, false},
                                           WriterCase{av::TargetFile::Method::NamedTemporary, true}),
                         [](const auto& info) { return std::string(info.param.named ? "Named" : "Unnamed"); });

}  // namespace
