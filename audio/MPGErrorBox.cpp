/*
 * Connects TMPEGAudio's default hooks to Qt. The message pump runs pending window events and
 * returns true. A read error shows a critical box, and the button pressed becomes the reader's
 * reply.
 */
#include "audio/MPGErrorBox.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>

#include "platform/Dialogs.h"

// The reader's file name is turned into text with Qt's local file-name decoding before it fills
// %1.
std::uint16_t ShowReadErrorBox(const TMPEGAudio& reader)
{
    //: %1 is the file's path
    const QString text = QCoreApplication::translate("MPGErrorBox", "Error openning file: %1")
                             .arg(QFile::decodeName(QByteArray::fromStdString(reader.FileName())));
    switch (Dialogs::Current().Message(nullptr, QCoreApplication::translate("MPGErrorBox", "Error"), text,
                                        QMessageBox::Critical,
                                        QMessageBox::Cancel | QMessageBox::Retry | QMessageBox::Ignore)) {
    case QMessageBox::Retry:
        return TMPEGAudio::mrRetry;
    case QMessageBox::Ignore:
        return TMPEGAudio::mrIgnore;
    default:
        return TMPEGAudio::mrCancel;   // Cancel, or the box closed
    }
}

void InstallWindowReaderDefaults()
{
    TMPEGAudio::SetDefaultMessagePump([] {
        QApplication::processEvents(QEventLoop::AllEvents);
        return true;
    });
    TMPEGAudio::SetDefaultReadErrorHandler(ShowReadErrorBox);
}
