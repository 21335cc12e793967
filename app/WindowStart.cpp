#include "app/WindowStart.h"

#include <QApplication>

#include "app/Skin.h"
#include "app/mainunit.h"
#include "audio/MPGErrorBox.h"
#include "platform/TerminationSignals.h"
#include "platform/UiLanguage.h"
#include "platform/WindowTranslation.h"

void PrepareWindowApplication()
{
    QApplication::setApplicationName("Tallowick");
    QApplication::setApplicationDisplayName("Tallowick");
    // On Wayland the window's app id; the desktop shows the menu entry of that name
    // (packaging/org.tallowick.Tallowick.desktop) for the window: its icon and name.
    QApplication::setDesktopFileName("org.tallowick.Tallowick");
    const QString language = ChooseUiLanguage();
    WindowTranslation::Install(language);
    // The skin's pictures that carry text follow the window's language.
    SetSkinLanguage(language);
    InstallWindowReaderDefaults();
}

int RunMainWindow(const std::function<void(TMainForm&)>& start)
{
    TerminationSignals termination;
    int status = 0;
    {
        TMainForm window;
        // Every event loop ends, also that of an open dialog; the window then goes below.
        QObject::connect(&termination, &TerminationSignals::Arrived, &window, [] { QCoreApplication::exit(); });
        start(window);
        status = QApplication::exec();
    }
    termination.EndByReceivedSignal();
    return status;
}
