// The dialog's ways onto a phone besides the network, offscreen inside the test's network
// and mount namespaces: a stand-in phone on the cable (a RAM disk under /media, as root
// only) listed as "Copy to <name>" and copied onto, a stand-in KDE Connect on a private
// session bus listed as "Send to <device>" and handed the Ogg file, and the notification
// cut for a selection longer than a notification.
#include <QAction>
#include <QComboBox>
#include <QDBusConnection>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <chrono>
#include <sys/stat.h>

#include "analysis/SongAnalysis.h"
#include "phone/LocalAddresses.h"
#include "phone/PairedDevices.h"
#include "phone/StandInPhones.h"
#include "support/SendToPhoneFixture.h"
#include "support/SongSynth.h"

using fixtures::WindowFixture;
using phone_test::StandInPhone;
using send_to_phone_test::Fetch;

namespace {

// Bytes that differ from place to place, so that a copy out of order shows.
std::string DistinctBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = char((i * 7919 + i / 251) & 0xFF);
    return bytes;
}

class SendToPhoneCableTest : public send_to_phone_test::SendToPhoneFixture {
protected:
    // A dialog serving two files of the given Ogg bytes on the test network.
    std::unique_ptr<SendToPhoneDialog> OpenDialog(const std::string& oggBytes,
                                                  phone::PairedDevices paired = phone::PairedDevices())
    {
        const std::string folder = w.files.file("sending");
        std::filesystem::create_directories(folder);
        files_ = {"My tone", 10000, folder + "/My tone.m4r", folder + "/My tone.ogg"};
        fixtures::WriteFile(files_.appleFilePath, "m4r bytes");
        fixtures::WriteFile(files_.otherFilePath, oggBytes);
        auto dialog = std::make_unique<SendToPhoneDialog>(
            files_, nullptr,
            std::make_unique<phone::PhoneSending>(phone::FindLocalNetwork().addresses, std::chrono::minutes(1)),
            std::move(paired));
        dialog->show();
        return dialog;
    }
    static QPushButton* Button(SendToPhoneDialog* dialog, const QString& text)
    {
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == text && button->isVisible())
                return button;
        }
        return nullptr;
    }
    static QPushButton* AwaitButton(SendToPhoneDialog* dialog, const QString& text)
    {
        QPushButton* found = nullptr;
        WindowFixture::WaitFor([&] { return (found = Button(dialog, text)) != nullptr; }, 10000);
        return found;
    }
    // Clicks the button and waits until the copy or share has ended.
    static void Press(SendToPhoneDialog* dialog, QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(WindowFixture::WaitFor([&] { return !dialog->IsTransferring(); }, 10000));
    }
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const auto& m : w.dialogs.messages)
            texts << m.text;
        return texts;
    }

    phone::SendingFiles files_;
};

