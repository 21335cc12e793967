// The Save command and the conversion worker on the real window, with the encoder tool
// that start-up writes into the work folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <cerrno>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/appDefine.h"
#include "export/CutMp3Thread.h"
#include "platform/Shell.h"
#include "strip/WaveRender.h"
#include "support/ToolRuns.h"
#include "support/WindowFixture.h"

using fixtures::FakeDialogs;
using fixtures::WindowFixture;

namespace {

// What ffprobe says of a file: "codec channels sample_rate duration".
std::string Probe(const std::string& path)
{
    const auto run = fixtures::RunTool({"ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
                                        "stream=codec_name,channels,sample_rate:format=duration,format_name", "-of",
                                        "default=noprint_wrappers=1:nokey=1", path});
    std::string flat = run.standardOutput;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    return flat;
}

// A file decoded by ffmpeg to 16-bit samples (all channels, interleaved).
std::vector<std::int16_t> DecodeToSamples(const std::string& path)
{
    const std::string raw = path + ".raw";
    std::vector<std::int16_t> samples;
    if (!fixtures::Ffmpeg({"-i", path, "-f", "s16le", "-c:a", "pcm_s16le", raw}))
        return samples;
    const std::string bytes = fixtures::ReadFile(raw);
    std::filesystem::remove(raw);
    samples.resize(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = w.files.file("my song.wav");
        ASSERT_TRUE(fixtures::MakeTone(source, 40, 22050, 2));
        w.Open(source);
        SetFolderOpener([this](const QString& folder) { openedFolders << folder; });
    }
    void TearDown() override
    {
        EXPECT_TRUE(WindowFixture::WaitFor([] { return !IsConverting; }));
        SetFolderOpener({});
    }
    // Clicks Save with the dialog answering the path, and waits for the worker to end.
    void Save(const std::string& target, int filterIndex = 0)
    {
        w.dialogs.saveAnswers.push_back(FakeDialogs::Pick(target, filterIndex));
        w.form->btnSaveClick(w.form->btnSave);
        ASSERT_TRUE(WindowFixture::WaitFor([] { return !IsConverting; }));
    }
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const auto& m : w.dialogs.messages)
            texts << m.text;
        return texts;
    }

    WindowFixture w;
    std::string source;
    QStringList openedFolders;
};

}  // namespace

