#pragma once
// The looped preview: the selection as the phone will play it, over and over. The
// selection is rendered by the encoder tool, with the chosen fades and loudness, into a
// lossless preview file of its own in the work folder (export/PreviewRender.h), which a
// player of its own (so that the window's player keeps the song) then plays looped with
// no gap between passes. While it loops, CursorMoved tells the song's time that is heard,
// several times a second; StatusChanged tells what happens in a short text, and why it
// failed where it did. Stop (or the object's end) ends the tool or the playback and
// removes the preview file. The preview files lie in a folder of this run's own in the
// work folder (platform/RunFolder.h), which goes with the object; what a killed run left
// there is removed by the next start (MakeWorkFolder).
//
// An edited selection is followed while the loop plays (Follow): the new selection is
// rendered into a preview file of its own in the background while the old one goes on,
// and the player goes over to it at the end of the pass in progress, with no gap. The old
// file is removed once its last pass has been heard.
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

#include "base/MediaTime.h"
#include "export/CommandLine.h"
#include "export/PreviewRender.h"

class RunFolder;
class TMediaPlayer;

struct LoopRequest {
    QString source;
    MediaTime begin;
    MediaTime end;
    ExportOptions options;
    QString workDir;              // the work folder holding the tool, ending in "/"
    bool workDirTrusted = false;  // whether the folder passed the private-folder checks
    int toolWriteError = 0;       // the errno with which writing the tool there failed; 0 if it did not
};

// The status texts in English; the status bar shows them in the window's language.
extern const char* const kLoopPreparingStatus;   // "Preparing the loop ..."
extern const char* const kLoopPlayingStatus;     // "Looping the selection: Escape stops."
extern const char* const kLoopStoppedStatus;     // "Stopped looping."
extern const char* const kLoopFailedStatus;      // "The selection cannot be looped: ", the reason after it

class LoopPreview : public QObject {
    Q_OBJECT
public:
    explicit LoopPreview(QObject* parent = nullptr);
    ~LoopPreview() override;

    // Stops any loop, then renders and loops the request's selection (begin before end).
    void Start(const LoopRequest& request);
    // Ends the rendering or the playback, removes the preview file and tells so; does
    // nothing when no loop runs.
    void Stop();
    // While the loop plays: loops begin..end from the next pass on, once it is rendered,
    // when that differs from the selection looped (or being rendered). An empty selection
    // (end at or before begin) is not followed: the loop goes on as it was.
    void Follow(MediaTime begin, MediaTime end);
    // Whether a loop is being prepared or plays.
    bool IsActive() const { return state_ != State::Idle; }

    // The player of the preview file, and the file heard while a loop runs (empty otherwise).
    const TMediaPlayer& Player() const { return *player_; }
    QString PreviewFile() const { return previewFile_; }
    // The encoder tool's arguments of the latest render (arguments[0] is "av").
    std::vector<std::string> ToolArguments() const { return toolArguments_; }

signals:
    void StatusChanged(const QString& text);
    // The song's time heard now: the selection's begin plus the position in the pass.
    void CursorMoved(MediaTime time);

private:
    void RenderFinished(const QString& failure);
    void UpdateFinished(const QString& failure);
    void FollowPlayback();
    // Takes in the file the player has gone over to: its begin, and the removal of the
    // files it has left behind.
    void TakeFileHeard();
    // Starts the tool on the request's selection into a new preview file; null when no
    // file can be made there.
    std::unique_ptr<PreviewRender> StartRender(const LoopRequest& request, QString& file);
    // Ends what runs and removes the file without a word.
    void Release();
    void Fail(const QString& reason);

    std::unique_ptr<RunFolder> runFolder_;   // made for the first loop
    std::unique_ptr<TMediaPlayer> player_;
    std::unique_ptr<PreviewRender> render_;
    QTimer cursorTimer_;
    QString previewFile_;   // the file heard
    MediaTime begin_;       // the begin of the selection heard
    LoopRequest request_;   // the selection last looped or being rendered for the loop
    // A render of an edited selection while the loop plays, and its file.
    std::unique_ptr<PreviewRender> update_;
    QString updateFile_;
    // The files handed to the player after the one heard, oldest first, with the begins
    // of their selections.
    struct HandedOver {
        QString file;
        MediaTime begin;
    };
    std::vector<HandedOver> handedOver_;
    enum class State { Idle, Rendering, Opening, Playing };
    State state_ = State::Idle;
    std::vector<std::string> toolArguments_;
};