TEST_F(SendToPhoneCableTest, APhoneOnTheCableIsCopiedOntoInTheToneTypesFolder)
{
    if (!phone_test::CurrentPrivateMedia().ready)
        GTEST_SKIP() << phone_test::CurrentPrivateMedia().whyNot;
    auto dialog = OpenDialog(DistinctBytes(200 * 1000));
    // Nothing on the cable yet: the advice; a phone plugged in while the dialog is open appears.
    ASSERT_TRUE(WindowFixture::WaitFor([&] { return Part<QWidget>(dialog.get(), "noCableEntry")->isVisible(); }));
    EXPECT_TRUE(Part<QWidget>(dialog.get(), "qrCode")->isVisible());
    StandInPhone phone("/media/tester/Pixel 8", {"Android", "DCIM"});
    ASSERT_TRUE(phone.mounted()) << phone.error();
    QPushButton* copy = AwaitButton(dialog.get(), "Copy to Pixel 8");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(Part<QWidget>(dialog.get(), "noCableEntry")->isVisible());

    // Into Ringtones/, then with Notification into Notifications/, the bytes the page serves.
    const std::string served = Fetch(send_to_phone_test::FileUrl(Text(dialog.get(), "pageUrl").toStdString(), files_,
                                                                  files_.otherFilePath)).body;
    ASSERT_TRUE(served == fixtures::ReadFile(files_.otherFilePath)) << "not the served bytes";
    struct Case {
        int type;
        std::string onPhone;
        QString line;
    };
    const Case cases[] = {
        {0, "Ringtones/My tone.ogg", "Copied to Pixel 8 (Ringtones)"},
        {1, "Notifications/My tone (notification).ogg", "Copied to Pixel 8 (Notifications)"},
    };
    // The fetch above is a download the list shows first.
    QStringList lines{"Sent to a phone (192.168.77.1)"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onPhone);
        Part<QComboBox>(dialog.get(), "toneType")->setCurrentIndex(c.type);
        Press(dialog.get(), AwaitButton(dialog.get(), "Copy to Pixel 8"));
        EXPECT_TRUE(w.dialogs.messages.isEmpty()) << MessageTexts().join('\n').toStdString();
        EXPECT_TRUE(fixtures::ReadFile(phone.file(c.onPhone)) == served) << "not the served bytes";
        lines << c.line;
        EXPECT_EQ(Downloads(dialog.get()), lines);
    }

    // A file of that name is there: asked, No keeps it, Yes replaces it.
    Part<QComboBox>(dialog.get(), "toneType")->setCurrentIndex(0);
    fixtures::WriteFile(phone.file("Ringtones/My tone.ogg"), "the user's own");
    const QString question = "“My tone.ogg” is already in the phone's Ringtones folder. Replace it?";
    w.dialogs.answerMessage = [](const fixtures::RecordedMessage&) { return QMessageBox::No; };
    Press(dialog.get(), AwaitButton(dialog.get(), "Copy to Pixel 8"));
    EXPECT_EQ(MessageTexts(), QStringList{question});
    EXPECT_EQ(fixtures::ReadFile(phone.file("Ringtones/My tone.ogg")), "the user's own");
    EXPECT_EQ(Downloads(dialog.get()), lines);
    w.dialogs.messages.clear();
    w.dialogs.answerMessage = [](const fixtures::RecordedMessage&) { return QMessageBox::Yes; };
    QTest::mouseClick(AwaitButton(dialog.get(), "Copy to Pixel 8"), Qt::LeftButton);
    ASSERT_TRUE(WindowFixture::WaitFor([&] { return Downloads(dialog.get()).size() == 4; }, 10000));
    EXPECT_EQ(MessageTexts(), QStringList{question});
    EXPECT_TRUE(fixtures::ReadFile(phone.file("Ringtones/My tone.ogg")) == served) << "not replaced";

    // Unplugged while the dialog is open: its entry goes and the advice is back.
    ASSERT_TRUE(phone.Unmount());
    EXPECT_TRUE(WindowFixture::WaitFor([&] { return Button(dialog.get(), "Copy to Pixel 8") == nullptr; }, 10000));
    EXPECT_TRUE(Part<QWidget>(dialog.get(), "noCableEntry")->isVisible());
}