TEST_F(SaveTest, TimesFromTheMarkersWholeSeconds)
{
    struct Case {
        int begin, end;
        QString start, length;
    };
    const Case cases[] = {
        {100, 150, "00:00:20", "00:00:10"}, {18000, 18010, "01:00:00", "00:00:02"}, {18004, 18004, "01:00:00", "00:00:00"},
        {-5, 10, "00:00:-01", "00:00:03"},   {104, 106, "00:00:20", "00:00:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.begin);
        w.form->FRender->SetBeginPos(c.begin);
        w.form->FRender->SetEndPos(c.end);
        Save(w.files.file("ring.mp3"));
        EXPECT_EQ(w.form->FCutInfo.SourceFile, QString::fromStdString(source));
        EXPECT_EQ(w.form->FCutInfo.TargetFile, QString::fromStdString(w.files.file("ring.mp3")));
        EXPECT_EQ(w.form->FCutInfo.StartTime, c.start);
        EXPECT_EQ(w.form->FCutInfo.CutLength, c.length);
    }
    ASSERT_FALSE(w.dialogs.saveRequests.isEmpty());
    EXPECT_EQ(w.dialogs.saveRequests[0].filter, "Mp3 Music File (*.mp3)|*.mp3|AMR Ringtone (*.amr)|*.amr|"
                                                "iPhone Ringtone (*.m4r)|*.m4r|Ogg Ringtone (*.ogg)|*.ogg");
    EXPECT_EQ(w.dialogs.saveRequests[0].defaultExt, ".mp3");
    // A name typed without an extension gets the selected entry's.
    const QString filter = w.dialogs.saveRequests[0].filter;
    EXPECT_EQ(FilterEntryExtension(filter, 0), ".mp3");
    EXPECT_EQ(FilterEntryExtension(filter, 1), ".amr");
    EXPECT_EQ(FilterEntryExtension(filter, 2), ".m4r");
    EXPECT_EQ(FilterEntryExtension(filter, 3), ".ogg");
    EXPECT_FALSE(w.dialogs.saveRequests[0].confirmOverwrite);
}

TEST_F(SaveTest, ExportsMp3AndAmrAndOffersTheFolder)
{
    w.dialogs.answerMessage = [](const fixtures::RecordedMessage& m) {
        return m.caption == "Confirm" ? QMessageBox::Yes : QMessageBox::Ok;
    };
    const std::string folder = w.files.file("Ring Tones");
    std::filesystem::create_directory(folder);
    const std::string mp3 = folder + "/ring tone.mp3";
    const std::string amr = folder + "/ring.amr";
    Save(mp3);
    Save(amr, 1);
    EXPECT_EQ(w.form->sb_status->Caption(), "Completed.");
    ASSERT_EQ(w.dialogs.messages.size(), 2);
    for (const auto& m : w.dialogs.messages) {
        EXPECT_EQ(m.caption, "Confirm");
        EXPECT_EQ(m.text, "Completed. Do you want to open the target directory?");
        EXPECT_EQ(m.icon, QMessageBox::NoIcon);
        EXPECT_EQ(m.buttons, QMessageBox::Yes | QMessageBox::No);
    }
    EXPECT_EQ(openedFolders, QStringList({QString::fromStdString(folder + "/"), QString::fromStdString(folder + "/")}));
    // The default selection: ten seconds from second 20.
    const std::string mp3Probe = Probe(mp3), amrProbe = Probe(amr);
    EXPECT_NE(mp3Probe.find("mp3 22050 2 mp3"), std::string::npos) << mp3Probe;
    EXPECT_NE(amrProbe.find("amr_nb 8000 1 amr"), std::string::npos) << amrProbe;
    EXPECT_NEAR(std::stod(mp3Probe.substr(mp3Probe.rfind(' ', mp3Probe.size() - 2))), 10.0, 0.1);
    // AMR-NB at 12.2 kbit/s: 32-byte frames of 20 ms after the 6-byte "#!AMR\n" header.
    const std::string amrBytes = fixtures::ReadFile(amr);
    ASSERT_EQ(amrBytes.substr(0, 6), "#!AMR\n");
    EXPECT_EQ(amrBytes[6], '\x3c') << "mode 7, 12.2 kbit/s";
    EXPECT_NEAR((amrBytes.size() - 6) / 32 * 0.02, 10.0, 0.05);
}

TEST_F(SaveTest, StatusTextsOfAnExport)
{
    QStringList statuses;
    w.dialogs.answerMessage = [&](const fixtures::RecordedMessage&) {
        statuses << w.form->sb_status->Caption();
        return QMessageBox::No;
    };
    // Record every status the worker shows, in order.
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (seen.isEmpty() || seen.back() != w.form->sb_status->Caption())
            seen << w.form->sb_status->Caption();
    });
    poll.start(0);
    const std::string target = w.files.file("ring.amr");
    Save(target);
    poll.stop();
    EXPECT_EQ(statuses, QStringList({"Completed."}));
    EXPECT_TRUE(seen.contains("Generating " + QString::fromStdString(target) + " ..."));
    EXPECT_EQ(seen.back(), "Completed.");
    EXPECT_TRUE(openedFolders.isEmpty()) << "No opens nothing";
}

