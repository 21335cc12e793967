// Songs whose file names are not UTF-8 (as copied from older systems: "caf\xE9" in
// ISO-8859-1) on the real window: they open from the command line, the Open dialog, a
// drop and the recent files; the label shows their odd bytes as U+FFFD; they play, show
// their levels, get a suggestion and are saved beside themselves under the same bytes,
// also by `tallowick --ringtone`. A file that cannot be opened is named in the message.
#include <gtest/gtest.h>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <csignal>
#include <dirent.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "analysis/SongAnalysis.h"
#include "app/RecentFiles.h"
#include "app/appDefine.h"
#include "platform/FilePathBytes.h"
#include "platform/Shell.h"
#include "strip/WaveRender.h"
#include "support/WindowFixture.h"

using fixtures::FakeDialogs;
using fixtures::WindowFixture;

namespace {

const QString kFffd(QChar(0xFFFD));

bool Exists(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && info.st_size > 0;
}

// A file URL that spells the path's bytes, as a file manager's drag carries it.
QUrl FileUrlOf(const std::string& path)
{
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"));
}

// Whether the process holds the file open: one of its descriptors leads to exactly these bytes.
bool HoldsOpen(pid_t pid, const std::string& path)
{
    const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    DIR* descriptors = opendir(folder.c_str());
    if (!descriptors)
        return false;
    bool found = false;
    while (const dirent* entry = readdir(descriptors)) {
        char target[4096];
        const ssize_t length = readlink((folder + "/" + entry->d_name).c_str(), target, sizeof target);
        if (length > 0 && std::string(target, static_cast<size_t>(length)) == path)
            found = true;
    }
    closedir(descriptors);
    return found;
}

class OddFileNameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        song = w.files.file("caf\xE9 song.mp3");
        plain = w.files.file("plain.wav");
        ASSERT_TRUE(fixtures::MakeTone(song, 40, 22050, 2, {"-c:a", "libmp3lame", "-b:a", "128k"}));
        ASSERT_TRUE(fixtures::MakeTone(plain, 2, 8000, 1));
        SetFolderOpener([](const QString&) {});
        w.form->show();
    }
    void TearDown() override
    {
        EXPECT_TRUE(WindowFixture::WaitFor([] { return !IsConverting; }));
        SetFolderOpener({});
    }

    QString SongPath() const { return PathFromStdString(song); }
    QString ShownSongPath() const { return QString::fromStdString(w.files.path()) + "/caf" + kFffd + " song.mp3"; }

    void OpenFromCommandLine(const std::string& argument)
    {
        char program[] = "tallowick";
        std::string bytes = argument;
        char* argv[] = {program, bytes.data(), nullptr};
        w.form->OpenFromArguments(ArgumentsAsPaths(2, argv));
    }

    void ExpectSongOpened()
    {
        EXPECT_TRUE(w.dialogs.messages.isEmpty()) << w.dialogs.messages.value(0).text.toStdString();
        EXPECT_EQ(PathToStdString(w.form->FSourceFile), song);
        EXPECT_EQ(w.form->lblFilename->Caption(), "File Name: " + ShownSongPath());
        EXPECT_EQ(w.form->lblFilename->Hint(), "File Name: " + ShownSongPath());
        EXPECT_EQ(w.form->lblSampleRate->Caption(), "Sample Rate: 22050");
        EXPECT_EQ(w.form->lblBitrate->Caption(), "Bitrate: 128");
        EXPECT_EQ(w.form->FRender->StripWidth(), 200);
        EXPECT_EQ(w.form->MediaPlayer1->Mode(), 1);
    }

    WindowFixture w;
    std::string song;
    std::string plain;
};

}  // namespace

