#include "export/CutMp3Thread.h"

#include <QApplication>

#include "export/ToolExport.h"
#include "platform/Dialogs.h"
#include "platform/FilePathBytes.h"
#include "platform/Label.h"
#include "platform/MainThread.h"
#include "platform/Shell.h"

const char* const kConvertingStatus = QT_TRANSLATE_NOOP("Export", "Converting Mp3 Ringtone ... ");
const char* const kGeneratingStatus = QT_TRANSLATE_NOOP("Export", "Generating %1 ...");
const char* const kCompletedStatus = QT_TRANSLATE_NOOP("Export", "Completed.");
const char* const kFailedStatus = QT_TRANSLATE_NOOP("Export", "Export failed.");
//: %1 is the target file, %2 a whole percentage
const char* const kProgressStatus = QT_TRANSLATE_NOOP("Export", "Generating %1 ... %2%");
const char* const kOpenFolderQuestion = QT_TRANSLATE_NOOP("Export", "Completed. Do you want to open the target directory?");

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("Export", text);
}

// Texts cross between the threads only as copies of their characters, never as shared
// data whose last owner could be on the other thread.
QString OwnCopy(const QString& text)
{
    return QString(text.constData(), text.size());
}

TCutMp3ThreadInfo OwnCopy(const TCutMp3ThreadInfo& info)
{
    return {OwnCopy(info.SourceFile), OwnCopy(info.TargetFile), OwnCopy(info.StartTime), OwnCopy(info.CutLength),
            info.options, info.tags};
}

}  // namespace

TCutMp3Thread::TCutMp3Thread(const TCutMp3ThreadInfo& info, const ConversionSetup& setup)
    : FInfo(OwnCopy(info)),
      workDir_(OwnCopy(setup.workDir)),
      workDirTrusted_(setup.workDirTrusted),
      toolWriteError_(setup.toolWriteError),
      busy_(setup.busy),
      window_(setup.window),
      statusLabel_(setup.statusLabel)
{
    PrepareMainThreadCalls();
    thread_ = std::thread([this] {
        Execute();
        // The flag is cleared on the worker's thread as its last step; the window's wait
        // looks again once it has.
        if (busy_)
            *busy_ = false;
        ended_ = true;
        WakeMainThreadWait();
    });
}

TCutMp3Thread::~TCutMp3Thread()
{
    Stop();
    RunMainThreadCallsUntil([this] { return ended_.load(); });
    thread_.join();
}

void TCutMp3Thread::Stop()
{
    stop_.Stop();
}

void TCutMp3Thread::Execute()
{
    FStatus = Translated(kConvertingStatus);
    UpdateStatus();
    FStatus = Translated(kGeneratingStatus).arg(PathForDisplay(FInfo.TargetFile));
    UpdateStatus();
    const QString failure = Convert();
    converted_ = true;
    // A stopped export ends without a word: the window that stopped it is closing.
    if (stop_.Stopped())
        return;
    if (failure.isEmpty()) {
        FStatus = Translated(kCompletedStatus);
        UpdateStatus();
        ShowResult();
    } else {
        FStatus = Translated(kFailedStatus);
        UpdateStatus();
        ShowFailure(failure);
    }
}

QString TCutMp3Thread::Convert()
{
    // The paths as the bytes of their names, which need not be UTF-8.
    const ExportRequest request{PathToStdString(FInfo.SourceFile), PathToStdString(FInfo.TargetFile),
                                FInfo.StartTime.toStdString(), FInfo.CutLength.toStdString(), FInfo.options,
                                FInfo.tags};
    // The tool tells its progress on a channel of its own; the status line shows it after
    // the described text: "Generating <target> ... 45%".
    const QString progress = Translated(kProgressStatus);
    int shownPercent = -1;
    const auto showProgress = [&](int percent) {
        if (percent == shownPercent)
            return;
        if (stop_.Stopped())
            return;
        shownPercent = percent;
        FStatus = progress.arg(PathForDisplay(FInfo.TargetFile), QString::number(percent));
        UpdateStatus();
    };
    // A reason that names a path shows its odd bytes as U+FFFD.
    return QString::fromStdString(
        RunExport(request, workDir_.toStdString(), workDirTrusted_, showProgress, &stop_, toolWriteError_));
}

void TCutMp3Thread::UpdateStatus()
{
    RunOnMainThread([this] {
        if (statusLabel_)
            statusLabel_->SetCaption(OwnCopy(FStatus));
    });
}

void TCutMp3Thread::ShowResult()
{
    RunOnMainThread([this] {
        if (!window_)
            return;
        //: The caption of the question after an export
        const auto answer = Dialogs::Current().Message(window_, QCoreApplication::translate("Export", "Confirm"),
                                                        Translated(kOpenFolderQuestion),
                                                        QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes)
            OpenFolderInFileManager(OwnCopy(FInfo.TargetFile.left(FInfo.TargetFile.lastIndexOf('/') + 1)));
    });
}

void TCutMp3Thread::ShowFailure(const QString& reason)
{
    RunOnMainThread([this, &reason] {
        if (window_)
            Dialogs::Current().Message(window_, QApplication::applicationDisplayName(), OwnCopy(reason),
                                        QMessageBox::Critical, QMessageBox::Ok);
    });
}
