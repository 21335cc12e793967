#pragma once
// The conversion worker: runs the encoder tool once for one export request on a thread
// of its own, reports its progress in the window's status label ("Generating <target> ...",
// followed by the percentage that the tool reports), and ends with the final question (or
// the reason the export failed). The window owns it: destroying it stops a tool that still
// runs and waits for the thread, so that neither outlives the window.
#include <QPointer>
#include <QString>
#include <atomic>
#include <thread>

#include "export/CommandLine.h"
#include "export/RunAndWait.h"

class QWidget;
class TLabel;

struct TCutMp3ThreadInfo {
    QString SourceFile;
    QString TargetFile;
    QString StartTime;
    QString CutLength;
    ExportOptions options;   // fades and loudness; none by default
    ExportTags tags;         // the ringtone's title and artist; none by default
};

// The texts in English (context "Export"); the window shows them in its language.
extern const char* const kConvertingStatus;   // "Converting Mp3 Ringtone ... "
extern const char* const kGeneratingStatus;   // "Generating %1 ...", %1 the target
extern const char* const kProgressStatus;     // "Generating %1 ... %2%", %2 a whole percentage
extern const char* const kCompletedStatus;    // "Completed."
extern const char* const kFailedStatus;
extern const char* const kOpenFolderQuestion;

// What a worker needs besides the request, handed to it when it starts.
struct ConversionSetup {
    QString workDir;              // the work folder holding the tool, ending in "/"
    bool workDirTrusted = false;  // whether the folder passed the private-folder checks
    int toolWriteError = 0;       // the errno with which writing the tool there failed; 0 if it did not
    // Set by the caller before it starts the worker; the worker clears it when it ends.
    std::atomic<bool>* busy = nullptr;
    // The window and its status label; touched on the main thread only, and not at all
    // once they are gone.
    QWidget* window = nullptr;
    TLabel* statusLabel = nullptr;
};

class TCutMp3Thread {
public:
    // Copies the request and the setup and starts the worker at once. On the main thread.
    TCutMp3Thread(const TCutMp3ThreadInfo& info, const ConversionSetup& setup);
    // Stops the export (Stop) and waits for the worker's end, running meanwhile the calls
    // it makes to the main thread. On the main thread.
    ~TCutMp3Thread();
    TCutMp3Thread(const TCutMp3Thread&) = delete;
    TCutMp3Thread& operator=(const TCutMp3Thread&) = delete;

    // Ends the encoder tool if it still runs; the tool then leaves no target. The worker
    // ends without another word: no status, no question.
    void Stop();
    // Whether the encoder tool is still at work (the worker has not yet come to its final
    // status and question).
    bool Converting() const { return !converted_; }

private:
    void Execute();
    void UpdateStatus();
    void ShowResult();
    void ShowFailure(const QString& reason);
    // Runs the tool; returns the reason of a failure, or an empty text on success.
    QString Convert();

    QString FStatus;
    TCutMp3ThreadInfo FInfo;
    QString workDir_;
    bool workDirTrusted_;
    int toolWriteError_;
    std::atomic<bool>* busy_;
    // The window and its status label, guarded against their destruction; read on the
    // main thread only.
    QPointer<QWidget> window_;
    QPointer<TLabel> statusLabel_;
    ToolStop stop_;
    std::atomic<bool> converted_{false};
    std::atomic<bool> ended_{false};
    std::thread thread_;
};
