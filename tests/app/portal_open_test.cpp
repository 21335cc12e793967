// The Open dialog as the desktop's own, reached through the XDG desktop portal: the real
// window and the real QFileDialog on Qt's xdgdesktopportal theme ask a fake portal on a
// private session bus, which answers with the song's file URI. A name that is not UTF-8
// (which Qt's own widget dialog does not list at all) comes through byte for byte; a
// UTF-8 name as before. The window runs in portal_open_probe, since the theme and the bus
// are chosen before its QApplication exists.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <map>
#include <string>
#include <sys/stat.h>

#include "support/Fixtures.h"

namespace {

// Generous bounds that only catch a hang: a bus and the portal start in well under a second.
constexpr int kStartMs = 20000;
constexpr int kWindowMs = 60000;

const QString kFffd(QChar(0xFFFD));

// A program the test started, stopped and waited for when the test ends, also on failure.
class Child {
public:
    Child(const QString& program, const QStringList& args,
          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        process_.setProcessEnvironment(environment);
        process_.start(program, args);
    }
    ~Child()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kStartMs);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The next line the program prints, or empty when it prints none in time.
    QString ReadLine()
    {
        while (!process_.canReadLine() && process_.waitForReadyRead(kStartMs)) {
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    QProcess& process() { return process_; }

private:
    QProcess process_;
};

// A session bus of the test's own: no service is started on demand, so the fake portal
// is the only one there is.
std::string WriteBusConfig(const fixtures::ScratchDir& folder)
{
    const std::string config = folder.file("bus.conf");
    fixtures::WriteFile(config, "<busconfig><type>session</type><listen>unix:dir=" + folder.path() +
                                    "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                    "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                    "<allow own=\"*\"/></policy></busconfig>\n");
    return config;
}

// A file URI that spells the path's bytes, as the portal answers.
QString FileUriOf(const std::string& path)
{
    return QString::fromLatin1("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"));
}

using Report = std::map<std::string, std::string>;

// The probe's "key: value" lines; a key printed twice keeps its first value.
Report ReportOf(const QByteArray& output)
{
    Report report;
    for (const QByteArray& line : output.split('\n')) {
        const qsizetype colon = line.indexOf(": ");
        if (colon > 0)
            report.emplace(line.left(colon).toStdString(), line.mid(colon + 2).toStdString());
    }
    return report;
}

QString PortalThemePlugin()
{
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platformthemes/libqxdgdesktopportal.so";
}

class PortalOpenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(PortalThemePlugin()))
            GTEST_SKIP() << "Qt's xdgdesktopportal theme is not installed (" << PortalThemePlugin().toStdString()
                         << ", Debian package qt6-xdgdesktopportal-platformtheme)";
        dbusDaemon = QStandardPaths::findExecutable("dbus-daemon");
        if (dbusDaemon.isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed (Debian package dbus)";
        ASSERT_EQ(chmod(runtime.path().c_str(), 0700), 0);
    }

    // Presses Open in the window with the portal answering with the song; the probe's report.
    Report OpenThroughPortal(const std::string& song)
    {
        Child bus(dbusDaemon, {"--config-file=" + QString::fromStdString(WriteBusConfig(runtime)), "--nofork",
                               "--print-address"});
        const QString address = bus.ReadLine();
        EXPECT_FALSE(address.isEmpty()) << bus.process().readAllStandardError().toStdString();
        if (address.isEmpty())
            return {};

        Child portal(FAKE_FILE_PORTAL_PATH, {address, FileUriOf(song), QString::fromStdString(record())});
        const QString ready = portal.ReadLine();
        EXPECT_EQ(ready, "ready") << portal.process().readAllStandardError().toStdString();
        if (ready != "ready")
            return {};

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
        environment.insert("QT_QPA_PLATFORMTHEME", "xdgdesktopportal");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.path()));
        environment.insert("HOME", QString::fromStdString(files.path()));
        Child window(PORTAL_OPEN_PROBE_PATH, {QString::fromStdString(runtime.path())}, environment);
        const bool finished = window.process().waitForFinished(kWindowMs);
        const std::string errors = window.process().readAllStandardError().toStdString();
        EXPECT_TRUE(finished) << "the window did not finish: " << errors;
        EXPECT_EQ(window.process().exitStatus(), QProcess::NormalExit) << errors;
        EXPECT_EQ(window.process().exitCode(), 0) << errors;
        return ReportOf(window.process().readAllStandardOutput());
    }

    std::string record() const { return runtime.file("portal-options.txt"); }

    QString dbusDaemon;
    fixtures::ScratchDir runtime;
    fixtures::ScratchDir files;
};

}  // namespace

TEST_F(PortalOpenTest, TheSongTheDesktopsDialogAnswersWithOpensByteForByte)
{
    // Shown alike with the ISO-8859-1 song ("caf\xE8" is "cafè"): only the answer's bytes tell
    // them apart, the name the dialog shows does not.
    ASSERT_TRUE(fixtures::MakeTone(files.file("caf\xE8 song.mp3"), 2, 8000, 1, {"-c:a", "libmp3lame"}));
    struct Case {
        const char* what;
        std::string name;
        QString shown;
    };
    const Case cases[] = {
        {"a name in ISO-8859-1", "caf\xE9 song.mp3", "caf" + kFffd + " song.mp3"},
        {"a name in UTF-8", "caf\xC3\xA9 song.mp3", QString::fromUtf8("caf\xC3\xA9 song.mp3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string song = files.file(c.name);
        ASSERT_TRUE(fixtures::MakeTone(song, 40, 22050, 2, {"-c:a", "libmp3lame", "-b:a", "128k"}));
        QFile::remove(QString::fromStdString(record()));

        Report report = OpenThroughPortal(song);
        EXPECT_EQ(report["message"], "");
        EXPECT_EQ(report["source"], QByteArray::fromStdString(song).toHex().toStdString());
        const std::string shownPath = files.path() + "/" + c.shown.toStdString();
        EXPECT_EQ(report["label"], "File Name: " + shownPath);
        EXPECT_EQ(report["hint"], "File Name: " + shownPath);
        EXPECT_EQ(report["sample_rate"], "Sample Rate: 22050");
        EXPECT_EQ(report["bitrate"], "Bitrate: 128");
        EXPECT_EQ(report["strip_width"], "200");
        EXPECT_EQ(report["mode"], "1");

        // The Open dialog's entries reached the desktop's dialog, the MP3 one first and chosen.
        const QStringList options =
            QString::fromStdString(fixtures::ReadFile(record())).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(options.value(0).toStdString(), "filter: Mp3 Music Files (*.mp3)");
        EXPECT_TRUE(options.contains("current_filter: Mp3 Music Files (*.mp3)")) << options.join('\n').toStdString();
    }
}
