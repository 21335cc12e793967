#include "export/PreviewRender.h"

#include <QFile>

#include "platform/PrivateFolder.h"

PreviewRender::PreviewRender(const PreviewRequest& request, QObject* parent)
    : QObject(parent),
      command_(FillCommandTemplate(kPreviewCommandTemplate, QFile::encodeName(request.source).toStdString(),
                                   ClockTextWithMilliseconds(request.start), ClockTextWithMilliseconds(request.length),
                                   QFile::encodeName(request.target).toStdString(), request.options))
{
    // The worker is handed plain copies; it touches nothing of the object but its stop
    // and its (unchanging) command line, and reports through a queued call.
    worker_ = std::thread([this, workDir = QFile::encodeName(request.workDir).toStdString(),
                           trusted = request.workDirTrusted] {
        const std::string failure = Render(workDir, trusted);
        QMetaObject::invokeMethod(
            this, [this, failure] { emit Finished(QString::fromStdString(failure)); }, Qt::QueuedConnection);
    });
}

PreviewRender::~PreviewRender()
{
    stop_.Stop();
    worker_.join();
}

std::string PreviewRender::Render(const std::string& workDir, bool workDirTrusted)
{
    const auto tool = workDirTrusted ? OpenPrivateProgram(workDir, kToolFileName) : std::nullopt;
    if (!tool)
        return "the encoder tool is unavailable: " + workDir + kToolFileName +
               " is missing or could be changed by other users.";
    const RunResult run = RunAndWait(tool->program.get(), command_.arguments, tool->folder.get(), {}, &stop_);
    if (stop_.Stopped())
        return "stopped.";
    if (!run.started)
        return "the encoder tool could not be started: " + run.message;
    if (run.exitCode != 0)
        return run.message.empty() ? "the encoder tool failed (exit status " + std::to_string(run.exitCode) + ")."
                                   : run.message;
    return {};
}
