// Phones paired through KDE Connect or GSConnect, against stand-ins of both services
// (fake_paired_phones) on a private session bus of the test's own: the paired, reachable,
// sharing device is listed by its name, a share call reaches the service with the file's
// URL percent-encoded, a device that cannot take the file gets a clear message, and a bus
// without the services, or with one that hangs, lists nothing within the time limit.
#include "phone/PairedDevices.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusError>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <memory>
#include <sys/stat.h>

// Compared and printed by the tests' expectations (found beside the type).
namespace phone {

bool operator==(const PairedDevice& a, const PairedDevice& b)
{
    return a.service == b.service && a.id == b.id && a.name == b.name;
}

void PrintTo(const PairedDevice& device, std::ostream* out)
{
    *out << (device.service == PairedDevice::Service::KdeConnect ? "KDE Connect " : "GSConnect ")
         << device.id.toStdString() << " \"" << device.name.toStdString() << "\"";
}

}  // namespace phone

namespace {

using phone::PairedDevice;
using phone::PairedDevices;
using Service = PairedDevice::Service;

// A generous bound that only catches a hang: the bus and the stand-ins start in well
// under a second.
constexpr int kStartMs = 20000;

const QString kPixelName = QString::fromUtf8("Pixel 7 \xC2\xAB\xC3\x9C\xC2\xBB");
const QString kGSConnectDevices = "/org/gnome/Shell/Extensions/GSConnect/Device/";

// A program the test started, killed and waited for when the test ends, also on failure.
class Child {
public:
    Child(const QString& program, const QStringList& args)
    {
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

    // The next line the program prints, or empty when it prints none within the time.
    QString ReadLine(int timeoutMs = kStartMs)
    {
        while (!process_.canReadLine() && process_.waitForReadyRead(timeoutMs)) {
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    QString Errors() { return QString::fromUtf8(process_.readAllStandardError()); }
    qint64 Pid() const { return process_.processId(); }

private:
    QProcess process_;
};

const PairedDevice kKdeConnectPixel {Service::KdeConnect, "pixel", kPixelName};
const PairedDevice kGSConnectPixel {Service::GSConnect, kGSConnectDevices + "pixel", kPixelName};

TEST(FileUrlTest, EveryByteButUnreservedOnesAndSlashesIsPercentEncoded)
{
    struct Case {
        std::string path;
        const char* url;
    };
    const Case cases[] = {
        {"/tmp/Song.ogg", "file:///tmp/Song.ogg"},
        {"/tmp/My Song (alarm).ogg", "file:///tmp/My%20Song%20%28alarm%29.ogg"},
        {"/tmp/caf\xC3\xA9.ogg", "file:///tmp/caf%C3%A9.ogg"},
        {"/tmp/caf\xE9.ogg", "file:///tmp/caf%E9.ogg"},  // not UTF-8: the bytes as they are
        {"/tmp/100%#?.ogg", "file:///tmp/100%25%23%3F.ogg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PairedDevices::FileUrl(c.path).toStdString(), c.url) << c.path;
}

class PairedDevicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString dbusDaemon = QStandardPaths::findExecutable("dbus-daemon");
        if (dbusDaemon.isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed (Debian package dbus)";
        ASSERT_EQ(chmod(runtime_.path().c_str(), 0700), 0);
        // A session bus of the test's own: no service is started on demand, so the
        // stand-ins are the only ones there are.
        const std::string config = runtime_.file("bus.conf");
        fixtures::WriteFile(config, "<busconfig><type>session</type><listen>unix:dir=" + runtime_.path() +
                                        "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                        "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                        "<allow own=\"*\"/></policy></busconfig>\n");
        bus_ = std::make_unique<Child>(dbusDaemon, QStringList {"--config-file=" + QString::fromStdString(config),
                                                                "--nofork", "--print-address"});
        address_ = bus_->ReadLine();
        ASSERT_FALSE(address_.isEmpty()) << bus_->Errors().toStdString();
        connection_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, kConnectionName));
        ASSERT_TRUE(connection_->isConnected()) << connection_->lastError().message().toStdString();
    }

    void TearDown() override
    {
        connection_.reset();
        QDBusConnection::disconnectFromBus(kConnectionName);
    }

    // The stand-ins of the services named ("kdeconnect", "gsconnect"), ready on the bus.
    std::unique_ptr<Child> StartServices(const QStringList& services)
    {
        auto services_ = std::make_unique<Child>(FAKE_PAIRED_PHONES_PATH, QStringList {address_} + services);
        const QString ready = services_->ReadLine();
        EXPECT_EQ(ready, "ready") << services_->Errors().toStdString();
        return services_;
    }

    PairedDevices Paired(int timeoutMs = PairedDevices::kDefaultTimeoutMs) const
    {
        return PairedDevices(*connection_, timeoutMs);
    }

    static constexpr const char* kConnectionName = "paired-devices-test";
    fixtures::ScratchDir runtime_;
    fixtures::ScratchDir files_;
    std::unique_ptr<Child> bus_;
    QString address_;
    std::unique_ptr<QDBusConnection> connection_;
};

TEST_F(PairedDevicesTest, WithoutEitherServiceNothingIsListed)
{
    EXPECT_TRUE(Paired().List().empty());
}

TEST_F(PairedDevicesTest, ThePairedReachableDeviceThatTakesFilesIsListedByItsName)
{
    struct Case {
        QStringList services;
        std::vector<PairedDevice> listed;
    };
    const Case cases[] = {
        {{"kdeconnect"}, {kKdeConnectPixel}},
        {{"gsconnect"}, {kGSConnectPixel}},
        {{"gsconnect", "kdeconnect"}, {kKdeConnectPixel, kGSConnectPixel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.services.join(' ').toStdString());
        const auto services = StartServices(c.services);
        EXPECT_EQ(Paired().List(), c.listed);
    }
}

TEST_F(PairedDevicesTest, SharingHandsTheFilesUrlToTheService)
{
    const std::string song = files_.file("My Song \xC3\xA9.ogg");
    fixtures::WriteFile(song, "a ringtone");
    const std::string url = "file://" + files_.path() + "/My%20Song%20%C3%A9.ogg";  // the scratch path is plain
    const auto services = StartServices({"kdeconnect", "gsconnect"});
    struct Case {
        PairedDevice device;
        std::string call;
    };
    const Case cases[] = {
        {kKdeConnectPixel, "kdeconnect pixel shareUrl " + url},
        {kGSConnectPixel, "gsconnect pixel shareFile " + url + " false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        const phone::ShareResult result = Paired().Share(c.device, song);
        EXPECT_TRUE(result.sent) << result.error.toStdString();
        EXPECT_EQ(result.error.toStdString(), "");
        EXPECT_EQ(services->ReadLine().toStdString(), c.call);
    }
}

TEST_F(PairedDevicesTest, ADeviceThatCannotTakeTheFileGetsAClearMessageAndNoCall)
{
    const std::string song = files_.file("Song.ogg");
    fixtures::WriteFile(song, "a ringtone");
    const auto services = StartServices({"kdeconnect", "gsconnect"});
    struct Case {
        PairedDevice device;
        std::string path;
        std::string error;
    };
    const std::string unreachable =
        " cannot be reached now. Open KDE Connect on the phone, check that it is on the same network as this "
        "computer, and try again.";
    const Case cases[] = {
        {{Service::KdeConnect, "tablet", "Old tablet"}, song, "Old tablet" + unreachable},
        {{Service::GSConnect, kGSConnectDevices + "tablet", "Old tablet"}, song, "Old tablet" + unreachable},
        {{Service::KdeConnect, "gone", "Gone"}, song, "Gone" + unreachable},
        {{Service::KdeConnect, "watch", "Watch"}, song,
         "KDE Connect cannot send files to Watch: its Share plugin is turned off."},
        {kKdeConnectPixel, files_.file("Missing.ogg"),
         "The ringtone file " + files_.file("Missing.ogg") + " cannot be found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const phone::ShareResult result = Paired().Share(c.device, c.path);
        EXPECT_FALSE(result.sent);
        EXPECT_EQ(result.error.toStdString(), c.error);
    }
    // None of them reached a share call: the next line is the next good share's.
    ASSERT_TRUE(Paired().Share(kKdeConnectPixel, song).sent);
    EXPECT_EQ(services->ReadLine().toStdString(), "kdeconnect pixel shareUrl " + PairedDevices::FileUrl(song).toStdString());
}

TEST_F(PairedDevicesTest, AServiceThatHangsCostsNoMoreThanTheTimeLimit)
{
    const auto services = StartServices({"kdeconnect", "gsconnect"});
    ASSERT_EQ(kill(pid_t(services->Pid()), SIGSTOP), 0);
    QElapsedTimer timer;
    timer.start();
    const std::vector<PairedDevice> listed = Paired(300).List();
    const qint64 elapsedMs = timer.elapsed();
    kill(pid_t(services->Pid()), SIGCONT);
    EXPECT_TRUE(listed.empty());
    // Two calls of 300 ms at most; a bus call's default limit (25 s) would show here.
    EXPECT_LT(elapsedMs, 10000);
}

}  // namespace
