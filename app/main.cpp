// Tallowick: cuts a ringtone out of an audio file.
#include <QApplication>
#include <QTimer>

#include "app/RingtoneCommand.h"
#include "app/Skin.h"
#include "app/mainunit.h"
#include "audio/MPGErrorBox.h"
#include "platform/FilePathBytes.h"
#include "platform/UiLanguage.h"

int main(int argc, char** argv)
{
    // "tallowick --ringtone ..." makes ringtones without a window, and needs no display.
    if (IsRingtoneCommand(argc, argv))
        return RunRingtoneCommand(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tallowick");
    QApplication::setApplicationDisplayName("Tallowick");
    // On Wayland the window's app id; the desktop shows the menu entry of that name
    // (packaging/org.tallowick.Tallowick.desktop) for the window: its icon and name.
    QApplication::setDesktopFileName("org.tallowick.Tallowick");
    // While the MPEG reader scans a file the window's events go on being handled, and a
    // file it cannot read is reported in its error box.
    InstallWindowReaderDefaults();
    // The skin's pictures that carry text follow the window's language.
    SetSkinLanguage(ChooseUiLanguage());
    TMainForm MainForm;
    MainForm.show();
    // "tallowick FILE" opens the file once the window shows; a file that cannot be opened
    // is told in the usual error box over it, and the window stays. The file's name is
    // taken as its bytes (QApplication has removed its own options from argv by now):
    // QApplication::arguments() would decode it as UTF-8 and lose any other byte.
    const QStringList arguments = ArgumentsAsPaths(argc, argv);
    QTimer::singleShot(0, &MainForm, [&MainForm, arguments] { MainForm.OpenFromArguments(arguments); });
    return application.exec();
}
