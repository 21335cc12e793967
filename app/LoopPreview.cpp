#include "app/LoopPreview.h"

#include <QFile>
#include <QTemporaryFile>

#include "audio/MediaPlayer.h"
#include "platform/FilePathBytes.h"
#include "platform/RunFolder.h"

const char* const kLoopPreparingStatus = QT_TRANSLATE_NOOP("LoopPreview", "Preparing the loop ...");
const char* const kLoopPlayingStatus = QT_TRANSLATE_NOOP("LoopPreview", "Looping the selection: Escape stops.");
const char* const kLoopStoppedStatus = QT_TRANSLATE_NOOP("LoopPreview", "Stopped looping.");
const char* const kLoopFailedStatus = "The selection cannot be looped: ";

namespace {

// How often the cursor follows the loop: often enough to glide.
constexpr int kCursorIntervalMs = 40;
// The preview file's name in the run's folder; the X's make it unique.
const char* const kPreviewFileTemplate = "loop-XXXXXX.wav";

// A new, empty file of this user's own in folder for the preview; empty when none can be made.
QString MakePreviewFile(const QString& folder)
{
    QTemporaryFile file(folder + kPreviewFileTemplate);
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return file.fileName();
}

}  // namespace

LoopPreview::LoopPreview(QObject* parent) : QObject(parent), player_(std::make_unique<TMediaPlayer>())
{
    cursorTimer_.setInterval(kCursorIntervalMs);
    connect(&cursorTimer_, &QTimer::timeout, this, &LoopPreview::FollowPlayback);
}

LoopPreview::~LoopPreview()
{
    Release();
}

void LoopPreview::RemoveAbandonedPreviews(const QString& workDir)
{
    RemoveAbandonedRunFolders(PathToStdString(workDir));
}

void LoopPreview::Start(const LoopRequest& request)
{
    Release();
    // Nothing is written into a work folder that others could change.
    if (request.workDirTrusted && !runFolder_)
        runFolder_ = std::make_unique<RunFolder>(PathToStdString(request.workDir));
    previewFile_ = request.workDirTrusted && runFolder_->valid()
                       ? MakePreviewFile(PathFromStdString(runFolder_->path()))
                       : QString();
    if (previewFile_.isEmpty()) {
        //: The reason after "The selection cannot be looped:"; %1 is a folder
        Fail(tr("the work folder %1 cannot take the preview.").arg(request.workDir));
        return;
    }
    begin_ = request.begin;
    render_ = std::make_unique<PreviewRender>(PreviewRequest{request.source, request.begin, request.end - request.begin,
                                                             request.options, previewFile_, request.workDir,
                                                             request.workDirTrusted, request.toolWriteError});
    toolArguments_ = render_->Command().arguments;
    connect(render_.get(), &PreviewRender::Finished, this, &LoopPreview::RenderFinished);
    state_ = State::Rendering;
    emit StatusChanged(tr(kLoopPreparingStatus));
}

void LoopPreview::RenderFinished(const QString& failure)
{
    // The render is told about while it emits: it goes once its signal has returned (or
    // with this object, whichever comes first).
    PreviewRender* done = render_.release();
    done->setParent(this);
    done->deleteLater();
    if (!failure.isEmpty()) {
        Fail(failure);
        return;
    }
    state_ = State::Opening;
    player_->SetFileName(previewFile_);
    try {
        // The open handles the window's events meanwhile; a Stop among them breaks it off
        // (as does the end of this object: then nothing of it is touched).
        if (!player_->Open())
            return;
    } catch (const EMCIDeviceError& error) {
        Fail(QString::fromUtf8(error.what()));
        return;
    }
    player_->PlayLooped(0, player_->Length());
    if (player_->Mode() != TMediaPlayer::ModePlaying) {
        //: The reason after "The selection cannot be looped:"
        Fail(player_->LastError().isEmpty() ? tr("the preview is empty.") : player_->LastError());
        return;
    }
    state_ = State::Playing;
    cursorTimer_.start();
    FollowPlayback();
    emit StatusChanged(tr(kLoopPlayingStatus));
}

void LoopPreview::FollowPlayback()
{
    if (player_->Mode() != TMediaPlayer::ModePlaying) {
        // The playback broke off (the sound output went away, or the file could not be read).
        //: The reason after "The selection cannot be looped:"
        Fail(tr("the playback has stopped."));
        return;
    }
    emit CursorMoved(begin_ + MediaTime{player_->Position()});
}

void LoopPreview::Stop()
{
    if (!IsActive())
        return;
    Release();
    emit StatusChanged(tr(kLoopStoppedStatus));
}

void LoopPreview::Fail(const QString& reason)
{
    Release();
    //: %1 is the reason, a sentence in lower case
    emit StatusChanged(tr("The selection cannot be looped: %1").arg(reason));
}

void LoopPreview::Release()
{
    cursorTimer_.stop();
    state_ = State::Idle;
    render_.reset();
    player_->Close();
    if (!previewFile_.isEmpty())
        QFile::remove(previewFile_);
    previewFile_.clear();
}