TEST_F(SaveTest, ALongExportShowsItsProgressInTheStatusBar)
{
    // Twenty minutes of silence, 8000 Hz mono 16-bit: a WAV header and then a hole.
    const std::string silence = w.files.file("silence.wav");
    const uint32_t dataBytes = 20 * 60 * 8000 * 2;
    std::string header = "RIFF";
    const auto append32 = [&header](uint32_t v) { for (int i = 0; i < 4; ++i) header += char(v >> (8 * i) & 0xFF); };
    const auto append16 = [&header](uint16_t v) { for (int i = 0; i < 2; ++i) header += char(v >> (8 * i) & 0xFF); };
    append32(36 + dataBytes);
    header += "WAVEfmt ";
    append32(16);
    append16(1);
    append16(1);
    append32(8000);
    append32(16000);
    append16(2);
    append16(16);
    header += "data";
    append32(dataBytes);
    fixtures::WriteFile(silence, header);
    ASSERT_EQ(truncate(silence.c_str(), off_t(header.size()) + dataBytes), 0);
    w.Open(silence);
    ASSERT_EQ(w.form->FSourceFile, QString::fromStdString(silence));
    w.form->FRender->SetBeginPos(0);
    w.form->FRender->SetEndPos(20 * 60 * TWaveRender::ColumnsPerSecond);
    w.dialogs.answerMessage = [](const fixtures::RecordedMessage&) { return QMessageBox::No; };

    const std::string target = w.files.file("long ring.mp3");
    const QString generating = "Generating " + QString::fromStdString(target) + " ...";
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (seen.isEmpty() || seen.back() != w.form->sb_status->Caption())
            seen << w.form->sb_status->Caption();
    });
    poll.start(0);
    Save(target);
    poll.stop();
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_EQ(w.dialogs.messages[0].caption, "Confirm");
    EXPECT_EQ(seen.back(), "Completed.");
    EXPECT_TRUE(seen.contains(generating)) << "the described text comes first";
    // The percentages the tool told, in the order shown.
    QList<int> percentages;
    const QRegularExpression told("^" + QRegularExpression::escape(generating) + " (\\d+)%$");
    for (const QString& status : seen)
        if (const auto match = told.match(status); match.hasMatch())
            percentages << match.captured(1).toInt();
    ASSERT_FALSE(percentages.isEmpty()) << seen.join(" | ").toStdString();
    EXPECT_TRUE(std::any_of(percentages.begin(), percentages.end(), [](int p) { return p > 0 && p < 100; }))
        << seen.join(" | ").toStdString();
    EXPECT_TRUE(std::is_sorted(percentages.begin(), percentages.end()));
}

TEST_F(SaveTest, BusyNoticeWhileConvertingAndWhileTheQuestionIsOpen)
{
    int busyNotices = 0;
    bool clickedDuringQuestion = false;
    w.dialogs.answerMessage = [&](const fixtures::RecordedMessage& m) {
        if (m.text.contains("still being converted")) {
            ++busyNotices;
            return QMessageBox::Ok;
        }
        if (m.caption == "Confirm" && !clickedDuringQuestion) {
            clickedDuringQuestion = true;
            w.form->btnSaveClick(w.form->btnSave);   // a second Save while the question is open
        }
        return QMessageBox::No;
    };
    w.dialogs.saveAnswers.push_back(FakeDialogs::Pick(w.files.file("one.mp3")));
    w.form->btnSaveClick(w.form->btnSave);
    EXPECT_TRUE(IsConverting);
    w.form->btnSaveClick(w.form->btnSave);   // a second Save during the export
    ASSERT_TRUE(WindowFixture::WaitFor([] { return !IsConverting; }));
    EXPECT_EQ(busyNotices, 2);
    EXPECT_EQ(w.dialogs.saveRequests.size(), 1) << "the busy notice asks for no target";
}

TEST_F(SaveTest, FailuresAreToldAndLoseNothing)
{
    const std::string existing = w.files.file("keep.mp3");
    fixtures::WriteFile(existing, "an earlier ringtone");
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string target;
        QString expectedText;
        bool workerRuns;
    };
    const Case cases[] = {
        {"other extension", [] {}, w.files.file("ring.wav"), "Only .mp3, .amr, .m4r and .ogg", false},
        {"no extension", [] {}, w.files.file("ring"), "Only .mp3, .amr, .m4r and .ogg", false},
        {"missing tool", [] { std::filesystem::remove((WorkDir + "av").toStdString()); }, existing,
         "encoder tool is unavailable", true},
        {"unwritable folder", [] {}, w.files.file("no/such/folder/ring.mp3"), "", true},
        {"source gone", [this] { std::filesystem::remove(source); }, existing, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.dialogs.messages.clear();
        w.form->sb_status->SetCaption("");
        c.prepare();
        Save(c.target);
        ASSERT_EQ(w.dialogs.messages.size(), 1);
        const auto& message = w.dialogs.messages[0];
        EXPECT_NE(message.caption, "Confirm");
        EXPECT_NE(message.text, "Completed. Do you want to open the target directory?");
        if (!c.expectedText.isEmpty()) {
            EXPECT_TRUE(message.text.contains(c.expectedText)) << message.text.toStdString();
        }
        EXPECT_FALSE(message.text.isEmpty());
        EXPECT_EQ(w.form->sb_status->Caption(), c.workerRuns ? QString("Export failed.") : QString());
        EXPECT_EQ(fixtures::ReadFile(existing), "an earlier ringtone");
    }
}

