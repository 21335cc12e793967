#include "app/LoopPreview.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryFile>

#include "audio/MediaPlayer.h"
#include "platform/FilePathBytes.h"
#include "platform/RunFolder.h"

#include <algorithm>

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

void LoopPreview::Start(const LoopRequest& request)
{
    Release();
    // Nothing is written into a work folder that others could change.
    if (request.workDirTrusted && !runFolder_)
        runFolder_ = std::make_unique<RunFolder>(PathToStdString(request.workDir));
    render_ = StartRender(request, previewFile_);
    if (!render_) {
        //: The reason after "The selection cannot be looped:"; %1 is a folder
        Fail(tr("the work folder %1 cannot take the preview.").arg(request.workDir));
        return;
    }
    request_ = request;
    begin_ = request.begin;
    connect(render_.get(), &PreviewRender::Finished, this, &LoopPreview::RenderFinished);
    state_ = State::Rendering;
    emit StatusChanged(tr(kLoopPreparingStatus));
}

std::unique_ptr<PreviewRender> LoopPreview::StartRender(const LoopRequest& request, QString& file)
{
    file = request.workDirTrusted && runFolder_ && runFolder_->valid()
               ? MakePreviewFile(PathFromStdString(runFolder_->path()))
               : QString();
    if (file.isEmpty())
        return nullptr;
    auto render = std::make_unique<PreviewRender>(PreviewRequest{request.source, request.begin,
                                                                 request.end - request.begin, request.options, file,
                                                                 request.workDir, request.workDirTrusted,
                                                                 request.toolWriteError});
    toolArguments_ = render->Command().arguments;
    return render;
}

void LoopPreview::Follow(MediaTime begin, MediaTime end)
{
    if (state_ != State::Playing || end <= begin || (begin == request_.begin && end == request_.end))
        return;
    // A render of an earlier edit that has not finished gives way to this one.
    update_.reset();
    if (!updateFile_.isEmpty())
        QFile::remove(updateFile_);
    request_.begin = begin;
    request_.end = end;
    update_ = StartRender(request_, updateFile_);
    if (!update_) {
        Fail(tr("the work folder %1 cannot take the preview.").arg(request_.workDir));
        return;
    }
    connect(update_.get(), &PreviewRender::Finished, this, &LoopPreview::UpdateFinished);
}

void LoopPreview::UpdateFinished(const QString& failure)
{
    PreviewRender* done = update_.release();
    done->setParent(this);
    done->deleteLater();
    if (!failure.isEmpty()) {
        Fail(failure);
        return;
    }
    const HandedOver next{updateFile_, request_.begin};
    updateFile_.clear();
    // The open handles the window's events: the loop may stop, or a later edit begin its
    // own render, meanwhile; this object may even end (then nothing of it is touched).
    QPointer<LoopPreview> self(this);
    bool handed = false;
    try {
        handed = player_->ContinueLoopWith(next.file);
    } catch (const EMCIDeviceError& error) {
        QFile::remove(next.file);
        Fail(QString::fromUtf8(error.what()));
        return;
    }
    if (!self)
        return;
    if (!handed || state_ != State::Playing) {
        QFile::remove(next.file);
        return;
    }
    handedOver_.push_back(next);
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
    TakeFileHeard();
    emit CursorMoved(begin_ + MediaTime{player_->Position()});
}

void LoopPreview::TakeFileHeard()
{
    const QString heard = player_->LoopFileHeard();
    if (heard.isEmpty() || heard == previewFile_)
        return;
    const auto found = std::find_if(handedOver_.begin(), handedOver_.end(),
                                    [&heard](const HandedOver& file) { return file.file == heard; });
    if (found == handedOver_.end())
        return;
    // The file left behind, and any handed over after it that gave way before being heard.
    QFile::remove(previewFile_);
    for (auto it = handedOver_.begin(); it != found; ++it)
        QFile::remove(it->file);
    previewFile_ = found->file;
    begin_ = found->begin;
    handedOver_.erase(handedOver_.begin(), found + 1);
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
    update_.reset();
    player_->Close();
    for (const QString& file : {previewFile_, updateFile_})
        if (!file.isEmpty())
            QFile::remove(file);
    for (const HandedOver& file : handedOver_)
        QFile::remove(file.file);
    previewFile_.clear();
    updateFile_.clear();
    handedOver_.clear();
}
