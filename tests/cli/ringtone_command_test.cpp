// `tallowick --ringtone` on generated songs with a chorus, run as its own process with no
// display at all (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset): each ringtone is
// cut where the window's "Suggest a ringtone" puts the markers, written as the window's
// Save writes it (checked with ffprobe), a bad file fails alone, an existing ringtone is
// kept unless replacing is asked, a write-protected folder is left alone, --pick takes
// the suggestion that S pressed as often gives, short tones and lengths under a bar are
// cut as asked, a notification is a short phrase that ends quiet and an alarm the
// ringtone's part, each under its own name, and the exit status tells how it went.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/stat.h>

#include "base/MediaTime.h"
#include "strip/WaveRender.h"
#include "support/RingtoneRuns.h"
#include "support/SongSynth.h"
#include "support/WindowFixture.h"

#include "analysis/SongAnalysis.h"

using fixtures::RunTool;
using fixtures::ScratchDir;
using fixtures::ToolResult;
using fixtures::WindowFixture;
using ringtone_runs::Lines;
using ringtone_runs::RunRingtones;

namespace {

constexpr int kSongRate = 22050;

// Songs of a little over a minute: intro, verse, chorus, verse, chorus, outro, each
// section 8 bars, so that the chorus lasts well over the 12 s a repetition needs.
songs::Song MakeSong(double bpm, int key, int timbre)
{
    using songs::Section;
    const std::vector<Section> sections{Section::Intro, Section::Verse, Section::Chorus,
                                        Section::Verse, Section::Chorus, Section::Outro};
    return songs::Synthesise({"short", bpm, key, timbre, true, sections, 8, 0, 0, 0, {}, false}, kSongRate);
}

// The songs of the tests, made once: "first.wav" and "second.mp3".
const std::string& SongsFolder()
{
    static ScratchDir folder;
    static const bool made = [] {
        const songs::Song first = MakeSong(128, 2, 1);
        const songs::Song second = MakeSong(104, 7, 2);
        const std::string secondWav = folder.file("second-source.wav");
        const bool ok = songs::WriteWav(folder.file("first.wav"), first.samples, first.rate) &&
                        songs::WriteWav(secondWav, second.samples, second.rate) &&
                        fixtures::Ffmpeg({"-i", secondWav, "-c:a", "libmp3lame", "-b:a", "128k", "-metadata",
                                          "artist=The Test Band", "-metadata", "title=Second Song",
                                          folder.file("second.mp3")});
        std::filesystem::remove(secondWav);
        return ok;
    }();
    EXPECT_TRUE(made);
    return folder.path();
}

// Copies the named songs into a folder of their own.
void CopySongs(const ScratchDir& into, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        std::filesystem::copy_file(SongsFolder() + "/" + name, into.file(name));
}

// Whether the run told the line: a ringtone's on standard output, a message on standard
// error.
bool HasLine(const ToolResult& run, const std::string& line)
{
    return ringtone_runs::HasLine(run.standardOutput, line) || ringtone_runs::HasLine(run.standardError, line);
}

// ffprobe's container and codec of a file's first audio stream, and its length as a
// player hears it: for MPEG-4 the length its edit list gives (which FFmpeg's decoding
// pads to whole AAC frames), else the samples FFmpeg decodes (which drops the encoder's
// delay and padding as the LAME header or the last granule tell it), over their rate.
struct Probed {
    std::string format;
    std::string codec;
    double duration = -1;
    std::string title;    // of the file or of its audio stream (Ogg keeps them there)
    std::string artist;
};

Probed Probe(const std::string& path)
{
    const auto run = RunTool({"ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
                              "stream=codec_name,sample_rate:stream_tags=title,artist:format=format_name,duration:"
                              "format_tags=title,artist",
                              "-of", "default=noprint_wrappers=1",
                              path});
    Probed probed;
    int rate = 0;
    for (const std::string& line : Lines(run.standardOutput)) {
        const std::size_t equals = line.find('=');
        const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        if (key == "codec_name")
            probed.codec = value;
        else if (key == "format_name")
            probed.format = value;
        else if (key == "sample_rate")
            rate = std::stoi(value);
        else if (key == "duration")
            probed.duration = std::stod(value);
        else if (key == "TAG:title" || key == "TAG:TITLE")
            probed.title = value;
        else if (key == "TAG:artist" || key == "TAG:ARTIST")
            probed.artist = value;
    }
    if (probed.codec == "aac")
        return probed;
    probed.duration = -1;
    const std::string raw = path + ".raw";
    if (rate > 0 && fixtures::Ffmpeg({"-i", path, "-ac", "1", "-f", "s16le", "-c:a", "pcm_s16le", raw})) {
        probed.duration = double(std::filesystem::file_size(raw)) / 2 / rate;
        std::filesystem::remove(raw);
    }
    return probed;
}

// What the window's "Suggest a ringtone" does with the song: the markers' exact times and
// the status bar's reason.
struct WindowSuggestion {
    MediaTime begin, end;
    std::string why;
};

WindowSuggestion SuggestInWindow(const std::string& song, int presses = 1)
{
    WindowFixture w;
    w.Open(song);
    EXPECT_TRUE(WindowFixture::WaitFor(
        [&w] { return w.form->Analysis() && w.form->Analysis()->HookFinished(); }, 60000));
    for (int press = 0; press < presses; ++press)
        w.form->SuggestClick();
    const std::string caption = w.form->sb_status->Caption().toStdString();
    const std::size_t colon = caption.find(": ");
    EXPECT_EQ(caption.rfind("Suggested ", 0), 0u) << caption;
    return {w.form->FRender->BeginTime(), w.form->FRender->EndTime(),
            colon == std::string::npos ? "" : caption.substr(colon + 2)};
}

double Seconds(MediaTime time)
{
    return double(time.milliseconds) / MediaTime::kPerSecond;
}

// How far a written ringtone's length may lie from the cut's, by what the codec stores:
// MP3 and M4R carry the exact length (LAME header, edit list), Ogg Vorbis its last
// granule, AMR whole 20 ms frames. A sample more or less at the ends is allowed.
struct Kind {
    const char* format;
    const char* containerName;
    const char* codec;
    double tolerance;
    bool tagged;   // carries the ringtone's name as its title (AMR has no tags)
};
const Kind kKinds[] = {
    {"m4r", "mov,mp4,m4a,3gp,3g2,mj2", "aac", 0.0015, true},
    {"mp3", "mp3", "mp3", 0.0015, true},
    {"ogg", "ogg", "vorbis", 0.0015, true},
    {"amr", "amr", "amr_nb", 0.0201, false},
};

class RingtoneCommandTest : public ::testing::Test {
protected:
    ScratchDir dir;
};

}  // namespace