TEST_F(SaveTest, ExtensionsInAnyCaseAreExported)
{
    struct Case {
        std::string name;
        std::string probed;
    };
    const Case cases[] = {
        {"ring.MP3", "mp3 22050 2 mp3"},
        {"ring.Amr", "amr_nb 8000 1 amr"},
        {"ring.mP3", "mp3 22050 2 mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.dialogs.messages.clear();
        const std::string target = w.files.file(c.name);
        Save(target);
        ASSERT_EQ(w.dialogs.messages.size(), 1);
        EXPECT_EQ(w.dialogs.messages[0].caption, "Confirm") << w.dialogs.messages[0].text.toStdString();
        EXPECT_EQ(w.form->sb_status->Caption(), "Completed.");
        const std::string probe = Probe(target);
        EXPECT_NE(probe.find(c.probed), std::string::npos) << probe;
    }
}

TEST_F(SaveTest, TheSongItselfIsNeverTheTarget)
{
    // The source is an MP3 here, so that its own name passes the extension rule.
    const std::string song = w.files.file("song.mp3");
    ASSERT_TRUE(fixtures::MakeTone(song, 12, 22050, 2, {"-c:a", "libmp3lame"}));
    w.Open(song);
    const std::string original = fixtures::ReadFile(song);
    const std::string hardLink = w.files.file("also song.mp3");
    ASSERT_EQ(link(song.c_str(), hardLink.c_str()), 0);
    const std::string symbolicLink = w.files.file("link.mp3");
    ASSERT_EQ(symlink(song.c_str(), symbolicLink.c_str()), 0);
    for (const std::string& target : {song, w.files.path() + "/./song.mp3", hardLink, symbolicLink}) {
        SCOPED_TRACE(target);
        w.dialogs.messages.clear();
        w.form->sb_status->SetCaption("");
        Save(target);
        ASSERT_EQ(w.dialogs.messages.size(), 1);
        EXPECT_EQ(w.dialogs.messages[0].text, "The ringtone cannot replace the file it is cut from.");
        EXPECT_EQ(w.form->sb_status->Caption(), "") << "no export was started";
        EXPECT_EQ(fixtures::ReadFile(song), original);
    }
}

TEST_F(SaveTest, AToolThatWritesNothingIsNoSuccess)
{
    // A tool that ends well but leaves an earlier target as it was has not exported.
    const std::string existing = w.files.file("keep.mp3");
    fixtures::WriteFile(existing, "an earlier ringtone");
    const std::string tool = (WorkDir + "av").toStdString();
    std::filesystem::remove(tool);
    fixtures::WriteFile(tool, "#!/bin/sh\nexit 0\n");
    chmod(tool.c_str(), 0700);
    Save(existing);
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_TRUE(w.dialogs.messages[0].text.contains("wrote no file")) << w.dialogs.messages[0].text.toStdString();
    EXPECT_EQ(w.form->sb_status->Caption(), "Export failed.");
    EXPECT_EQ(fixtures::ReadFile(existing), "an earlier ringtone");
}

TEST_F(SaveTest, NothingIsRunFromAWorkFolderOthersCouldRename)
{
    // The runtime folder above the work folder becomes writable by everyone: someone
    // could put a folder of their own in the work folder's place.
    const std::string runtime = w.runtime.path();
    chmod(runtime.c_str(), 0777);
    const std::string target = w.files.file("ring.mp3");
    Save(target);
    chmod(runtime.c_str(), 0700);
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_TRUE(w.dialogs.messages[0].text.contains("encoder tool is unavailable"));
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(SaveCommand, BeforeAnyFileTellsTheUserToOpenOne)
{
    WindowFixture w;
    w.form->btnSaveClick(w.form->btnSave);
    EXPECT_FALSE(IsConverting);
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_TRUE(w.dialogs.messages[0].text.contains("open an audio file first"));
    EXPECT_TRUE(w.dialogs.saveRequests.isEmpty());
}

// A window with a long export under way: twenty minutes of a song to MP3, and the tool
// has told its first percentage.
class ExportUnderWay {
public:
    ExportUnderWay()
    {
        song = w.files.file("long silence.wav");
        target = w.files.file("ring.mp3");
        tool = (WorkDir + "av").toStdString();
    }
    // Starts the export; false when it is not under way in time.
    bool Start()
    {
        if (!fixtures::MakeLongSilence(song, 20))
            return false;
        w.Open(song);
        w.form->FRender->SetBeginPos(0);
        w.form->FRender->SetEndPos(20 * 60 * TWaveRender::ColumnsPerSecond);
        w.dialogs.saveAnswers.push_back(FakeDialogs::Pick(target));
        w.form->btnSaveClick(w.form->btnSave);
        return WindowFixture::WaitFor([this] { return w.form->sb_status->Caption().endsWith('%'); }) &&
               fixtures::ProcessesRunning(tool).size() == 1;
    }
    // The files beside the song, which must stay the song alone when the export stops.
    std::vector<std::string> FilesBesideTheSong() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(w.files.path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    WindowFixture w;
    std::string song, target, tool;
};

// Closing the window while the tool is at work asks whether to stop the export. No keeps
// the window and the export, which ends as usual; Yes stops the tool at once: when the
// window has closed, no tool runs, and no file appears then or later.
TEST(SaveCommand, ClosingTheWindowDuringAnExportAsksWhetherToStopIt)
{
    const QString question = "A ringtone is still being converted. Stop the conversion and close the window?";
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "No");
        ExportUnderWay e;
        e.w.dialogs.answerMessage = [&](const fixtures::RecordedMessage& m) {
            return m.text == question ? answer : QMessageBox::No;
        };
        ASSERT_TRUE(e.Start());
        const bool closed = e.w.form->close();
        ASSERT_FALSE(e.w.dialogs.messages.isEmpty());
        const auto asked = e.w.dialogs.messages[0];
        EXPECT_EQ(asked.text, question);
        EXPECT_EQ(asked.caption, QApplication::applicationDisplayName());
        EXPECT_EQ(asked.icon, QMessageBox::Question);
        EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::No) {
            EXPECT_FALSE(closed);
            EXPECT_TRUE(IsConverting);
            ASSERT_TRUE(WindowFixture::WaitFor([] { return !IsConverting; }, 120000));
            EXPECT_EQ(e.w.form->sb_status->Caption(), "Completed.");
            ASSERT_EQ(e.w.dialogs.messages.size(), 2);
            EXPECT_EQ(e.w.dialogs.messages[1].caption, "Confirm");
            EXPECT_NE(Probe(e.target).find("mp3"), std::string::npos);
            // Once the export is over, the window closes without a question.
            EXPECT_TRUE(e.w.form->close());
            EXPECT_EQ(e.w.dialogs.messages.size(), 2);
            continue;
        }
        EXPECT_TRUE(closed);
        EXPECT_FALSE(IsConverting) << "the worker has ended with the close";
        EXPECT_TRUE(fixtures::ProcessesRunning(e.tool).empty());
        EXPECT_EQ(e.w.dialogs.messages.size(), 1) << "nothing else is asked or told";
        WindowFixture::WaitFor([] { return false; }, 1000);
        EXPECT_EQ(e.FilesBesideTheSong(), std::vector<std::string>{"long silence.wav"});
    }
}

