#include "app/WindowStart.h"

#include <QApplication>

#include "audio/MPGErrorBox.h"
#include "platform/UiLanguage.h"
#include "platform/WindowTranslation.h"

void PrepareWindowApplication()
{
    QApplication::setApplicationName("Tallowick");
    QApplication::setApplicationDisplayName("Tallowick");
    WindowTranslation::Install(ChooseUiLanguage());
    InstallWindowReaderDefaults();
}
