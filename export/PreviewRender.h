#pragma once
// Renders a selection into the lossless preview file with the encoder tool, on a thread
// of its own, so that the window never waits for it: the tool is run from the work folder
// with the preview's command line (kPreviewCommandTemplate) and the user's fades and
// loudness, exactly as an export would apply them. Finished() tells the outcome on the
// object's own thread. Destroying the object ends a tool still running and waits for its
// thread; the preview file itself belongs to the caller.
#include <QObject>
#include <QString>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "base/MediaTime.h"
#include "export/CommandLine.h"
#include "export/RunAndWait.h"
#include "platform/MainLoopWakeUp.h"

struct PreviewRequest {
    QString source;
    MediaTime start;
    MediaTime length;
    ExportOptions options;
    QString target;               // the preview file to write
    QString workDir;              // the work folder holding the tool, ending in "/"
    bool workDirTrusted = false;  // whether the folder passed the private-folder checks
    int toolWriteError = 0;       // the errno with which writing the tool there failed; 0 if it did not
};

class PreviewRender : public QObject {
    Q_OBJECT
public:
    // Starts the tool at once.
    explicit PreviewRender(const PreviewRequest& request, QObject* parent = nullptr);
    ~PreviewRender() override;
    PreviewRender(const PreviewRender&) = delete;
    PreviewRender& operator=(const PreviewRender&) = delete;

    // The tool's command line, as it is run.
    const ToolCommandLine& Command() const { return command_; }

signals:
    // The tool has ended: failure is empty when the preview file has been written, else
    // the reason in words for the status bar.
    void Finished(const QString& failure);

private:
    // Runs the tool; returns the reason of a failure, or an empty text on success.
    std::string Render(const std::string& workDir, bool workDirTrusted, int toolWriteError);
    // On the main thread, once the worker has put its outcome aside: tells it.
    void TakeOutcome();

    ToolCommandLine command_;
    ToolStop stop_;
    // The worker's outcome, handed over under our own lock (Qt's queue is not watched by
    // the thread checker), and the wake-up that brings the main thread to it.
    std::mutex outcomeLock_;
    std::optional<std::string> outcome_;
    MainLoopWakeUp wakeUp_;
    std::thread worker_;
};
