// "Send to phone…" on the window (offscreen), inside a network namespace of its own whose
// only private address is 192.168.77.1: the key and the menus, the two files in the work
// folder, the dialog and its QR code, the downloads it lists, and everything that stops
// the server (Close, Escape, the window's end, the time limit), after which nothing
// answers and the files are gone.
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <thread>

#include "app/appDefine.h"
#include "phone/LocalAddresses.h"
#include "phone/QrCode.h"
#include "phone/TestNetwork.h"
#include "support/SendToPhoneFixture.h"

using fixtures::WindowFixture;
using send_to_phone_test::Fetch;

namespace {

// What ffprobe says of a file: "codec duration".
std::string Probe(const std::string& path)
{
    // ffprobe prints the first audio stream's codec name and then the container's duration, one
    // per line without keys; with the newlines turned into spaces the result reads like "vorbis
    // 10.000000 ", so the tests below can match the codec as a prefix.
    const auto run = fixtures::RunTool({"ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
                                        "stream=codec_name:format=duration", "-of",
                                        "default=noprint_wrappers=1:nokey=1", path});
    std::string flat = run.standardOutput;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    return flat;
}

// Parses everything after the first space. For "aac 10.008000 " that is "10.008000 ", and stod
// stops at the trailing space, giving 10.008. With no space at all, find gives npos, npos + 1
// wraps to 0, and the whole text is parsed.
double ProbedSeconds(const std::string& path)
{
    const std::string probed = Probe(path);
    return std::stod(probed.substr(probed.find(' ') + 1));
}

// The text zbarimg reads from a picture's QR code.
std::string ReadQrCode(const QImage& image, const std::string& folder)
{
    // Saving as PNG into the test's own folder lets zbarimg read the same pixels the dialog shows.
    // Each call writes to the same file name, so it replaces the previous picture.
    const std::string file = folder + "/qr.png";
    image.save(QString::fromStdString(file));
    // --raw prints only the decoded text, without a symbology prefix. Trailing newlines are
    // dropped so the result can be compared directly with the page address.
    std::string text = fixtures::RunTool({"zbarimg", "--quiet", "--raw", file}).standardOutput;
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

class SendToPhoneTest : public send_to_phone_test::SendToPhoneFixture {
protected:
    // Ctrl+Shift+P only reaches the window once it is active, so the helper waits for activation
    // first. A failed ASSERT here ends only this helper; the calling test carries on.
    void PressSendKey()
    {
        w.form->show();
        w.form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
        QTest::keyClick(w.form.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // The texts keep the order in which the messages were recorded. Comparing the result with a
    // one-element list therefore also checks that exactly one message was shown.
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const auto& m : w.dialogs.messages)
            texts << m.text;
        return texts;
    }
};

// Both links of the test network down: the machine is on no local network (loopback and
// a public address alone) until the object goes.
class LocalNetworkDown {
public:
    // Both links are taken down so that no private address is left. The destructor brings them
    // back up, so later tests find the network again even when an ASSERT leaves the scope early.
    // The tool's results are not checked.
    LocalNetworkDown()
    {
        for (const char* link : {"tlw0", "tlw1"})
            fixtures::RunTool({"ip", "link", "set", link, "down"});
    }
    ~LocalNetworkDown()
    {
        for (const char* link : {"tlw0", "tlw1"})
            fixtures::RunTool({"ip", "link", "set", link, "up"});
    }
};

}  // namespace

TEST_F(SendToPhoneTest, TheKeyServesBothFilesFromTheWorkFolderUntilClose)
{
    OpenSongWithSelection();
    PressSendKey();
    SendToPhoneDialog* dialog = AwaitDialog();
    ASSERT_NE(dialog, nullptr) << MessageTexts().join('\n').toStdString();
    EXPECT_TRUE(w.dialogs.messages.isEmpty());
    EXPECT_EQ(w.form->sb_status->Caption(), "Completed.");

    // The selection twice, with Save's options, in a folder of the private work folder,
    // never beside the song and never through a Save dialog.
    const phone::SendingFiles files = dialog->Files();
    EXPECT_TRUE(w.dialogs.saveRequests.isEmpty());
    for (const std::string& path : {files.appleFilePath, files.otherFilePath}) {
        SCOPED_TRACE(path);
        // rfind with position 0 only matches at the very start, so a result of 0 means the path
        // lies under WorkDir.
        EXPECT_EQ(path.rfind(WorkDir.toStdString(), 0), 0u);
        ASSERT_TRUE(Exists(path));
        // 10 s matches the 10000 ms the dialog reports in lengthMs. The 0.1 s of tolerance allows
        // for encoder padding.
        EXPECT_NEAR(ProbedSeconds(path), 10.0, 0.1);
    }
    EXPECT_EQ(Probe(files.appleFilePath).substr(0, 4), "aac ");
    EXPECT_EQ(Probe(files.otherFilePath).substr(0, 7), "vorbis ");
    // Only the song itself may be left in the song's folder: the export writes nothing beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(w.files.path()), {}), 1) << "the song alone";
    EXPECT_EQ(files.title, "my song");
    EXPECT_EQ(files.lengthMs, 10000);

    // The dialog: the code of the page's address, large enough for a camera, the address
    // as text, the ringtone's name and length, until when it serves.
    const std::string url = Text(dialog, "pageUrl").toStdString();
    EXPECT_EQ(url.rfind("http://192.168.77.1:", 0), 0u) << url;
    EXPECT_EQ(url.back(), '/');
    const QLabel* code = Part<QLabel>(dialog, "qrCode");
    ASSERT_NE(code, nullptr);
    const QImage image = code->pixmap().toImage();
    EXPECT_EQ(ReadQrCode(image, w.files.path()), url);
    const auto matrix = phone::EncodeQr(url);
    ASSERT_TRUE(matrix);
    // Each module whole screen pixels, at least 4 of the window's own, at any scaling.
    const int modules = matrix->Size() + 2 * phone::kQrQuietZoneModules;
    EXPECT_EQ(image.width() % modules, 0);
    EXPECT_EQ(code->pixmap().devicePixelRatio(), dialog->devicePixelRatioF());
    EXPECT_GE(image.width() / modules, 4 * dialog->devicePixelRatioF());
    EXPECT_EQ(Text(dialog, "ringtoneName"), "“my song”, 10 s long");
    EXPECT_TRUE(Text(dialog, "servingTime").startsWith("Served while this window is open, for at most 15 minutes: until "));
    EXPECT_TRUE(Part<QLabel>(dialog, "pageUrl")->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_FALSE(Part<QWidget>(dialog, "noNetwork")->isVisible());

    // Each download is listed as it happens, by the kind of phone that fetched it.
    struct Phone {
        const char* agent;
        std::string file;
        QString listed;
    };
    // The user agent decides how each download is described. An agent that is neither Android nor
    // iPhone, such as curl, is listed as "a phone".
    const Phone phones[] = {
        {send_to_phone_test::kAndroidAgent, files.otherFilePath, "Sent to an Android phone (192.168.77.1)"},
        {send_to_phone_test::kIphoneAgent, files.appleFilePath, "Sent to an iPhone (192.168.77.1)"},
        {"curl/8", files.otherFilePath, "Sent to a phone (192.168.77.1)"},
    };
    QStringList listed;
    // Each pass fetches the page and then the file, but the list must then equal exactly the lines
    // gathered so far. So only a file download adds a line, and page fetches are never listed.
    for (const Phone& phone : phones) {
        SCOPED_TRACE(phone.agent);
        EXPECT_EQ(Fetch(url, phone.agent).status, "200");
        const auto fetched = Fetch(send_to_phone_test::FileUrl(url, files, phone.file), phone.agent);
        EXPECT_EQ(fetched.status, "200");
        EXPECT_EQ(fetched.body, fixtures::ReadFile(phone.file));
        listed << phone.listed;
        EXPECT_TRUE(WindowFixture::WaitFor([&] { return Downloads(dialog) == listed; })) << Downloads(dialog).join('\n').toStdString();
    }
    EXPECT_FALSE(Part<QWidget>(dialog, "waiting")->isVisible());

    // Close: nothing answers any more, and both files are gone.
    QPushButton* close = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    ASSERT_TRUE(AwaitDialogGone());
    EXPECT_FALSE(Exists(files.appleFilePath));
    EXPECT_FALSE(Exists(files.otherFilePath));
    // A nonzero exit code means the fetch failed outright, rather than receiving an HTTP status.
    // Nothing is listening on the address any more.
    EXPECT_NE(Fetch(url).exitCode, 0);
}

TEST_F(SendToPhoneTest, EscapeAndTheWindowsEndStopTheServerAsCloseDoes)
{
    OpenSongWithSelection();
    struct Case {
        const char* what;
        std::function<void(SendToPhoneDialog*)> end;
    };
    // The second case captures this to reach the main window and closes it through the form's own
    // close handler while the dialog is still open.
    const Case cases[] = {
        {"Escape", [](SendToPhoneDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }},
        {"the window's close", [this](SendToPhoneDialog*) { w.form->FormClose(w.form.get()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass presses the key again, so every way of ending the dialog acts on a fresh
        // dialog, server and pair of files.
        PressSendKey();
        SendToPhoneDialog* dialog = AwaitDialog();
        ASSERT_NE(dialog, nullptr);
        const phone::SendingFiles files = dialog->Files();
        const std::string url = Text(dialog, "pageUrl").toStdString();
        ASSERT_EQ(Fetch(url).status, "200");
        c.end(dialog);
        ASSERT_TRUE(AwaitDialogGone());
        EXPECT_FALSE(Exists(files.appleFilePath));
        EXPECT_FALSE(Exists(files.otherFilePath));
        EXPECT_NE(Fetch(url).exitCode, 0);
    }
}

TEST_F(SendToPhoneTest, WithoutAFileOrASelectionItRefusesAsSaveDoes)
{
    PressSendKey();
    // With no song open, the refusal is informational rather than an error.
    ASSERT_EQ(MessageTexts(), QStringList{"Please open an audio file first: there is nothing to send yet."});
    EXPECT_EQ(w.dialogs.messages[0].icon, QMessageBox::Information);

    OpenSongWithSelection();
    // Equal markers, the end before the begin, all before the song's start or after its end.
    const std::pair<int, int> emptySelections[] = {{50, 50}, {60, 40}, {-10, 0}, {205, 250}};
    for (const auto& [begin, end] : emptySelections) {
        SCOPED_TRACE(begin);
        // Messages are cleared on each pass, so every empty selection must produce exactly one
        // refusal of its own.
        w.dialogs.messages.clear();
        w.form->FRender->SetBeginPos(begin);
        w.form->FRender->SetEndPos(end);
        PressSendKey();
        EXPECT_EQ(MessageTexts(), QStringList{"The selection is empty: place its end after its begin, then send it."});
    }
    // Events are processed so that a dialog posted to the event queue would already exist before
    // the check that none was opened.
    QApplication::processEvents();
    EXPECT_EQ(w.form->SendingDialog(), nullptr);
}

TEST_F(SendToPhoneTest, AFailedExportGivesSavesMessageAndLeavesNoFile)
{
    OpenSongWithSelection();
    struct Case {
        const char* what;
        std::function<void()> prepare;
        QString expectedText;
    };
    // For "source gone" the expected text is empty. QString::contains("") is always true, so that
    // case only checks the icon, the status caption and the cleanup.
    const Case cases[] = {
        {"source gone", [this] { std::filesystem::remove(song); }, ""},
        {"missing tool", [] { std::filesystem::remove((WorkDir + "av").toStdString()); }, "encoder tool is unavailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.dialogs.messages.clear();
        c.prepare();
        PressSendKey();
        ASSERT_TRUE(WindowFixture::WaitFor([&] { return !w.dialogs.messages.isEmpty(); }));
        ASSERT_EQ(w.dialogs.messages.size(), 1);
        EXPECT_EQ(w.dialogs.messages[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(w.dialogs.messages[0].text.contains(c.expectedText)) << w.dialogs.messages[0].text.toStdString();
        EXPECT_EQ(w.form->sb_status->Caption(), "Export failed.");
        QApplication::processEvents();
        EXPECT_EQ(w.form->SendingDialog(), nullptr);
        // Nothing of the ringtone is left in the work folder.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(WorkDir.toStdString())) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find("my song"), std::string::npos) << entry.path();
        }
    }
}

TEST_F(SendToPhoneTest, TheMenusEndWithTheCommandAfterASeparator)
{
    OpenSongWithSelection();
    const QList<QAction*> save = w.form->btnSave->actions();
    ASSERT_EQ(save.size(), 4);
    EXPECT_EQ(save[0]->text(), "Fade in and out");
    EXPECT_EQ(save[1]->text(), "Make it loud");
    EXPECT_TRUE(save[2]->isSeparator());
    EXPECT_EQ(save[3]->text(), "Send to phone…\tCtrl+Shift+P");
    const QList<QAction*> strip = w.form->imgWave->actions();
    ASSERT_GE(strip.size(), 2);
    EXPECT_TRUE(strip[strip.size() - 2]->isSeparator());
    // Both menus must hold the same QAction object, not just an equal label, so the key, the
    // button menu and the strip menu all trigger one command.
    EXPECT_EQ(strip.back(), save[3]);
    EXPECT_EQ(strip[strip.size() - 3]->objectName(), "actLoopSelection");

    // The entry sends the selection with the fades and loudness chosen in the same menu.
    save[0]->setChecked(true);
    save[3]->trigger();
    SendToPhoneDialog* dialog = AwaitDialog();
    ASSERT_NE(dialog, nullptr);
    const std::string faded = dialog->Files().otherFilePath;
    // Only the first 0.05 s is measured. A fade-in from silence keeps the peak there far below
    // full scale, while an unfaded start would not.
    const auto levels = fixtures::RunTool({"ffmpeg", "-v", "info", "-i", faded, "-t", "0.05", "-af",
                                           "volumedetect", "-f", "null", "-"});
    EXPECT_NE(levels.standardError.find("max_volume: -"), std::string::npos);
    // The 12 characters of "max_volume: " are skipped. stod then reads the leading number of text
    // like "-35.2 dB".
    const std::string maxVolume = levels.standardError.substr(levels.standardError.find("max_volume: ") + 12);
    EXPECT_LT(std::stod(maxVolume), -20.0) << "the ringtone fades in from silence";
}

TEST_F(SendToPhoneTest, WithoutALocalNetworkItSaysSoAndKeepsTheFilesForTheCable)
{
    OpenSongWithSelection();
    phone::SendingFiles files;
    {
        // The links stay down only inside this scope. The dialog opens without a network, yet the
        // export still runs and its files are kept.
        LocalNetworkDown down;
        PressSendKey();
        SendToPhoneDialog* dialog = AwaitDialog();
        ASSERT_NE(dialog, nullptr);
        files = dialog->Files();
        EXPECT_FALSE(dialog->IsServing());
        EXPECT_TRUE(Part<QWidget>(dialog, "noNetwork")->isVisible());
        EXPECT_TRUE(Text(dialog, "noNetwork").startsWith("There is no local network"));
        EXPECT_FALSE(Part<QWidget>(dialog, "qrCode")->isVisible());
        EXPECT_TRUE(Part<QWidget>(dialog, "noCableEntry")->isVisible());
        EXPECT_EQ(Text(dialog, "noCableEntry"), "Connect the phone with a USB cable and choose Send to phone again, "
                                                "or join a Wi-Fi network and try again.");
        // The files wait for a way onto the phone on the cable.
        EXPECT_TRUE(Exists(files.appleFilePath));
        EXPECT_TRUE(Exists(files.otherFilePath));
        // A way on the cable takes the place of the advice.
        auto* entry = new QPushButton("Copy to Pixel 8");
        // The entry is added the way a phone found on the cable would be. It then replaces the
        // advice shown in noCableEntry.
        dialog->AddCableEntry(entry);
        QApplication::processEvents();
        EXPECT_TRUE(entry->isVisible());
        EXPECT_FALSE(Part<QWidget>(dialog, "noCableEntry")->isVisible());
        dialog->reject();
        ASSERT_TRUE(AwaitDialogGone());
    }
    // The links are up again here. The files were removed when the dialog was rejected, not when
    // the network came back.
    EXPECT_FALSE(Exists(files.appleFilePath));
    EXPECT_FALSE(Exists(files.otherFilePath));
}

TEST_F(SendToPhoneTest, AtTheTimeLimitTheServerStopsAndTheDialogSaysSo)
{
    const phone::LocalNetwork network = phone::FindLocalNetwork();
    ASSERT_TRUE(network.Found());
    const std::string folder = w.files.file("sending");
    std::filesystem::create_directory(folder);
    phone::SendingFiles files{"Short", 2000, folder + "/Short.m4r", folder + "/Short.ogg"};
    fixtures::WriteFile(files.appleFilePath, "m4r bytes");
    fixtures::WriteFile(files.otherFilePath, "ogg bytes");
    const auto lifetime = std::chrono::milliseconds(1500);
    // The dialog is built directly with a 1.5 s lifetime, so the time limit is reached within the
    // test. The text it shows still speaks of 15 minutes.
    SendToPhoneDialog dialog(files, nullptr, std::make_unique<phone::PhoneSending>(network.addresses, lifetime));
    dialog.show();
    const std::string url = Text(&dialog, "pageUrl").toStdString();
    ASSERT_EQ(Fetch(url).status, "200");
    // When the limit is reached the dialog stays open; only the server stops, the QR code hides
    // and both files are removed.
    ASSERT_TRUE(WindowFixture::WaitFor([&] { return !dialog.IsServing(); }, 10000));
    EXPECT_TRUE(WindowFixture::WaitFor([&] { return Text(&dialog, "servingTime").startsWith("The 15 minutes are over"); }));
    EXPECT_FALSE(Part<QWidget>(&dialog, "qrCode")->isVisible());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(Fetch(url).exitCode, 0);
    EXPECT_FALSE(Exists(files.appleFilePath));
    EXPECT_FALSE(Exists(files.otherFilePath));
}

TEST_F(SendToPhoneTest, TheToneTypeNamesThePhonesFolder)
{
    OpenSongWithSelection();
    PressSendKey();
    SendToPhoneDialog* dialog = AwaitDialog();
    ASSERT_NE(dialog, nullptr);
    auto* type = Part<QComboBox>(dialog, "toneType");
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->count(), 3);
    // The pairs follow the combo's index order of 0, 1 and 2. The loop leaves index 2 chosen,
    // which is why Alarm is expected afterwards.
    const std::pair<QString, QString> folders[] = {
        {"Ringtone", "Ringtones"}, {"Notification", "Notifications"}, {"Alarm", "Alarms"}};
    for (int i = 0; i < 3; ++i) {
        type->setCurrentIndex(i);
        EXPECT_EQ(type->currentText(), folders[i].first);
        EXPECT_EQ(Text(dialog, "toneHint"),
                  QString("An Android phone lists it once it lies in the phone's %1 folder.").arg(folders[i].second));
    }
    EXPECT_EQ(dialog->ChosenToneType(), ToneType::Alarm);
}

TEST_F(SendToPhoneTest, WhileItsExportRunsASecondSendIsRefused)
{
    OpenSongWithSelection();
    PressSendKey();
    // The second press comes while the first export is still converting. It must be refused
    // without starting a second export, so exactly one message and one dialog result.
    PressSendKey();
    ASSERT_EQ(MessageTexts(), QStringList{"A ringtone is still being converted. Please wait until it has finished, "
                                          "then send it."});
    SendToPhoneDialog* dialog = AwaitDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(w.dialogs.messages.size(), 1);
}

// An iPhone takes at most 40 seconds: a longer selection is sent as its first 40 seconds
// when the user agrees, and not at all when not.
TEST_F(SendToPhoneTest, ALongSelectionIsSentAsItsFirst40SecondsOrNotAtAll)
{
    OpenSongWithSelection(60);
    w.form->FRender->SetBeginPos(25);
    w.form->FRender->SetEndPos(250);
    const QString question = "iPhone ringtones can be at most 40 seconds long. Send the first 40 seconds?";

    w.dialogs.answerMessage = [](const fixtures::RecordedMessage&) { return QMessageBox::No; };
    PressSendKey();
    ASSERT_EQ(MessageTexts(), QStringList{question});
    EXPECT_EQ(w.dialogs.messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
    // The wait leaves time for a dialog or a finished export to show up. "No" must lead to
    // neither, so the caption never reaches "Completed.".
    QTest::qWait(300);
    EXPECT_EQ(w.form->SendingDialog(), nullptr);
    EXPECT_NE(w.form->sb_status->Caption(), "Completed.");

    w.dialogs.messages.clear();
    w.dialogs.answerMessage = [](const fixtures::RecordedMessage&) { return QMessageBox::Yes; };
    PressSendKey();
    EXPECT_EQ(MessageTexts(), QStringList{question});
    SendToPhoneDialog* dialog = AwaitDialog();
    ASSERT_NE(dialog, nullptr);
    // Answering Yes cuts the selection to 40000 ms from its begin. Both files and the dialog's
    // name line report 40 s.
    EXPECT_EQ(dialog->Files().lengthMs, 40000);
    EXPECT_NEAR(ProbedSeconds(dialog->Files().appleFilePath), 40.0, 0.1);
    EXPECT_NEAR(ProbedSeconds(dialog->Files().otherFilePath), 40.0, 0.1);
    EXPECT_EQ(Text(dialog, "ringtoneName"), "“my song”, 40 s long");
}