TEST_F(SendToPhoneCableTest, AFullPhoneGetsTheClearMessageAndKeepsNothing)
{
    if (!phone_test::CurrentPrivateMedia().ready)
        GTEST_SKIP() << phone_test::CurrentPrivateMedia().whyNot;
    StandInPhone phone("/media/tester/Small", {"Android", "DCIM", "Ringtones"}, "64k");
    ASSERT_TRUE(phone.mounted()) << phone.error();
    auto dialog = OpenDialog(DistinctBytes(300 * 1000));
    QPushButton* copy = AwaitButton(dialog.get(), "Copy to Small");
    ASSERT_NE(copy, nullptr);
    Press(dialog.get(), copy);
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_EQ(w.dialogs.messages[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(w.dialogs.messages[0].text.startsWith("The phone is full: “My tone.ogg” needs "))
        << MessageTexts().join('\n').toStdString();
    EXPECT_EQ(phone_test::FolderEntries(phone.file("Ringtones")), std::vector<std::string>{});
    EXPECT_TRUE(Downloads(dialog.get()).isEmpty());
    // The button is there again for another try.
    EXPECT_NE(AwaitButton(dialog.get(), "Copy to Small"), nullptr);
}

// A private session bus with a stand-in of KDE Connect, until the object goes.
class StandInKdeConnect {
public:
    explicit StandInKdeConnect(const std::string& folder)
    {
        const QString dbusDaemon = QStandardPaths::findExecutable("dbus-daemon");
        if (dbusDaemon.isEmpty()) {
            whyNot = "dbus-daemon is not installed (Debian package dbus)";
            return;
        }
        chmod(folder.c_str(), 0700);
        const std::string config = folder + "/bus.conf";
        fixtures::WriteFile(config, "<busconfig><type>session</type><listen>unix:dir=" + folder +
                                        "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                        "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                        "<allow own=\"*\"/></policy></busconfig>\n");
        bus_.start(dbusDaemon, {"--config-file=" + QString::fromStdString(config), "--nofork", "--print-address"});
        const QString address = ReadLine(bus_);
        service_.start(FAKE_PAIRED_PHONES_PATH, {address, "kdeconnect"});
        if (ReadLine(service_) != "ready") {
            whyNot = "the stand-in service did not start";
            return;
        }
        connection = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, kName));
    }
    ~StandInKdeConnect()
    {
        connection.reset();
        QDBusConnection::disconnectFromBus(kName);
        for (QProcess* process : {&service_, &bus_}) {
            process->kill();
            process->waitForFinished(10000);
        }
    }
    // The next line the service prints: one for each share call.
    QString NextCall() { return ReadLine(service_); }

    std::string whyNot;
    std::unique_ptr<QDBusConnection> connection;

private:
    static QString ReadLine(QProcess& process)
    {
        while (!process.canReadLine() && process.waitForReadyRead(10000)) {
        }
        return QString::fromUtf8(process.readLine()).trimmed();
    }
    static constexpr const char* kName = "send-to-phone-cable-test";
    QProcess bus_;
    QProcess service_;
};

TEST_F(SendToPhoneCableTest, APhonePairedThroughKdeConnectIsHandedTheOggFile)
{
    fixtures::ScratchDir runtime;
    StandInKdeConnect kdeConnect(runtime.path());
    if (!kdeConnect.whyNot.empty())
        GTEST_SKIP() << kdeConnect.whyNot;
    ASSERT_TRUE(kdeConnect.connection->isConnected());
    auto dialog = OpenDialog("ogg bytes", phone::PairedDevices(*kdeConnect.connection));
    const QString pixel = QString::fromUtf8("Pixel 7 \xC2\xAB\xC3\x9C\xC2\xBB");
    QPushButton* send = AwaitButton(dialog.get(), "Send to " + pixel);
    ASSERT_NE(send, nullptr);
    // Where the file lands and the step that adds it to the list, for the type chosen.
    const QString hint = Text(dialog.get(), "shareHint");
    EXPECT_TRUE(Part<QWidget>(dialog.get(), "shareHint")->isVisible());
    EXPECT_TRUE(hint.contains("Downloads folder")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("Keep this window open until the phone shows the file.")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("phone ringtone")) << hint.toStdString();
    Part<QComboBox>(dialog.get(), "toneType")->setCurrentIndex(2);
    EXPECT_TRUE(Text(dialog.get(), "shareHint").contains("Clock app"));

    Press(dialog.get(), send);
    EXPECT_EQ(kdeConnect.NextCall(),
              "kdeconnect pixel shareUrl " + phone::PairedDevices::FileUrl(files_.otherFilePath));
    EXPECT_TRUE(w.dialogs.messages.isEmpty()) << MessageTexts().join('\n').toStdString();
    EXPECT_EQ(Downloads(dialog.get()), QStringList{"Sent to " + pixel + " (Downloads)"});
    // The service reads the file while the phone fetches it: it stays while the dialog does.
    EXPECT_TRUE(Exists(files_.otherFilePath));
}