TEST_F(RingtoneCommandTest, EachSongGetsTheWindowsSuggestionAndABadFileFailsAlone)
{
    CopySongs(dir, {"first.wav", "second.mp3"});
    fixtures::WriteFile(dir.file("bad.mp3"), "this is no song, only words\n");
    const ToolResult run = RunRingtones(dir.path(), {"first.wav", "bad.mp3", "second.mp3"});
    EXPECT_EQ(run.exitCode, 1) << run.standardError;

    for (const std::string song : {"first", "second"}) {
        const std::string source = dir.file(song + (song == "first" ? ".wav" : ".mp3"));
        const WindowSuggestion window = SuggestInWindow(source);
        const std::string name = song + (song == "first" ? ".wav" : ".mp3");
        const std::string target = song + " (ringtone).m4r";
        EXPECT_TRUE(HasLine(run, name + ": " + ClockText(window.begin) + " - " + ClockText(window.end) + ", " +
                                     window.why + " -> " + target))
            << run.standardError;
        EXPECT_NE(window.why.find("the chorus, heard"), std::string::npos) << window.why;
        const Probed probed = Probe(dir.file(target));
        EXPECT_EQ(probed.codec, "aac");
        EXPECT_NEAR(probed.duration, Seconds(window.end - window.begin), 0.0015) << target;
        // Listed by the ringtone's name, with the song's artist; never the song's title.
        EXPECT_EQ(probed.title, song + " (ringtone)");
        EXPECT_EQ(probed.artist, song == "second" ? "The Test Band" : "");
    }
    // The ringtones on standard output, the failure and the counts on standard error.
    EXPECT_EQ(Lines(run.standardOutput).size(), 2u) << run.standardOutput;
    const auto lines = Lines(run.standardError);
    ASSERT_EQ(lines.size(), 2u) << run.standardError;
    EXPECT_EQ(lines.back(), "2 ringtones written, 1 song failed.");
    const auto bad = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("bad.mp3: ", 0) == 0; });
    ASSERT_NE(bad, lines.end());
    EXPECT_NE(bad->find("not an audio file that Tallowick can read"), std::string::npos) << *bad;
    EXPECT_FALSE(std::filesystem::exists(dir.file("bad (ringtone).m4r")));
    // Nothing but the ringtones is left in the folder.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 5u);
}

