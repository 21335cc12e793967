// Tallowick: cuts a ringtone out of an audio file.
#include <QApplication>
#include <QTimer>
#include <optional>

#include "app/WindowStart.h"
#include "app/mainunit.h"
#include "cli/ProgramCommand.h"
#include "platform/FilePathBytes.h"

int main(int argc, char** argv)
{
    // "tallowick --help", "--version" and "--ringtone ..." are answered without a window,
    // before anything needs a display.
    if (const std::optional<int> status = AnswerWithoutWindow(argc, argv))
        return *status;
    QApplication application(argc, argv);
    // The names, the window's language and the MPEG reader's defaults.
    PrepareWindowApplication();
    return RunMainWindow([argc, argv](TMainForm& MainForm) {
        MainForm.show();
        // "tallowick FILE" opens the file once the window shows; a file that cannot be opened
        // is told in the usual error box over it, and the window stays. The file's name is
        // taken as its bytes (QApplication has removed its own options from argv by now):
        // QApplication::arguments() would decode it as UTF-8 and lose any other byte.
        const QStringList arguments = ArgumentsAsPaths(argc, argv);
        QTimer::singleShot(0, &MainForm, [&MainForm, arguments] { MainForm.OpenFromArguments(arguments); });
    });
}
