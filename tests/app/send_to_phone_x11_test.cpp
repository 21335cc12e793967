// "Send to phone…" on the real window, shown on an X server of the test's own (Xvfb)
// inside the test network (192.168.77.1/24): Ctrl+Shift+P typed on the X server's
// keyboard (xdotool, through XTest) opens the dialog; the QR code read back from a
// screenshot of the screen (zbarimg) leads curl, as a phone, to the page and its file; the
// dialog lists the download; a click on Close ends it, after which nothing answers.
// With SEND_TO_PHONE_SCREENSHOT set, the dialog's picture on the screen is saved there,
// with a stand-in phone on the cable where one can be mounted (as root).
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdlib>

#include "phone/StandInPhones.h"
#include "support/SendToPhoneFixture.h"

using fixtures::WindowFixture;
using send_to_phone_test::Fetch;

namespace {

// Runs a program while the window goes on handling its events; true when it ended with 0.
bool RunBesideTheWindow(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return false;
    WindowFixture::WaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The text zbarimg reads from a picture's QR code.
std::string ReadQrCode(const QImage& image, const std::string& folder)
{
    const std::string file = folder + "/screen.png";
    image.save(QString::fromStdString(file));
    std::string text = fixtures::RunTool({"zbarimg", "--quiet", "--raw", file}).standardOutput;
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

class SendToPhoneOnX11Test : public send_to_phone_test::SendToPhoneFixture {};

}  // namespace

TEST_F(SendToPhoneOnX11Test, TheCodeOnTheScreenLeadsAPhoneToTheRingtone)
{
    OpenSongWithSelection();
    w.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.form.get()));
    const QString window = QString::number(w.form->winId());
    ASSERT_TRUE(RunBesideTheWindow("xdotool", {"windowfocus", "--sync", window}));
    ASSERT_TRUE(RunBesideTheWindow("xdotool", {"key", "ctrl+shift+p"}));
    SendToPhoneDialog* dialog = AwaitDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const phone::SendingFiles files = dialog->Files();
    const std::string shownUrl = Text(dialog, "pageUrl").toStdString();

    // What the screen shows, as the X server holds it.
    std::string url;
    WindowFixture::WaitFor([&] {
        url = ReadQrCode(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), w.files.path());
        return !url.empty();
    }, 10000);
    ASSERT_EQ(url, shownUrl);
    EXPECT_EQ(url.rfind("http://192.168.77.1:", 0), 0u) << url;

    // The phone opens the page and downloads its file.
    const auto page = Fetch(url, send_to_phone_test::kAndroidAgent);
    EXPECT_EQ(page.status, "200");
    EXPECT_NE(page.body.find("my song"), std::string::npos);
    const auto file = Fetch(send_to_phone_test::FileUrl(url, files, files.otherFilePath), send_to_phone_test::kAndroidAgent);
    EXPECT_EQ(file.status, "200");
    EXPECT_EQ(file.body, fixtures::ReadFile(files.otherFilePath));
    EXPECT_TRUE(WindowFixture::WaitFor(
        [&] { return Downloads(dialog) == QStringList{"Sent to an Android phone (192.168.77.1)"}; }))
        << Downloads(dialog).join('\n').toStdString();

    if (const char* screenshot = std::getenv("SEND_TO_PHONE_SCREENSHOT")) {
        std::unique_ptr<phone_test::StandInPhone> phone;
        if (phone_test::CurrentPrivateMedia().ready) {
            phone = std::make_unique<phone_test::StandInPhone>("/media/anna/Pixel 8",
                                                               std::vector<std::string>{"Android", "DCIM"});
            WindowFixture::WaitFor([&] { return dialog->findChild<QPushButton*>("copyToPhone") != nullptr; }, 10000);
        }
        QTest::qWait(200);
        QGuiApplication::primaryScreen()->grabWindow(dialog->winId()).save(screenshot);
    }

    // A click of the pointer on Close. The button's place is taken once the dialog has held
    // still for a moment; on a loaded machine a click may still reach the X server before the
    // window manager's and Qt's view of the dialog agree, so a user's second click is allowed.
    QPushButton* close = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    bool gone = false;
    for (int click = 0; click < 2 && !gone; ++click) {
        QPoint at = close->mapToGlobal(close->rect().center());
        WindowFixture::WaitFor([&] {
            QTest::qWait(300);
            const QPoint now = close->mapToGlobal(close->rect().center());
            const bool still = now == at;
            at = now;
            return still;
        }, 5000);
        ASSERT_TRUE(RunBesideTheWindow("xdotool", {"mousemove", "--sync", QString::number(at.x()),
                                                   QString::number(at.y()), "click", "1"}));
        gone = AwaitDialogGone();
    }
    ASSERT_TRUE(gone);
    EXPECT_FALSE(Exists(files.appleFilePath));
    EXPECT_FALSE(Exists(files.otherFilePath));
    EXPECT_NE(Fetch(url).exitCode, 0);
    EXPECT_NE(Fetch(send_to_phone_test::FileUrl(url, files, files.otherFilePath)).exitCode, 0);
}