TEST_F(OddFileNameTest, OpensFromEveryWayIntoTheWindow)
{
    struct Way {
        const char* what;
        std::function<void()> open;
    };
    const Way ways[] = {
        {"the command line", [&] { OpenFromCommandLine(song); }},
        {"a file URL on the command line", [&] { OpenFromCommandLine(FileUrlOf(song).toEncoded().toStdString()); }},
        // The fake dialog answers as Qt's does: the name decoded with U+FFFD.
        {"the Open dialog", [&] { w.Open(song); }},
        {"a drop", [&] {
             QMimeData data;
             data.setUrls({FileUrlOf(song)});
             const QPointF middle(w.form->width() / 2.0, w.form->height() / 2.0);
             QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(w.form.get(), &enter);
             EXPECT_TRUE(enter.isAccepted());
             QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             drop.setAccepted(false);
             QApplication::sendEvent(w.form.get(), &drop);
             EXPECT_TRUE(drop.isAccepted());
             EXPECT_TRUE(WindowFixture::WaitFor([&] { return w.form->FSourceFile == SongPath(); }));
         }},
        {"the recent files", [&] {
             // Kept in the settings as its bytes, and listed as the user reads it.
             ASSERT_EQ(RecentFiles::Paths().value(1), SongPath());
             QMenu* menu = w.form->MakeRecentFilesMenu();
             QAction* entry = menu->actions().value(1);
             ASSERT_TRUE(entry);
             EXPECT_TRUE(entry->isEnabled());
             EXPECT_TRUE(entry->text().startsWith("caf" + kFffd + " song.mp3  —  ")) << entry->text().toStdString();
             EXPECT_EQ(entry->toolTip(), ShownSongPath());
             entry->trigger();
             menu->deleteLater();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        w.form->OpenPath(QString::fromStdString(plain));
        ASSERT_EQ(w.form->FSourceFile, QString::fromStdString(plain));
        way.open();
        ExpectSongOpened();
    }
}

TEST_F(OddFileNameTest, PlaysShowsItsLevelsAndGetsASuggestion)
{
    OpenFromCommandLine(song);
    ExpectSongOpened();
    w.form->MediaPlayer1->Play();
    EXPECT_EQ(w.form->MediaPlayer1->Mode(), TMediaPlayer::ModePlaying);
    w.form->MediaPlayer1->Stop();
    ASSERT_TRUE(WindowFixture::WaitFor(
        [&] { return w.form->Analysis() && w.form->Analysis()->LevelsFinished() && w.form->Analysis()->HookFinished(); },
        60000));
    w.form->SuggestClick();
    EXPECT_TRUE(w.form->sb_status->Caption().startsWith("Suggested ")) << w.form->sb_status->Caption().toStdString();
    EXPECT_TRUE(w.dialogs.messages.isEmpty());
}

TEST_F(OddFileNameTest, TheRingtoneSavedBesideTheSongGetsTheSameBytes)
{
    w.Open(song);
    ExpectSongOpened();
    w.form->FRender->SetBeginPos(25);
    w.form->FRender->SetEndPos(75);
    // The user keeps the proposed name, shown as the dialog shows it, and picks M4R.
    const QString shownProposal = QString::fromStdString(w.files.path()) + "/caf" + kFffd + " song (ringtone)";
    w.dialogs.saveAnswers.push_back(FileDialogAnswer{shownProposal + ".m4r", 2});
    w.form->btnSaveClick(w.form->btnSave);
    ASSERT_TRUE(WindowFixture::WaitFor([] { return !IsConverting; }, 60000));
    ASSERT_EQ(w.dialogs.saveRequests.size(), 1);
    EXPECT_EQ(w.dialogs.saveRequests[0].initialPath, shownProposal + ".mp3");
    EXPECT_TRUE(Exists(w.files.file("caf\xE9 song (ringtone).m4r")));
    EXPECT_FALSE(Exists(w.files.file("caf\xEF\xBF\xBD song (ringtone).m4r")));
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_EQ(w.dialogs.messages[0].text, "Completed. Do you want to open the target directory?");
    // Listed on the phone by its name, with U+FFFD where the name is not UTF-8.
    const auto title = fixtures::RunTool({"ffprobe", "-v", "error", "-show_entries", "format_tags=title", "-of",
                                          "default=noprint_wrappers=1:nokey=1",
                                          w.files.file("caf\xE9 song (ringtone).m4r")});
    EXPECT_EQ(title.standardOutput, "caf\xEF\xBF\xBD song (ringtone)\n");
}

// The program itself, started as a file manager starts it with the song's name on its
// command line: the player has the very file open, so the name went from main()'s argv to
// the decoder byte for byte.
TEST_F(OddFileNameTest, TheProgramOpensTheSongNamedOnItsCommandLine)
{
    fixtures::ScratchDir runtime;
    // Everything the child needs is made before the fork: it only changes folder and runs.
    std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime.path(),
                                            "HOME=" + w.files.path(), "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string program = TALLOWICK_PATH, name = "caf\xE9 song.mp3";
    char* argv[] = {program.data(), name.data(), nullptr};
    const std::string folder = w.files.path();

    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) == 0)
            execve(argv[0], argv, envp.data());
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    const bool opened = WindowFixture::WaitFor([&] { return HoldsOpen(pid, song); });
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    EXPECT_TRUE(opened);
}

TEST_F(OddFileNameTest, TheRingtoneCommandWritesBesideTheSongUnderTheSameBytes)
{
    fixtures::ScratchDir runtime;
    const auto run = fixtures::RunTool({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", "-C",
                                        w.files.path(), "XDG_RUNTIME_DIR=" + runtime.path(), TALLOWICK_PATH,
                                        "--ringtone", "--from", "0:05", "--to", "0:15", "caf\xE9 song.mp3"});
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(Exists(w.files.file("caf\xE9 song (ringtone).m4r"))) << run.standardError;
    const auto title = fixtures::RunTool({"ffprobe", "-v", "error", "-show_entries", "format_tags=title", "-of",
                                          "default=noprint_wrappers=1:nokey=1",
                                          w.files.file("caf\xE9 song (ringtone).m4r")});
    EXPECT_EQ(title.standardOutput, "caf\xEF\xBF\xBD song (ringtone)\n");
}

TEST_F(OddFileNameTest, AFileThatCannotBeOpenedIsNamedInTheMessage)
{
    ASSERT_EQ(mkdir(w.files.file("Alb\xFCm").c_str(), 0700), 0);
    fixtures::WriteFile(w.files.file("locked.wav"), "RIFF");
    ASSERT_EQ(chmod(w.files.file("locked.wav").c_str(), 0), 0);
    struct Case {
        std::string argument;
        QString message;
    };
    std::vector<Case> cases = {
        {w.files.file("gone.mp3"), "Cannot open \"gone.mp3\": No such file or directory."},
        {w.files.file("gon\xE9.mp3"), "Cannot open \"gon" + kFffd + ".mp3\": No such file or directory."},
        {w.files.file("Alb\xFCm"), "Cannot open \"Alb" + kFffd + "m\": Is a directory."},
        {w.files.file("Alb\xFCm") + "/", "Cannot open \"Alb" + kFffd + "m\": Is a directory."},
    };
    // Root reads a file whatever its mode.
    if (geteuid() != 0)
        cases.push_back({w.files.file("locked.wav"), "Cannot open \"locked.wav\": Permission denied."});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        w.dialogs.messages.clear();
        OpenFromCommandLine(c.argument);
        ASSERT_EQ(w.dialogs.messages.size(), 1);
        EXPECT_EQ(w.dialogs.messages[0].text, c.message);
        EXPECT_TRUE(w.form->FSourceFile.isEmpty());
    }
}
