// portal_open_probe: the main window with the real file dialogs, for
// tests/app/portal_open_test.cpp, which starts it on a private session bus with a fake
// desktop portal and QT_QPA_PLATFORMTHEME=xdgdesktopportal (both must be set before the
// QApplication exists). It presses Open once, so QFileDialog asks the portal, and prints
// what the window then shows, one "key: value" line each:
//   source      the bytes of the song's path the window holds, in hex
//   label, hint the file name label's caption and hint
//   sample_rate, bitrate, strip_width, mode   the song's properties as the window shows them
//   message     the text of any message box (answered with its escape button, never shown)
//               or of the error the Open command ended with
//
//   portal_open_probe <settings folder>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QSettings>
#include <cstdio>

#include "app/mainunit.h"
#include "audio/MPGErrorBox.h"
#include "audio/MediaPlayer.h"
#include "platform/Dialogs.h"
#include "platform/FilePathBytes.h"
#include "strip/WaveRender.h"

namespace {

void Print(const char* key, const QString& value)
{
    std::printf("%s: %s\n", key, value.toUtf8().constData());
}

// The desktop's file dialogs as they are; a message box is printed instead of waiting
// for a user who is not there.
class DesktopDialogsWithoutBoxes final : public Dialogs {
public:
    explicit DesktopDialogsWithoutBoxes(Dialogs& desktop) : desktop_(desktop) {}

    std::optional<FileDialogAnswer> OpenFile(QWidget* parent, const FileDialogRequest& request) override
    {
        return desktop_.OpenFile(parent, request);
    }
    std::optional<FileDialogAnswer> SaveFile(QWidget* parent, const FileDialogRequest& request) override
    {
        return desktop_.SaveFile(parent, request);
    }
    QMessageBox::StandardButton Message(QWidget*, const QString&, const QString& text, QMessageBox::Icon,
                                        QMessageBox::StandardButtons buttons) override
    {
        Print("message", text);
        for (const auto b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
            if (buttons & b)
                return b;
        return QMessageBox::NoButton;
    }

private:
    Dialogs& desktop_;
};

// Qt's portal theme asks the portal for its FileChooser version when it starts, without
// waiting, and until the answer is in, QFileDialog is Qt's own widget dialog. The same
// question asked here and waited for is answered after the theme's, on the same
// connection; the theme's answer is then among the posted events, which are delivered.
void WaitForThePortalsVersion()
{
    QDBusMessage get = QDBusMessage::createMethodCall("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                                      "org.freedesktop.DBus.Properties", "Get");
    get << QString("org.freedesktop.portal.FileChooser") << QString("version");
    const QDBusMessage answer = QDBusConnection::sessionBus().call(get);
    if (answer.type() == QDBusMessage::ErrorMessage)
        std::fprintf(stderr, "portal_open_probe: no portal: %s\n", qPrintable(answer.errorMessage()));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tallowick");
    if (argc != 2) {
        std::fprintf(stderr, "usage: portal_open_probe <settings folder>\n");
        return 2;
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromLocal8Bit(argv[1]));
    TMediaPlayer::SetUseNullOutput(true);
    InstallWindowReaderDefaults();
    DesktopDialogsWithoutBoxes dialogs(Dialogs::Current());
    Dialogs::Install(&dialogs);
    {
        TMainForm form;
        form.show();
        WaitForThePortalsVersion();
        try {
            form.btnOpenClick(form.btnOpen);
        } catch (const std::exception& error) {
            // An open that fails throws its message for the window to show; it is printed here.
            Print("message", QString::fromUtf8(error.what()));
        }
        Print("source", QString::fromLatin1(PathToBytes(form.FSourceFile).toHex()));
        Print("label", form.lblFilename->Caption());
        Print("hint", form.lblFilename->Hint());
        Print("sample_rate", form.lblSampleRate->Caption());
        Print("bitrate", form.lblBitrate->Caption());
        Print("strip_width", QString::number(form.FRender->StripWidth()));
        Print("mode", QString::number(form.MediaPlayer1->Mode()));
        std::fflush(stdout);
    }
    Dialogs::Install(nullptr);
    return 0;
}
