#pragma once
// The selection made ready for a phone: exported twice, as an iPhone ringtone (M4R) and as
// an Ogg ringtone for every other phone, into a folder of the work folder, with the fades
// and loudness chosen for Save and through the same export (export/ToolExport.h: the
// encoder tool as a separate process). It runs on a thread of its own so that the window
// never waits; Progress tells the status line's text as Save's worker does ("Generating
// My song.m4r ... 45%"), and Finished tells the outcome on the object's own thread. On a
// failure neither file is left; destroying the object ends a tool that still runs, waits
// for its thread and removes what it wrote unless Finished has handed the files over.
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

struct PhoneExportRequest {
    QString source;
    QString folder;               // where the two files go, ending in "/"
    QString title;                // the files' name without extension, and the ringtone's title
    std::string artist;           // the song's artist, for the tags; may be empty
    MediaTime begin;
    MediaTime length;
    bool toTheMillisecond = false;   // the times as "HH:MM:SS.mmm" rather than whole seconds
    ExportOptions options;
    QString workDir;              // the work folder holding the tool, ending in "/"
    bool workDirTrusted = false;  // whether the folder passed the private-folder checks
    int toolWriteError = 0;       // the errno with which writing the tool there failed; 0 if it did not
};

class PhoneExport : public QObject {
    Q_OBJECT
public:
    // Starts the first export at once.
    explicit PhoneExport(const PhoneExportRequest& request, QObject* parent = nullptr);
    ~PhoneExport() override;
    PhoneExport(const PhoneExport&) = delete;
    PhoneExport& operator=(const PhoneExport&) = delete;

    // The two files' paths; they exist once Finished has told success.
    const QString& AppleFile() const { return appleFile_; }
    const QString& OtherFile() const { return otherFile_; }

signals:
    // The status line's text, in the window's language.
    void Progress(const QString& status);
    // Both files are written (failure empty) or neither is (failure the reason in words,
    // as Save's message gives it). From here on the files are the receiver's.
    void Finished(const QString& failure);

private:
    // Runs both exports; returns the reason of a failure, or an empty text on success.
    std::string ExportBoth(const PhoneExportRequest& request);
    void RemoveFiles();
    // On the main thread, once the worker has put its news aside: tells it.
    void TakeNews();

    QString appleFile_;
    QString otherFile_;
    ToolStop stop_;
    bool handedOver_ = false;
    // The worker's latest status and its outcome, handed over under our own lock (Qt's
    // queue is not watched by the thread checker), and the wake-up that brings the main
    // thread to them.
    std::mutex newsLock_;
    std::optional<QString> status_;
    std::optional<std::string> outcome_;
    MainLoopWakeUp wakeUp_;
    std::thread worker_;
};
