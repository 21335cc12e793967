// The encoder tool's command lines, as text and as argument vectors, and running a tool.
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

#include "base/UniqueFd.h"

#include "export/CommandLine.h"
#include "export/RunAndWait.h"
#include "platform/FileExtension.h"
#include "support/Fixtures.h"

// Each case fills a template chosen by the target's extension and checks both forms. The text,
// shown to people, quotes only the target; the argument vector keeps every path as one whole
// argument with no quoting at all.
TEST(CommandLine, FilledTemplatesAsTextAndArguments)
{
    struct Case {
        std::string target;
        std::string source;
        std::string text;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"/home/me/Tones/ring tone.mp3", "/home/me/My Music/song.mp3",
         "av -i /home/me/My Music/song.mp3 -ss 00:00:20 -t 00:00:10 -acodec mp3 -ab 64 -ac 2 "
         "\"/home/me/Tones/ring tone.mp3\"",
         {"av", "-i", "/home/me/My Music/song.mp3", "-ss", "00:00:20", "-t", "00:00:10", "-acodec", "mp3", "-ab", "64",
          "-ac", "2", "/home/me/Tones/ring tone.mp3"}},
        {"/home/me/Tones/ring.amr", "/home/me/song.mp3",
         "av -i /home/me/song.mp3 -ss 00:00:20 -t 00:00:10 -f amr -acodec amr_nb -ab 32 -ac 1 -ar 8000 "
         "\"/home/me/Tones/ring.amr\"",
         {"av", "-i", "/home/me/song.mp3", "-ss", "00:00:20", "-t", "00:00:10", "-f", "amr", "-acodec", "amr_nb", "-ab",
          "32", "-ac", "1", "-ar", "8000", "/home/me/Tones/ring.amr"}},
        // An empty source leaves two blanks after -i in the text and one empty argument.
        {"/t/x.mp3", "",
         "av -i  -ss 00:00:20 -t 00:00:10 -acodec mp3 -ab 64 -ac 2 \"/t/x.mp3\"",
         {"av", "-i", "", "-ss", "00:00:20", "-t", "00:00:10", "-acodec", "mp3", "-ab", "64", "-ac", "2", "/t/x.mp3"}},
        // Quotes, a "%s" and a leading dash in the paths stay whole arguments.
        {"/t/-\"a\" %s.mp3", "/m/it's \"x\".wav",
         "av -i /m/it's \"x\".wav -ss 00:00:20 -t 00:00:10 -acodec mp3 -ab 64 -ac 2 \"/t/-\"a\" %s.mp3\"",
         {"av", "-i", "/m/it's \"x\".wav", "-ss", "00:00:20", "-t", "00:00:10", "-acodec", "mp3", "-ab", "64", "-ac", "2",
          "/t/-\"a\" %s.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // CommandTemplateFor gives nullptr for an extension without a template, and the assertion
        // stops the case there.
        const char* commandTemplate = CommandTemplateFor(c.target);
        ASSERT_NE(commandTemplate, nullptr);
        // The start 00:00:20 and the length 00:00:10 land after -ss and -t in both forms.
        const ToolCommandLine line = FillCommandTemplate(commandTemplate, c.source, "00:00:20", "00:00:10", c.target);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.arguments, c.arguments);
    }
}

