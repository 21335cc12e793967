/*
 * Exports one selection twice, to an M4R and an Ogg file in the same folder, on a worker thread
 * that the constructor starts. The worker runs ExportBoth, which puts each status text and finally
 * the outcome aside under newsLock_ and signals the wake-up. TakeNews then runs on the main thread
 * and emits Progress or Finished. The destructor stops any running tool, joins the worker and,
 * unless a success was handed over, removes both files.
 */
#include "app/PhoneExport.h"

#include <QCoreApplication>
#include <cstdio>

#include "export/CutMp3Thread.h"
#include "export/ToolExport.h"
#include "platform/FilePathBytes.h"
#include "ringtone/ExportTimes.h"

namespace {

QString ExportText(const char* text)
{
    return QCoreApplication::translate("Export", text);
}

// The file's name alone, as the status line shows it.
QString FileNameOf(const QString& path)
{
    return PathForDisplay(path.mid(path.lastIndexOf('/') + 1));
}

}  // namespace

PhoneExport::PhoneExport(const PhoneExportRequest& request, QObject* parent)
    : QObject(parent),
      appleFile_(request.folder + request.title + ".m4r"),
      otherFile_(request.folder + request.title + ".ogg"),
      wakeUp_([this] { TakeNews(); })
{
    // The worker gets its own copy of the request; it touches nothing of the object but
    // the stop, the two (unchanging) paths and the news under their lock.
    worker_ = std::thread([this, request = request, wakeUp = wakeUp_.handle()] {
        std::string failure = ExportBoth(request);
        {
            const std::lock_guard<std::mutex> lock(newsLock_);
            outcome_ = std::move(failure);
        }
        MainLoopWakeUp::Signal(wakeUp);
    });
}

PhoneExport::~PhoneExport()
{
    // Stopping first ends a running tool, so that the join does not wait for a whole export; the
    // wake-up is stopped only after the join, once the worker can signal no more.
    stop_.Stop();
    worker_.join();
    wakeUp_.Stop();
    if (!handedOver_)
        RemoveFiles();
}

std::string PhoneExport::ExportBoth(const PhoneExportRequest& request)
{
    const ExportTimes times = ExportTimesOf(request.begin, request.length, request.toTheMillisecond);
    const QString progress = ExportText(kProgressStatus);
    // The M4R is written first, then the Ogg; a failure or a stop on either removes both, so that
    // no single file is left.
    for (const QString& target : {appleFile_, otherFile_}) {
        const QString name = FileNameOf(target);
        const auto tell = [&](const QString& status) {
            {
                const std::lock_guard<std::mutex> lock(newsLock_);
                // A fresh copy of the characters, so that the text handed to the main thread
                // shares no buffer with the worker's strings.
                status_ = QString(status.constData(), status.size());
            }
            MainLoopWakeUp::Signal(wakeUp_.handle());
        };
        tell(ExportText(kGeneratingStatus).arg(name));
        // Starts at -1 so that each file's first percent, even 0, is told; a repeat of the same
        // percent is not.
        int shownPercent = -1;
        const auto showProgress = [&](int percent) {
            if (percent == shownPercent || stop_.Stopped())
                return;
            shownPercent = percent;
            tell(progress.arg(name, QString::number(percent)));
        };
        const std::string path = PathToStdString(target);
        // Titled by the file's name, as Save titles an M4R or Ogg ringtone.
        const ExportRequest job{PathToStdString(request.source), path, times.start, times.length, request.options,
                                    RingtoneTags(path, request.artist)};
        const std::string failure = RunExport(job, PathToStdString(request.workDir), request.workDirTrusted,
                                              showProgress, &stop_, request.toolWriteError);
        if (!failure.empty()) {
            RemoveFiles();
            return failure;
        }
        if (stop_.Stopped()) {
            RemoveFiles();
            return {};
        }
    }
    return {};
}

void PhoneExport::RemoveFiles()
{
    std::remove(PathToStdString(appleFile_).c_str());
    std::remove(PathToStdString(otherFile_).c_str());
}

void PhoneExport::TakeNews()
{
    std::optional<QString> status;
    std::optional<std::string> outcome;
    {
        const std::lock_guard<std::mutex> lock(newsLock_);
        status.swap(status_);
        outcome.swap(outcome_);
    }
    // A status taken together with the outcome is dropped, so that Progress never follows
    // Finished.
    if (status && !outcome)
        emit Progress(*status);
    if (outcome) {
        // Only a success hands the files over; after it the destructor leaves them in place.
        handedOver_ = outcome->empty();
        emit Finished(QString::fromStdString(*outcome));
    }
}