// A window that goes without a close (the program's end after a signal) takes its export
// along: the tool is ended and the worker waited for, and nothing is asked of anyone.
TEST(SaveCommand, AWindowThatGoesDuringAnExportEndsItsTool)
{
    ExportUnderWay e;
    ASSERT_TRUE(e.Start());
    e.w.form.reset();
    EXPECT_FALSE(IsConverting);
    EXPECT_TRUE(fixtures::ProcessesRunning(e.tool).empty());
    EXPECT_TRUE(e.w.dialogs.messages.isEmpty());
    WindowFixture::WaitFor([] { return false; }, 1000);
    EXPECT_EQ(e.FilesBesideTheSong(), std::vector<std::string>{"long silence.wav"});
}

// A small file system of its own (tmpfs) on a folder, for as long as the object lives.
class SmallDisk {
public:
    SmallDisk(const std::string& folder, const std::string& size) : folder_(folder)
    {
        mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size + ",mode=0700").c_str()) == 0;
        error_ = errno;
    }
    ~SmallDisk()
    {
        if (mounted_)
            umount2(folder_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    int error() const { return error_; }

private:
    std::string folder_;
    bool mounted_ = false;
    int error_ = 0;
};

// When the tool cannot be written into the work folder at start-up because the disk is
// full, L and Save name that cause; a tool that has gone since is still told as missing.
TEST(SaveCommand, AFullDiskIsNamedWhenTheToolCannotBeWritten)
{
    WindowFixture w;   // the dialogs and the settings; each case starts a window of its own
    if (geteuid() != 0)
        GTEST_SKIP() << "a small disk is mounted by root only";
    fixtures::ScratchDir small, ordinary;
    const SmallDisk disk(small.path(), "64k");   // far less than the tool needs
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs could be mounted: " << std::strerror(disk.error());
    const std::string song = w.files.file("tone.wav");
    ASSERT_TRUE(fixtures::MakeTone(song, 10, 8000, 1));
    struct Case {
        const char* what;
        std::string runtime;
        bool removeTool;
        QString reason;   // %1 the tool's path
    };
    const Case cases[] = {
        {"full disk", small.path(), false, "the encoder tool is unavailable: it could not be written to %1 (No space left on device)."},
        {"tool gone", ordinary.path(), true, "the encoder tool is unavailable: %1 is missing or could be changed by other users."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setenv("XDG_RUNTIME_DIR", c.runtime.c_str(), 1);
        TMainForm form;
        const QString tool = WorkDir + "av";
        EXPECT_EQ(ToolWriteError, c.removeTool ? 0 : ENOSPC);
        if (c.removeTool)
            std::filesystem::remove(tool.toStdString());
        w.dialogs.openAnswers.push_back(FakeDialogs::Pick(song));
        form.btnOpenClick(form.btnOpen);

        form.LoopSelectionClick(&form);
        ASSERT_TRUE(WindowFixture::WaitFor([&form] { return !form.IsLooping(); }));
        EXPECT_EQ(form.sb_status->Caption(), "The selection cannot be looped: " + c.reason.arg(tool));

        w.dialogs.messages.clear();
        const std::string target = w.files.file("ring.mp3");
        w.dialogs.saveAnswers.push_back(FakeDialogs::Pick(target));
        form.btnSaveClick(form.btnSave);
        ASSERT_TRUE(WindowFixture::WaitFor([] { return !IsConverting; }));
        ASSERT_EQ(w.dialogs.messages.size(), 1);
        QString told = c.reason.arg(tool);
        told[0] = told[0].toUpper();
        EXPECT_EQ(w.dialogs.messages[0].text, told);
        EXPECT_FALSE(std::filesystem::exists(target));
        form.FormClose(&form);
    }
    setenv("XDG_RUNTIME_DIR", w.runtime.path().c_str(), 1);
}

// An iPhone ringtone lasts at most 40 seconds: a longer selection is cut to its first 40
// seconds after the window asks, and nothing is written when the answer is No.
TEST_F(SaveTest, LongIphoneRingtoneIsCutToFortySecondsOnlyAfterAsking)
{
    const std::string longSource = w.files.file("long song.wav");
    ASSERT_TRUE(fixtures::MakeTone(longSource, 60, 22050, 2));
    w.Open(longSource);
    ASSERT_TRUE(WindowFixture::WaitFor([this] { return !w.form->IsExaminingFile(); }));
    const int columns = TWaveRender::ColumnsPerSecond;
    struct Case {
        const char* name;
        int seconds;
        QMessageBox::StandardButton answer;
        bool asked;
        double written;   // seconds; 0 for no file
    };
    const Case cases[] = {
        {"ring no.m4r", 50, QMessageBox::No, true, 0},
        {"ring yes.m4r", 50, QMessageBox::Yes, true, 40},
        {"ring forty.m4r", 40, QMessageBox::No, false, 40},
        {"ring long.ogg", 50, QMessageBox::No, false, 50},
    };
    const QString question = "iPhone ringtones can be at most 40 seconds long. Save the first 40 seconds?";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.dialogs.messages.clear();
        w.dialogs.answerMessage = [&](const fixtures::RecordedMessage& m) {
            return m.text == question ? c.answer : QMessageBox::No;
        };
        w.form->FRender->SetBeginPos(2 * columns);
        w.form->FRender->SetEndPos((2 + c.seconds) * columns);
        const std::string target = w.files.file(c.name);
        Save(target);
        ASSERT_FALSE(w.dialogs.messages.isEmpty());
        const auto& first = w.dialogs.messages[0];
        EXPECT_EQ(first.text == question, c.asked) << first.text.toStdString();
        if (c.asked) {
            EXPECT_EQ(first.buttons, QMessageBox::Yes | QMessageBox::No);
        }
        if (c.written == 0) {
            EXPECT_FALSE(std::filesystem::exists(target));
            EXPECT_EQ(w.dialogs.messages.size(), 1) << "no export after No";
            continue;
        }
        const std::string probe = Probe(target);
        EXPECT_NEAR(std::stod(probe.substr(probe.rfind(' ', probe.size() - 2))), c.written, 0.1) << probe;
    }
}

// The Save button's context menu holds the two options, off at first, kept in the
// settings for the next start and handed to the export's command line.
TEST_F(SaveTest, FadeAndLoudnessOptionsInTheSaveButtonsMenu)
{
    EXPECT_EQ(w.form->btnSave->contextMenuPolicy(), Qt::ActionsContextMenu);
    // The two options, then "Send to phone…" after a separator.
    ASSERT_EQ(w.form->btnSave->actions().size(), 4);
    const auto actions = w.form->btnSave->actions().mid(0, 2);
    EXPECT_EQ(actions[0]->text(), "Fade in and out");
    EXPECT_EQ(actions[1]->text(), "Make it loud");
    for (QAction* action : actions) {
        EXPECT_TRUE(action->isCheckable());
        EXPECT_FALSE(action->isChecked());
    }

    // Off: the described command line, and the cut starts loud.
    w.dialogs.answerMessage = [](const fixtures::RecordedMessage&) { return QMessageBox::No; };
    Save(w.files.file("plain.ogg"));
    EXPECT_FALSE(w.form->FCutInfo.options.fadeInOut);
    EXPECT_FALSE(w.form->FCutInfo.options.makeLoud);

    actions[0]->trigger();
    actions[1]->trigger();
    {
        // A window started later finds them on.
        TMainForm later;
        ASSERT_EQ(later.btnSave->actions().size(), 4);
        EXPECT_TRUE(later.btnSave->actions()[0]->isChecked());
        EXPECT_TRUE(later.btnSave->actions()[1]->isChecked());
        later.FormClose(&later);
    }
    const std::string target = w.files.file("faded.ogg");
    Save(target);
    EXPECT_TRUE(w.form->FCutInfo.options.fadeInOut);
    EXPECT_TRUE(w.form->FCutInfo.options.makeLoud);
    // The tool got them: the ringtone starts and ends in silence.
    const std::vector<std::int16_t> samples = DecodeToSamples(target);
    ASSERT_GT(samples.size(), 44100u * 2 * 9);
    for (std::size_t i : {std::size_t(0), std::size_t(1), samples.size() - 2, samples.size() - 1})
        EXPECT_LE(std::abs(int(samples[i])), 33) << i;
    // Its first 10 ms are near silence, where the cut without options is already loud.
    const std::vector<std::int16_t> plain = DecodeToSamples(w.files.file("plain.ogg"));
    ASSERT_GT(plain.size(), 882u);
    auto loudestOfFirst10Ms = [](const std::vector<std::int16_t>& s) {
        int loudest = 0;
        for (std::size_t i = 0; i < 882; ++i)
            loudest = std::max(loudest, std::abs(int(s[i])));
        return loudest;
    };
    EXPECT_GT(loudestOfFirst10Ms(plain), 1000);
    EXPECT_LT(loudestOfFirst10Ms(samples), 100);

    actions[0]->trigger();
    TMainForm afterTurningOff;
    EXPECT_FALSE(afterTurningOff.btnSave->actions()[0]->isChecked());
    EXPECT_TRUE(afterTurningOff.btnSave->actions()[1]->isChecked());
    afterTurningOff.FormClose(&afterTurningOff);
}

// An M4R or Ogg ringtone is listed on the phone by the name the user gave its file and by
// the song's artist, never by the song's own title; MP3 and AMR ringtones are written as
// they always were, without tags.
TEST_F(SaveTest, RingtoneTagsNameTheTargetAndTheSongsArtist)
{
    w.dialogs.answerMessage = [](const fixtures::RecordedMessage&) { return QMessageBox::No; };
    const std::vector<std::string> songTags = {"-metadata", "title=Song Title", "-metadata", "artist=Ünïcødé Band"};
    const auto with = [&songTags](std::vector<std::string> args) {
        args.insert(args.end(), songTags.begin(), songTags.end());
        return args;
    };
    struct Song {
        const char* name;
        std::vector<std::string> args;
    };
    // The artist in a RIFF INFO list, an ID3v2 tag and a Vorbis comment of the stream.
    const Song songs[] = {{"tagged.wav", with({})},
                          {"tagged.mp3", with({"-c:a", "libmp3lame"})},
                          {"tagged.ogg", with({"-c:a", "libvorbis"})},
                          {"bare.wav", {}}};
    for (const Song& song : songs)
        ASSERT_TRUE(fixtures::MakeTone(w.files.file(song.name), 6, 22050, 2, song.args)) << song.name;

    struct Case {
        const char* song;
        const char* target;
        std::string title, artist;   // in the ringtone; empty: none
    };
    const Case cases[] = {
        {"tagged.wav", "Ring \"1\" = Café – Ü.m4r", "Ring \"1\" = Café – Ü", "Ünïcødé Band"},
        {"tagged.mp3", "ring.tone.OGG", "ring.tone", "Ünïcødé Band"},
        {"tagged.ogg", "from ogg.m4r", "from ogg", "Ünïcødé Band"},
        {"bare.wav", "no artist.ogg", "no artist", ""},
        {"tagged.mp3", "plain.mp3", "", ""},
        {"tagged.wav", "plain.amr", "", ""},
    };
    const int columns = TWaveRender::ColumnsPerSecond;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        w.Open(w.files.file(c.song));
        ASSERT_EQ(w.form->FSourceFile, QString::fromStdString(w.files.file(c.song)));
        w.form->FRender->SetBeginPos(1 * columns);
        w.form->FRender->SetEndPos(4 * columns);
        w.dialogs.messages.clear();
        const std::string target = w.files.file(c.target);
        Save(target);
        ASSERT_EQ(w.dialogs.messages.size(), 1);
        EXPECT_EQ(w.dialogs.messages[0].caption, "Confirm") << w.dialogs.messages[0].text.toStdString();
        EXPECT_EQ(w.form->FCutInfo.tags.title, c.title);
        EXPECT_EQ(w.form->FCutInfo.tags.artist, c.artist);

        const std::map<std::string, std::string> tags = fixtures::ProbeTags(target);
        EXPECT_EQ(tags.count("title") ? tags.at("title") : "", c.title);
        EXPECT_EQ(tags.count("artist") ? tags.at("artist") : "", c.artist);
        const std::string bytes = fixtures::ReadFile(target);
        EXPECT_EQ(bytes.find("Song Title"), std::string::npos) << "the song's own title is not copied";
        if (c.title.empty()) {
            // No tag at all: the MP3 starts with its first frame, the AMR file with its magic.
            ASSERT_GT(bytes.size(), 6u);
            EXPECT_TRUE(static_cast<unsigned char>(bytes[0]) == 0xFF || bytes.compare(0, 6, "#!AMR\n") == 0);
        }
    }
}