// The ringtones for phones of today, and the options that come before the target: the
// described two lines stay as they are without options.
TEST(CommandLine, RingtoneTemplatesAndOptionsBeforeTheTarget)
{
    struct Case {
        std::string target;
        ExportOptions options;
        std::string text;
    };
    // The part every case shares, up to and including the blank before the format options.
    const std::string head = "av -i /m/s.mp3 -ss 00:00:20 -t 00:00:10 ";
    // ExportOptions is filled in order: the first flag adds '-fade 500', the second '-loudness
    // -14' and a third '-ceiling -0.5'. They come in that order, all before the target.
    const Case cases[] = {
        {"/t/r.m4r", {}, head + "-f ipod -acodec aac -ab 128 -ac 2 -ar 44100 \"/t/r.m4r\""},
        {"/t/r.OGG", {}, head + "-f ogg -acodec libvorbis -ab 128 -ac 2 -ar 44100 \"/t/r.OGG\""},
        {"/t/r.mp3", {true, false}, head + "-acodec mp3 -ab 64 -ac 2 -fade 500 \"/t/r.mp3\""},
        {"/t/r.amr", {false, true}, head + "-f amr -acodec amr_nb -ab 32 -ac 1 -ar 8000 -loudness -14 \"/t/r.amr\""},
        {"/t/a b.m4r", {true, true},
         head + "-f ipod -acodec aac -ab 128 -ac 2 -ar 44100 -fade 500 -loudness -14 \"/t/a b.m4r\""},
        {"/t/r.mp3", {false, false}, head + "-acodec mp3 -ab 64 -ac 2 \"/t/r.mp3\""},
        // The ringtone command keeps its MP3 and AMR below full scale, as M4R and Ogg are.
        {"/t/r.amr", {false, false, true}, head + "-f amr -acodec amr_nb -ab 32 -ac 1 -ar 8000 -ceiling -0.5 \"/t/r.amr\""},
        {"/t/r.mp3", {true, true, true}, head + "-acodec mp3 -ab 64 -ac 2 -fade 500 -loudness -14 -ceiling -0.5 \"/t/r.mp3\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const char* commandTemplate = CommandTemplateFor(c.target);
        ASSERT_NE(commandTemplate, nullptr);
        const ToolCommandLine line = FillCommandTemplate(commandTemplate, "/m/s.mp3", "00:00:20", "00:00:10", c.target,
                                                         c.options);
        EXPECT_EQ(line.text, c.text);
        // The arguments are the text's words, with the target (blanks and all) last.
        std::vector<std::string> words;
        // Takes the text up to its first double quote, which opens the target since nothing before
        // it is quoted. That part ends in a blank, so every word is closed by one: for 'av -i '
        // the loop yields 'av' and '-i' and then stops at the end.
        const std::string untargeted = c.text.substr(0, c.text.find('"'));
        for (std::size_t pos = 0; pos < untargeted.size();) {
            const std::size_t end = untargeted.find(' ', pos);
            words.push_back(untargeted.substr(pos, end - pos));
            pos = end + 1;
        }
        // The target goes in whole, blanks included, as in '/t/a b.m4r'.
        words.push_back(c.target);
        EXPECT_EQ(line.arguments, words);
    }
    // Extensions match in any case; .m4a has no template of its own.
    EXPECT_EQ(CommandTemplateFor("/a/r.M4R"), kM4rCommandTemplate);
    EXPECT_EQ(CommandTemplateFor("/a/r.Ogg"), kOggCommandTemplate);
    EXPECT_EQ(CommandTemplateFor("/a/r.m4a"), nullptr);
}

// A fade of the end alone is passed where the fades of both ends are not asked for.
TEST(CommandLine, AFadeOutAloneIsPassedUnlessBothEndsFade)
{
    // Only the fade-out length is set, so it is passed as '-fadeout 200'.
    ExportOptions out;
    out.fadeOutMs = 200;
    const ToolCommandLine line =
        FillCommandTemplate(kOggCommandTemplate, "/s.mp3", "00:00:01", "00:00:03", "/t.ogg", out, {});
    EXPECT_NE(line.text.find(" -fadeout 200 \"/t.ogg\""), std::string::npos) << line.text;
    // With fades at both ends asked for, '-fade 500' is passed and the lone fade-out is dropped.
    ExportOptions both = out;
    both.fadeInOut = true;
    const ToolCommandLine faded =
        FillCommandTemplate(kOggCommandTemplate, "/s.mp3", "00:00:01", "00:00:03", "/t.ogg", both, {});
    EXPECT_NE(faded.text.find(" -fade 500 \"/t.ogg\""), std::string::npos) << faded.text;
    EXPECT_EQ(faded.text.find("-fadeout"), std::string::npos) << faded.text;
}

// The tags come after the options, just before the target, each "KEY=TEXT" one whole
// argument whatever it holds; the text form shows it in double quotes.
TEST(CommandLine, TagsAreWholeArgumentsBeforeTheTarget)
{
    struct Case {
        ExportTags tags;
        ExportOptions options;
        std::vector<std::string> words;   // between the template's words and the target
        std::string shown;
    };
    // An empty tag adds nothing. A tag holding quotes, '=', '%s' or text that reads like an option
    // stays a single value after its -metadata.
    const Case cases[] = {
        {{"Café – Ü", "Ünïcødé Band"}, {}, {"-metadata", "title=Café – Ü", "-metadata", "artist=Ünïcødé Band"},
         "-metadata \"title=Café – Ü\" -metadata \"artist=Ünïcødé Band\" "},
        {{"it's \"x\" = %s", ""}, {true, true},
         {"-fade", "500", "-loudness", "-14", "-metadata", "title=it's \"x\" = %s"},
         "-fade 500 -loudness -14 -metadata \"title=it's \"x\" = %s\" "},
        {{"", "-ss 00:00:01"}, {}, {"-metadata", "artist=-ss 00:00:01"}, "-metadata \"artist=-ss 00:00:01\" "},
        {{"", ""}, {}, {}, ""},
    };
    const std::string target = "/t/a b.m4r";
    // The M4R template's words, with the source '/m/s t.mp3' kept whole as one argument.
    const std::vector<std::string> head = {"av", "-i", "/m/s t.mp3", "-ss", "00:00:20", "-t", "00:00:10", "-f", "ipod",
                                           "-acodec", "aac", "-ab", "128", "-ac", "2", "-ar", "44100"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const ToolCommandLine line =
            FillCommandTemplate(kM4rCommandTemplate, "/m/s t.mp3", "00:00:20", "00:00:10", target, c.options, c.tags);
        std::vector<std::string> arguments = head;
        arguments.insert(arguments.end(), c.words.begin(), c.words.end());
        arguments.push_back(target);
        EXPECT_EQ(line.arguments, arguments);
        // The text shows each KEY=TEXT in double quotes without escaping the quotes inside it, and
        // shows the source unquoted.
        EXPECT_EQ(line.text, "av -i /m/s t.mp3 -ss 00:00:20 -t 00:00:10 -f ipod -acodec aac -ab 128 -ac 2 -ar 44100 " +
                                 c.shown + "\"" + target + "\"");
    }
}

// A ringtone's title is its file's name, without folder and extension.
TEST(CommandLine, RingtoneTitleIsTheTargetsName)
{
    struct Case {
        std::string target;
        std::string title;
    };
    // Only the last extension is dropped and a dot in the folder is ignored. A name without a
    // folder works, and '/t/.ogg' leaves an empty title.
    const Case cases[] = {
        {"/home/me/Tones/My ring.m4r", "My ring"}, {"/t/Café – Ü.OGG", "Café – Ü"}, {"/t/a.b.c.ogg", "a.b.c"},
        {"/t.d/ring.m4r", "ring"}, {"ring.m4r", "ring"}, {"/t/.ogg", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const ExportTags tags = RingtoneTags(c.target, "The Artist");
        EXPECT_EQ(tags.title, c.title);
        EXPECT_EQ(tags.artist, "The Artist");
    }
    // An empty artist passes through as empty.
    EXPECT_EQ(RingtoneTags("/t/r.m4r", "").artist, "");
}

TEST(CommandLine, TemplateChosenByExtensionInAnyCase)
{
    // The folder's own extension, as in '/A.AMR', does not count.
    for (const char* mp3 : {"/a/ring.mp3", "/a/ring.MP3", "/a/ring.mP3", "/A.AMR/ring.Mp3"})
        EXPECT_EQ(CommandTemplateFor(mp3), kMp3CommandTemplate) << mp3;
    for (const char* amr : {"/a/ring.amr", "/a/ring.Amr", "/a/ring.AMR"})
        EXPECT_EQ(CommandTemplateFor(amr), kAmrCommandTemplate) << amr;
    // None of these has .mp3 or .amr as the file name's last extension: the extension belongs to a
    // folder, is longer or shorter, or is not last.
    for (const char* other : {"/a/ring.wav", "/a/ring", "/a.mp3/ring", "/a/.mp3x", "/a/ring.mp", "/a/ring.mp3.wav"})
        EXPECT_EQ(CommandTemplateFor(other), nullptr) << other;
    EXPECT_TRUE(HasExtension("/a/c.Mp3", ".mp3"));
    EXPECT_FALSE(HasExtension("/a/c.mp4", ".mp3"));
    // FileExtension gives the file name from its last dot onward: '.' for a trailing dot, and
    // nothing when only the folder holds a dot.
    EXPECT_EQ(FileExtension("/a.b/c"), "");
    EXPECT_EQ(FileExtension("/a/c.tar.gz"), ".gz");
    EXPECT_EQ(FileExtension("/a/c."), ".");
}

namespace {

// O_PATH gives a descriptor for the file itself without needing read permission, and O_CLOEXEC
// keeps it out of programs started later; a failed open wraps -1.
base::UniqueFd OpenForRunning(const std::string& path)
{
    return base::UniqueFd(open(path.c_str(), O_PATH | O_CLOEXEC));
}

// A shell script that only its owner may read, write and run.
void WriteScript(const std::string& path, const std::string& body)
{
    fixtures::WriteFile(path, "#!/bin/sh\n" + body);
    chmod(path.c_str(), 0700);
}

}  // namespace

TEST(RunAndWait, RunsInFolderAndReportsExitAndLastErrorLine)
{
    fixtures::ScratchDir scratch;
    const std::string tool = scratch.file("tool");
    // The script records its working folder, its arguments one per line, and whether standard
    // input yields a line. Then it writes two lines to standard error and exits with 3.
    WriteScript(tool,
                "pwd > seen-folder\n"
                "printf '%s\\n' \"$@\" > seen-arguments\n"
                "read line && echo read-stdin > seen-stdin\n"
                "echo first >&2\necho 'Cannot read the source file' >&2\nexit 3\n");
    const base::UniqueFd folder = OpenForRunning(scratch.path());
    // 'av' is the program's zeroth argument and so is absent from "$@". 'a b', the empty argument
    // and the quoted '"q"' each arrive whole.
    const RunResult result = RunAndWait(OpenForRunning(tool).get(), {"av", "a b", "", "\"q\""}, folder.get());
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.exitCode, 3);
    // Of the two error lines, only the last is reported.
    EXPECT_EQ(result.message, "Cannot read the source file");
    EXPECT_EQ(fixtures::ReadFile(scratch.file("seen-folder")), scratch.path() + "\n");
    EXPECT_EQ(fixtures::ReadFile(scratch.file("seen-arguments")), "a b\n\n\"q\"\n");
    // read fails when standard input gives no line, so nothing is echoed into seen-stdin.
    EXPECT_EQ(fixtures::ReadFile(scratch.file("seen-stdin")), "") << "standard input is empty";
}

TEST(RunAndWait, RunsTheFileThatWasOpenedWhateverItsNameLeadsToLater)
{
    fixtures::ScratchDir scratch;
    const std::string tool = scratch.file("av");
    WriteScript(tool, "echo checked > ran\n");
    // The descriptor is taken before the name is replaced, and it keeps the file first opened.
    const base::UniqueFd opened = OpenForRunning(tool);
    // Another program takes the name between the check and the start.
    const std::string planted = scratch.file("planted");
    WriteScript(planted, "echo planted > ran\n");
    // rename puts another script under the same name.
    ASSERT_EQ(rename(planted.c_str(), tool.c_str()), 0);
    const base::UniqueFd folder = OpenForRunning(scratch.path());
    const RunResult result = RunAndWait(opened.get(), {"av"}, folder.get());
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.exitCode, 0);
    // The script that ran is the one opened, not the one now named av.
    EXPECT_EQ(fixtures::ReadFile(scratch.file("ran")), "checked\n");
}

