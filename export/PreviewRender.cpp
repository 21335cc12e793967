#include "export/PreviewRender.h"

#include <cstring>

#include "export/ToolText.h"
#include "platform/FilePathBytes.h"
#include "platform/PrivateFolder.h"

namespace {

const char* const kContext = "PreviewRender";

}  // namespace

PreviewRender::PreviewRender(const PreviewRequest& request, QObject* parent)
    : QObject(parent),
      command_(FillCommandTemplate(kPreviewCommandTemplate, PathToStdString(request.source),
                                   ClockTextWithMilliseconds(request.start), ClockTextWithMilliseconds(request.length),
                                   PathToStdString(request.target), request.options)),
      wakeUp_([this] { TakeOutcome(); })
{
    // The worker is handed plain copies; it touches nothing of the object but its stop,
    // its (unchanging) command line and the outcome under its lock.
    worker_ = std::thread([this, workDir = PathToStdString(request.workDir),
                           trusted = request.workDirTrusted, writeError = request.toolWriteError,
                           wakeUp = wakeUp_.handle()] {
        std::string failure = Render(workDir, trusted, writeError);
        {
            const std::lock_guard<std::mutex> lock(outcomeLock_);
            outcome_ = std::move(failure);
        }
        MainLoopWakeUp::Signal(wakeUp);
    });
}

void PreviewRender::TakeOutcome()
{
    std::optional<std::string> outcome;
    {
        const std::lock_guard<std::mutex> lock(outcomeLock_);
        outcome.swap(outcome_);
    }
    if (outcome)
        emit Finished(QString::fromStdString(*outcome));
}

PreviewRender::~PreviewRender()
{
    stop_.Stop();
    worker_.join();
    wakeUp_.Stop();
}

std::string PreviewRender::Render(const std::string& workDir, bool workDirTrusted, int toolWriteError)
{
    const auto tool = workDirTrusted ? OpenPrivateProgram(workDir, kToolFileName) : std::nullopt;
    if (!tool && toolWriteError != 0)
        //: The reason after "The selection cannot be looped:"; %1 is the encoder tool's path, %2 the system's reason ("No space left on device")
        return ToolText(kContext,
                        QT_TRANSLATE_NOOP("PreviewRender",
                                          "the encoder tool is unavailable: it could not be written to %1 (%2)."),
                        workDir + kToolFileName, std::strerror(toolWriteError));
    if (!tool)
        //: The reason after "The selection cannot be looped:"; %1 is the encoder tool's path
        return ToolText(kContext,
                        QT_TRANSLATE_NOOP("PreviewRender",
                                          "the encoder tool is unavailable: %1 is missing or could be changed by other users."),
                        workDir + kToolFileName);
    const RunResult run = RunAndWait(tool->program.get(), command_.arguments, tool->folder.get(), {}, &stop_);
    if (stop_.Stopped())
        //: The reason after "The selection cannot be looped:"
        return ToolText(kContext, QT_TRANSLATE_NOOP("PreviewRender", "stopped."));
    if (!run.started)
        //: The reason after "The selection cannot be looped:"; %1 is the system's reason
        return ToolText(kContext, QT_TRANSLATE_NOOP("PreviewRender", "the encoder tool could not be started: %1"),
                        run.message);
    if (run.exitCode != 0)
        return run.message.empty()
                   ? ToolText(kContext, QT_TRANSLATE_NOOP("PreviewRender", "the encoder tool failed (exit status %1)."),
                              std::to_string(run.exitCode))
                   : run.message;
    return {};
}