TEST_F(RingtoneCommandTest, EachFormatAndLengthIsWrittenAsTheWindowsSaveWritesIt)
{
    CopySongs(dir, {"first.wav"});
    const std::string out = dir.file("out");
    std::filesystem::create_directory(out);
    for (const Kind& kind : kKinds) {
        for (const char* length : {"20", "40"}) {
            SCOPED_TRACE(std::string(kind.format) + " " + length);
            const ToolResult run =
                RunRingtones(dir.path(), {"--format", kind.format, "--length=" + std::string(length), "-o", out,
                                          "--replace", "first.wav"});
            ASSERT_EQ(run.exitCode, 0) << run.standardError;
            const std::string target = out + "/first (ringtone)." + kind.format;
            // The chosen times, from the line, against the window's hook finder for this length.
            const std::string line = Lines(run.standardOutput).front();
            const std::size_t dash = line.find(" - ");
            const auto begin = ParseClockText(line.substr(11, dash - 11));
            const auto end = ParseClockText(line.substr(dash + 3, line.find(',', dash) - dash - 3));
            ASSERT_TRUE(begin && end) << line;
            EXPECT_EQ(line.substr(line.size() - target.size() - 4), " -> " + target) << line;
            const Probed probed = Probe(target);
            EXPECT_EQ(probed.format, kind.containerName);
            EXPECT_EQ(probed.codec, kind.codec);
            EXPECT_NEAR(probed.duration, Seconds(*end - *begin), kind.tolerance);
            EXPECT_EQ(probed.title, kind.tagged ? "first (ringtone)" : "");
            EXPECT_EQ(probed.artist, "") << "the song names no artist";
            // Whole bars at 128 BPM (1.875 s) nearest the length, never past 40 s.
            const double bars = Seconds(*end - *begin) / 1.875;
            EXPECT_NEAR(bars, std::round(bars), 0.01);
            EXPECT_LE(Seconds(*end - *begin), 40.0);
            EXPECT_NEAR(Seconds(*end - *begin), std::stod(length), 1.875 / 2 + 0.01);
        }
    }
}