TEST_F(SendToPhoneCableTest, CutANotificationSendsOneToFiveSecondsOfTheSongAnew)
{
    const songs::Song song =
        songs::Synthesise({"mid_d_drums", 92, 2, 1, true, songs::PopStructure(), 0, 0, 0, 0, {}, false}, 22050);
    const std::string path = w.files.file("song.wav");
    ASSERT_TRUE(songs::WriteWav(path, song.samples, song.rate));
    w.Open(path);
    ASSERT_TRUE(WindowFixture::WaitFor(
        [&] { return w.form->Analysis() && w.form->Analysis()->HookFinished(); }, 60000));
    w.form->FRender->SetBeginPos(25);
    w.form->FRender->SetEndPos(75);
    w.Idle();
    const auto before = w.form->FRender->Selection();
    w.form->actSendToPhone->trigger();
    SendToPhoneDialog* dialog = AwaitDialog();
    ASSERT_NE(dialog, nullptr);
    const std::string oldUrl = Text(dialog, "pageUrl").toStdString();
    const std::string oldOgg = fixtures::ReadFile(dialog->Files().otherFilePath);
    auto* type = Part<QComboBox>(dialog, "toneType");
    type->setCurrentIndex(0);
    EXPECT_FALSE(Part<QWidget>(dialog, "notificationOffer")->isVisible());
    type->setCurrentIndex(1);
    ASSERT_TRUE(Part<QWidget>(dialog, "notificationOffer")->isVisible());

    QTest::mouseClick(Part<QPushButton>(dialog, "cutNotification"), Qt::LeftButton);
    ASSERT_TRUE(WindowFixture::WaitFor([&] {
        SendToPhoneDialog* now = w.form->SendingDialog();
        return now && now->isVisible() && now->Files().lengthMs <= 5000;
    }, 60000));
    dialog = w.form->SendingDialog();
    // The markers on 1 to 5 s, the files of that selection, served under a new address.
    const MediaTime length = w.form->FRender->EndTime() - w.form->FRender->BeginTime();
    EXPECT_GE(length, MediaTime::FromSeconds(1));
    EXPECT_LE(length, MediaTime::FromSeconds(5));
    EXPECT_EQ(dialog->Files().lengthMs, length.milliseconds);
    EXPECT_FALSE(fixtures::ReadFile(dialog->Files().otherFilePath) == oldOgg) << "the same file";
    const std::string url = Text(dialog, "pageUrl").toStdString();
    EXPECT_NE(url, oldUrl);
    EXPECT_NE(Fetch(oldUrl).exitCode, 0);
    const auto fetched = Fetch(send_to_phone_test::FileUrl(url, dialog->Files(), dialog->Files().otherFilePath));
    EXPECT_EQ(fetched.status, "200");
    EXPECT_TRUE(fetched.body == fixtures::ReadFile(dialog->Files().otherFilePath)) << "not the new file";
    // The type chosen is kept; the offer is gone, as the selection is a notification now.
    EXPECT_EQ(dialog->ChosenToneType(), ToneType::Notification);
    EXPECT_FALSE(Part<QWidget>(dialog, "notificationOffer")->isVisible());

    // Undone as S is: the long selection is back.
    dialog->reject();
    ASSERT_TRUE(AwaitDialogGone());
    w.Idle();
    ASSERT_TRUE(w.form->actUndoSelection->isEnabled());
    w.form->actUndoSelection->trigger();
    EXPECT_EQ(w.form->FRender->Selection(), before);
}

}  // namespace
