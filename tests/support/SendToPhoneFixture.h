#pragma once
// What the Send to phone tests share: the window with a song open and a selection made,
// the dialog's parts by name, and the phone's side of the network (curl) inside the test
// network (tests/phone/TestNetwork.h).
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QUrl>
#include <filesystem>
#include <string>

#include "app/SendToPhoneDialog.h"
#include "phone/PhoneSending.h"
#include "strip/WaveRender.h"
#include "support/WindowFixture.h"

namespace send_to_phone_test {

// Why the tests cannot run here (no network namespace, no X server); empty when they can.
const std::string& WhyNotReady();

inline constexpr const char* kAndroidAgent =
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Mobile Safari/537.36";
inline constexpr const char* kIphoneAgent =
    "Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 "
    "Mobile/15E148 Safari/604.1";

// What a phone got from a URL: curl's exit status (0 when an answer came), the HTTP
// status and the body.
struct Fetched {
    int exitCode = -1;
    std::string status;
    std::string body;
};

inline Fetched Fetch(const std::string& url, const std::string& userAgent = "curl")
{
    const auto run = fixtures::RunTool(
        {"curl", "--silent", "--max-time", "10", "--user-agent", userAgent, "--write-out", "\n%{http_code}", url});
    Fetched fetched;
    fetched.exitCode = run.exitCode;
    const size_t lastLine = run.standardOutput.rfind('\n');
    if (lastLine != std::string::npos) {
        fetched.body = run.standardOutput.substr(0, lastLine);
        fetched.status = run.standardOutput.substr(lastLine + 1);
    }
    return fetched;
}

// The address of a served file: the page's address and the name the phone sees.
inline std::string FileUrl(const std::string& pageUrl, const phone::SendingFiles& files, const std::string& path)
{
    return pageUrl + QUrl::toPercentEncoding(QString::fromStdString(phone::ServedFileName(files.title, path)))
                         .toStdString();
}

// The window with a song open (40 seconds unless told) and the selection 5 s to 15 s.
class SendToPhoneFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!WhyNotReady().empty())
            GTEST_SKIP() << WhyNotReady();
    }
    void TearDown() override
    {
        if (w.form)
            w.form->StopSendingToPhone();
    }
    void OpenSongWithSelection(double seconds = 40)
    {
        song = w.files.file("my song.wav");
        ASSERT_TRUE(fixtures::MakeTone(song, seconds, 22050, 2));
        w.Open(song);
        w.form->FRender->SetBeginPos(25);
        w.form->FRender->SetEndPos(75);
    }
    // Waits until the export is done and the dialog open; null when none opened.
    SendToPhoneDialog* AwaitDialog()
    {
        fixtures::WindowFixture::WaitFor([this] { return w.form->SendingDialog() && w.form->SendingDialog()->isVisible(); });
        return w.form->SendingDialog();
    }
    bool AwaitDialogGone()
    {
        return fixtures::WindowFixture::WaitFor([this] { return w.form->SendingDialog() == nullptr; });
    }
    template <typename T>
    static T* Part(SendToPhoneDialog* dialog, const char* name)
    {
        return dialog->findChild<T*>(name);
    }
    static QString Text(SendToPhoneDialog* dialog, const char* name)
    {
        const QLabel* label = Part<QLabel>(dialog, name);
        return label ? label->text() : QString();
    }
    static QStringList Downloads(SendToPhoneDialog* dialog)
    {
        QStringList rows;
        const QListWidget* list = Part<QListWidget>(dialog, "downloads");
        for (int i = 0; list && i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    fixtures::WindowFixture w;
    std::string song;
};

}  // namespace send_to_phone_test