TEST_F(RingtoneCommandTest, AnExistingRingtoneIsKeptUnlessReplacingIsAsked)
{
    CopySongs(dir, {"first.wav"});
    const std::string target = dir.file("first (ringtone).ogg");
    fixtures::WriteFile(target, "an earlier ringtone");

    // Kept is no failure, and has a status of its own.
    const ToolResult kept = RunRingtones(dir.path(), {"-f", "ogg", "first.wav"});
    EXPECT_EQ(kept.exitCode, 3);
    EXPECT_TRUE(HasLine(kept, "first.wav: first (ringtone).ogg exists and is kept (--replace replaces it)"))
        << kept.standardError;
    EXPECT_TRUE(HasLine(kept, "0 ringtones written, 1 kept, 0 songs failed.")) << kept.standardError;
    EXPECT_EQ(fixtures::ReadFile(target), "an earlier ringtone");

    // Write-protected, it stays even when replacing is asked.
    chmod(target.c_str(), 0444);
    const ToolResult protectedRun = RunRingtones(dir.path(), {"-f", "ogg", "--replace", "first.wav"});
    EXPECT_EQ(protectedRun.exitCode, 1);
    EXPECT_NE(protectedRun.standardError.find("is write-protected."), std::string::npos) << protectedRun.standardError;
    EXPECT_EQ(fixtures::ReadFile(target), "an earlier ringtone");

    chmod(target.c_str(), 0644);
    const ToolResult replaced = RunRingtones(dir.path(), {"-f", "ogg", "--replace", "first.wav"});
    EXPECT_EQ(replaced.exitCode, 0) << replaced.standardError;
    EXPECT_TRUE(HasLine(replaced, "1 ringtone written, 0 songs failed.")) << replaced.standardError;
    EXPECT_EQ(Probe(target).codec, "vorbis");
}

TEST_F(RingtoneCommandTest, AWriteProtectedFolderAndTheSongItselfAreNeverWritten)
{
    CopySongs(dir, {"first.wav", "second.mp3"});
    const std::string out = dir.file("locked");
    std::filesystem::create_directory(out);
    chmod(out.c_str(), 0555);
    const ToolResult locked = RunRingtones(dir.path(), {"-o", "locked", "first.wav", "second.mp3"});
    chmod(out.c_str(), 0755);
    EXPECT_EQ(locked.exitCode, 1);
    EXPECT_TRUE(HasLine(locked, "first.wav: The folder \"locked\" is write-protected.")) << locked.standardError;
    EXPECT_TRUE(HasLine(locked, "0 ringtones written, 2 songs failed.")) << locked.standardError;
    EXPECT_TRUE(std::filesystem::is_empty(out));

    // A ringtone whose name leads to the song (a link) never replaces it.
    const std::string song = dir.file("tone.ogg");
    ASSERT_TRUE(fixtures::MakeTone(song, 50, 22050, 2));
    const std::string before = fixtures::ReadFile(song);
    std::filesystem::create_symlink("tone.ogg", dir.file("tone (ringtone).ogg"));
    const ToolResult itself =
        RunRingtones(dir.path(), {"--replace", "-f", "ogg", "--from", "0:05", "--to", "0:15", "tone.ogg"});
    EXPECT_EQ(itself.exitCode, 1);
    EXPECT_TRUE(HasLine(itself, "tone.ogg: The ringtone cannot replace the file it is cut from."))
        << itself.standardError;
    EXPECT_EQ(fixtures::ReadFile(song), before);
}

TEST_F(RingtoneCommandTest, AFixedSegmentIsCutAsTyped)
{
    CopySongs(dir, {"second.mp3"});
    const ToolResult run = RunRingtones(dir.path(), {"--from", "0:10.250", "--to=00:00:35.750", "-f", "mp3",
                                                     "--fade", "second.mp3"});
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(HasLine(run, "second.mp3: 00:00:10.250 - 00:00:35.750 -> second (ringtone).mp3")) << run.standardError;
    const Probed probed = Probe(dir.file("second (ringtone).mp3"));
    EXPECT_EQ(probed.codec, "mp3");
    EXPECT_NEAR(probed.duration, 25.5, 0.0015);

    // Past the song's end: refused, nothing written.
    const ToolResult beyond =
        RunRingtones(dir.path(), {"--from", "1:00", "--to", "9:00", "-f", "ogg", "second.mp3"});
    EXPECT_EQ(beyond.exitCode, 1);
    EXPECT_NE(beyond.standardError.find("second.mp3: --to 00:09:00 lies beyond the song's end"), std::string::npos)
        << beyond.standardError;
}

