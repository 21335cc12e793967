// Tallowick: cuts a ringtone out of an audio file.
#include <QApplication>
#include <QTimer>

#include "app/WindowStart.h"
#include "app/mainunit.h"
#include "cli/RingtoneCommand.h"
#include "platform/FilePathBytes.h"

int main(int argc, char** argv)
{
    // "tallowick --ringtone ..." makes ringtones without a window, and needs no display.
    if (IsRingtoneCommand(argc, argv))
        return RunRingtoneCommand(argc, argv);
    QApplication application(argc, argv);
    // The names, the window's language and the MPEG reader's defaults.
    PrepareWindowApplication();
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