TEST(RunAndWait, ToolThatCannotStart)
{
    fixtures::ScratchDir scratch;
    const base::UniqueFd folder = OpenForRunning(scratch.path());
    const std::string notRunnable = scratch.file("data");
    fixtures::WriteFile(notRunnable, "plain text\n");
    chmod(notRunnable.c_str(), 0600);
    // For a file without execute permission, no run starts, the exit code is -1 and a message
    // tells why.
    const RunResult refused = RunAndWait(OpenForRunning(notRunnable).get(), {"av"}, folder.get());
    EXPECT_FALSE(refused.started);
    EXPECT_EQ(refused.exitCode, -1);
    EXPECT_FALSE(refused.message.empty());
    // A run does not start with an invalid tool descriptor, nor with an invalid folder descriptor.
    EXPECT_FALSE(RunAndWait(-1, {"av"}, folder.get()).started);

    const std::string tool = scratch.file("tool");
    WriteScript(tool, "exit 0\n");
    EXPECT_FALSE(RunAndWait(OpenForRunning(tool).get(), {"av"}, -1).started) << "no working folder";
    // The same tool runs once it has a folder.
    EXPECT_EQ(RunAndWait(OpenForRunning(tool).get(), {"av"}, folder.get()).exitCode, 0);
}

TEST(RunAndWait, ProgressComesOnAChannelOfItsOwnOutsideTheCommandLine)
{
    fixtures::ScratchDir scratch;
    const std::string tool = scratch.file("tool");
    // The script writes to the descriptor named in AV_PROGRESS_FD: two percentages, a line that is
    // no number and, after a pause, a last percentage, so progress arrives in more than one write.
    WriteScript(tool,
                "printf '%s\\n' \"$@\" > seen-arguments\n"
                "echo \"${AV_PROGRESS_FD-unset}\" > seen-variable\n"
                "if [ -n \"$AV_PROGRESS_FD\" ]; then\n"
                "  printf '5\\n50\\nnot a percentage\\n' > /proc/self/fd/$AV_PROGRESS_FD\n"
                "  sleep 0.2\n"
                "  printf '100\\n' > /proc/self/fd/$AV_PROGRESS_FD\n"
                "fi\n");
    const base::UniqueFd folder = OpenForRunning(scratch.path());
    std::vector<int> told;
    const RunResult result =
        RunAndWait(OpenForRunning(tool).get(), {"av", "-i", "a b"}, folder.get(), [&](int percent) { told.push_back(percent); });
    EXPECT_EQ(result.exitCode, 0);
    // The line that is not a number is skipped.
    EXPECT_EQ(told, std::vector<int>({5, 50, 100}));
    // The channel is given through the environment, so the arguments stay exactly as passed.
    EXPECT_EQ(fixtures::ReadFile(scratch.file("seen-arguments")), "-i\na b\n") << "the command line is as given";
    EXPECT_NE(fixtures::ReadFile(scratch.file("seen-variable")), "unset\n");

    // Without a listener the tool gets no channel and runs as before.
    setenv("AV_PROGRESS_FD", "1", 1);
    const RunResult plain = RunAndWait(OpenForRunning(tool).get(), {"av"}, folder.get());
    unsetenv("AV_PROGRESS_FD");
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(fixtures::ReadFile(scratch.file("seen-variable")), "unset\n");
}