TEST_F(RingtoneCommandTest, AWrongCommandLineEndsWithStatusTwoAndAHint)
{
    CopySongs(dir, {"first.wav", "second.mp3"});
    const std::vector<std::vector<std::string>> wrong{
        {"--bogus", "first.wav"},
        {"--format", "wav", "first.wav"},
        {"--from", "0:10", "--to", "0:20", "first.wav", "second.mp3"},
        {"--jobs"},
        {},
    };
    for (const auto& args : wrong) {
        const ToolResult run = RunRingtones(dir.path(), args);
        EXPECT_EQ(run.exitCode, 2) << run.standardError;
        const auto lines = Lines(run.standardError);
        ASSERT_EQ(lines.size(), 2u) << run.standardError;
        EXPECT_EQ(lines[0].rfind("tallowick: ", 0), 0u) << lines[0];
        EXPECT_EQ(lines[1], "Try 'tallowick --ringtone --help' for more information.");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("first (ringtone).m4r")));
}

TEST_F(RingtoneCommandTest, HelpAndVersionNeedNoSong)
{
    const ToolResult help = RunRingtones(dir.path(), {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.standardOutput.rfind("Usage: tallowick --ringtone [OPTIONS] FILE...\n", 0), 0u)
        << help.standardOutput;
    for (const char* option : {"--format", "--length", "--pick", "--fade", "--loud", "--output-dir", "--from", "--to",
                               "--recursive", "--replace", "--skip-existing", "--dry-run", "--porcelain", "--quiet",
                               "--jobs", "--version"})
        EXPECT_NE(help.standardOutput.find(option), std::string::npos) << option;
    // How much of a song is analysed is said.
    EXPECT_NE(help.standardOutput.find("The whole\nsong is analysed, however long."), std::string::npos)
        << help.standardOutput;
    const ToolResult version = RunRingtones(dir.path(), {"-V"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.standardOutput, std::string("tallowick ") + TALLOWICK_VERSION + "\n");
}

TEST_F(RingtoneCommandTest, PickTakesTheSuggestionThatSPressedAsOftenGives)
{
    CopySongs(dir, {"first.wav"});
    std::set<std::string> lines;
    for (const int presses : {2, 3}) {
        SCOPED_TRACE(presses);
        const WindowSuggestion window = SuggestInWindow(dir.file("first.wav"), presses);
        const ToolResult run = RunRingtones(dir.path(), {"--dry-run", "--pick", std::to_string(presses), "first.wav"});
        ASSERT_EQ(run.exitCode, 0) << run.standardError;
        const std::string line = "first.wav: " + ClockText(window.begin) + " - " + ClockText(window.end) + ", " +
                                 window.why + " -> first (ringtone).m4r";
        EXPECT_TRUE(HasLine(run, line)) << run.standardOutput << "\nexpected " << line;
        lines.insert(line);
    }
    // Two presses and three give two parts of the song.
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(dir.file("first (ringtone).m4r")));
}

TEST_F(RingtoneCommandTest, ShortTonesAndLengthsUnderABarAreCutAsAsked)
{
    CopySongs(dir, {"first.wav"});
    // At 128 BPM a bar lasts 1.875 s: 2 s is one bar, 1.5 s less than one.
    const struct {
        const char* format;
        const char* length;
        const char* timing;
        double seconds;
    } cases[] = {
        {"ogg", "2", ", 1 bar at 128 BPM", 1.875},
        {"mp3", "1.5", ", in free time", 1.5},
        {"m4r", "1", ", in free time", 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.length);
        const ToolResult run = RunRingtones(dir.path(), {"--replace", "-f", c.format, "-l", c.length, "first.wav"});
        ASSERT_EQ(run.exitCode, 0) << run.standardError;
        const auto lines = Lines(run.standardOutput);
        ASSERT_EQ(lines.size(), 1u) << run.standardOutput;
        const std::string& line = lines.front();
        EXPECT_NE(line.find(c.timing + std::string(" -> first (ringtone).") + c.format), std::string::npos) << line;
        const std::size_t dash = line.find(" - ");
        const auto begin = ParseClockText(line.substr(11, dash - 11));
        const auto end = ParseClockText(line.substr(dash + 3, line.find(',', dash) - dash - 3));
        ASSERT_TRUE(begin && end) << line;
        EXPECT_NEAR(Seconds(*end - *begin), c.seconds, 0.0015) << line;
        EXPECT_NEAR(Probe(dir.file(std::string("first (ringtone).") + c.format)).duration, c.seconds, 0.0015);
    }
    // Less than a second is no ringtone.
    const ToolResult tiny = RunRingtones(dir.path(), {"-l", "0.001", "first.wav"});
    EXPECT_EQ(tiny.exitCode, 2);
    EXPECT_TRUE(HasLine(tiny, "tallowick: a ringtone is at least 1 second long")) << tiny.standardError;
}

namespace {

// The true peak of a file in dBTP, as ffmpeg's BS.1770 meter measures it decoded.
double DecodedTruePeak(const std::string& path)
{
    const ToolResult r =
        RunTool({"ffmpeg", "-hide_banner", "-nostats", "-i", path, "-af", "ebur128=peak=true", "-f", "null", "-"});
    const auto summary = r.standardError.rfind("Summary:");
    const auto peak = r.standardError.find("Peak:", summary == std::string::npos ? 0 : summary);
    return peak == std::string::npos ? HUGE_VAL : std::stod(r.standardError.substr(peak + 5));
}

}  // namespace

// The command's MP3 and AMR ringtones, like its M4R and Ogg ones, stay below full scale
// as a phone decodes them, also from a song mastered into clipping.
TEST_F(RingtoneCommandTest, MP3AndAmrStayBelowFullScale)
{
    const std::string song = dir.file("hot.wav");
    ASSERT_TRUE(fixtures::Ffmpeg({"-f", "lavfi", "-i",
                                  "aevalsrc=max(-1\\,min(1\\,3*(random(0)-0.5)+sin(2*PI*55*t)))|"
                                  "max(-1\\,min(1\\,3*(random(1)-0.5)+sin(2*PI*55*t))):s=44100:d=12",
                                  "-c:a", "pcm_s16le", song}));
    for (const char* format : {"mp3", "amr"}) {
        SCOPED_TRACE(format);
        const ToolResult run =
            RunRingtones(dir.path(), {"--replace", "--from", "0:02", "--to", "0:08", "-f", format, "hot.wav"});
        ASSERT_EQ(run.exitCode, 0) << run.standardError;
        EXPECT_LE(DecodedTruePeak(dir.file(std::string("hot (ringtone).") + format)), -0.5);
    }
}

namespace {

// The file decoded to mono float samples at 22050 Hz.
std::vector<float> DecodedMono(const std::string& path)
{
    const std::string raw = path + ".f32";
    std::vector<float> samples;
    if (!fixtures::Ffmpeg({"-i", path, "-ac", "1", "-ar", "22050", "-f", "f32le", "-c:a", "pcm_f32le", raw}))
        return samples;
    const std::string bytes = fixtures::ReadFile(raw);
    std::filesystem::remove(raw);
    samples.resize(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

double RmsDb(const std::vector<float>& samples, std::size_t first, std::size_t end)
{
    double sum = 0;
    for (std::size_t i = first; i < end && i < samples.size(); ++i)
        sum += double(samples[i]) * samples[i];
    return 10 * std::log10(sum / double(std::max<std::size_t>(1, end - first)) + 1e-12);
}

// The begin and the end of a ringtone's line: "song: B - E, why -> target".
std::pair<MediaTime, MediaTime> CutOfLine(const std::string& line)
{
    const std::size_t colon = line.find(": "), dash = line.find(" - ", colon);
    const auto begin = ParseClockText(line.substr(colon + 2, dash - colon - 2));
    const auto end = ParseClockText(line.substr(dash + 3, line.find(',', dash) - dash - 3));
    EXPECT_TRUE(begin && end) << line;
    return {begin.value_or(MediaTime{}), end.value_or(MediaTime{})};
}

}  // namespace

// A notification is a short phrase of the chorus under its own name, 1 to 5 s, that ends
// quiet (decayed or faded out); an alarm is the ringtone's cut under the alarm's name.
TEST_F(RingtoneCommandTest, NotificationsAndAlarmsAreCutAndNamedAsTheirKind)
{
    CopySongs(dir, {"first.wav", "second.mp3"});
    const ToolResult run = RunRingtones(dir.path(), {"--type", "notification", "-f", "ogg", "first.wav", "second.mp3"});
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(HasLine(run, "2 notifications written, 0 songs failed.")) << run.standardError;
    const auto lines = Lines(run.standardOutput);
    ASSERT_EQ(lines.size(), 2u) << run.standardOutput;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::string song = line.substr(0, line.find('.'));
        const std::string target = song + " (notification).ogg";
        EXPECT_NE(line.find(", a short phrase of the chorus, heard "), std::string::npos);
        EXPECT_EQ(line.substr(line.size() - target.size() - 4), " -> " + target);
        const auto [begin, end] = CutOfLine(line);
        const double seconds = Seconds(end - begin);
        EXPECT_GE(seconds, 1.0);
        EXPECT_LE(seconds, 5.0);
        const Probed probed = Probe(dir.file(target));
        EXPECT_EQ(probed.codec, "vorbis");
        EXPECT_NEAR(probed.duration, seconds, 0.0015);
        EXPECT_EQ(probed.title, song + " (notification)");
        // It does not stop mid-note: its last 20 ms lie far below the whole.
        const std::vector<float> samples = DecodedMono(dir.file(target));
        ASSERT_GT(samples.size(), 22050u);
        const std::size_t tail = 22050 / 50;
        EXPECT_LE(RmsDb(samples, samples.size() - tail, samples.size()), RmsDb(samples, 0, samples.size()) - 12);
    }

    // The alarm takes the ringtone's part; a dry run names it.
    const ToolResult ringtone = RunRingtones(dir.path(), {"--dry-run", "first.wav"});
    const ToolResult alarm = RunRingtones(dir.path(), {"--dry-run", "--porcelain", "--type", "alarm", "first.wav"});
    ASSERT_EQ(ringtone.exitCode, 0) << ringtone.standardError;
    ASSERT_EQ(alarm.exitCode, 0) << alarm.standardError;
    const auto ringtoneLines = Lines(ringtone.standardOutput);
    ASSERT_EQ(ringtoneLines.size(), 1u);
    const auto [begin, end] = CutOfLine(ringtoneLines.front());
    const std::string why = ringtoneLines.front().substr(ringtoneLines.front().find(", ") + 2);
    EXPECT_TRUE(HasLine(alarm, "planned\tfirst.wav\t" + ClockText(begin) + "\t" + ClockText(end) + "\t" +
                                   why.substr(0, why.find(" -> ")) + "\tfirst (alarm).m4r"))
        << alarm.standardOutput;
    EXPECT_TRUE(HasLine(alarm, "1 alarm to write, 0 songs failed; nothing written (--dry-run)."))
        << alarm.standardError;

    // Refusals end with status 2 and say why.
    const ToolResult foo = RunRingtones(dir.path(), {"--type", "foo", "first.wav"});
    EXPECT_EQ(foo.exitCode, 2);
    EXPECT_TRUE(HasLine(foo, "tallowick: unknown tone type 'foo' (choose ringtone, notification or alarm)"))
        << foo.standardError;
    const ToolResult tooLong = RunRingtones(dir.path(), {"--type", "notification", "-l", "30", "first.wav"});
    EXPECT_EQ(tooLong.exitCode, 2);
    EXPECT_TRUE(HasLine(tooLong, "tallowick: a notification is 1 to 5 seconds long")) << tooLong.standardError;
}
