// Looping the selection: key L and "Loop the selection" in the strip's context menu play
// the selection over and over as the ringtone will sound, its fades and loudness applied
// by the encoder tool as the export applies them (app/LoopPreview.h), until L again, a
// transport command, an open or the window's close stops it. The cursor follows each
// pass and the status bar tells what happens. A selection edited meanwhile is looped
// from the next pass on.
#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <algorithm>

#include "app/LoopPreview.h"
#include "app/appDefine.h"
#include "app/mainunit.h"
#include "audio/MediaPlayer.h"
#include "platform/ErrorHandler.h"
#include "strip/WaveRender.h"

namespace {

const char* const kNoFileStatus = QT_TRANSLATE_NOOP("TMainForm", "Open an audio file first: there is no selection to loop.");
const char* const kEmptySelectionStatus =
    QT_TRANSLATE_NOOP("TMainForm", "The selection is empty: place the end marker after the begin marker.");

}  // namespace

void TMainForm::CreateLoopCommand()
{
    loopPreview_ = new LoopPreview(this);
    connect(loopPreview_, &LoopPreview::StatusChanged, this, [this](const QString& text) { sb_status->SetCaption(text); });
    connect(loopPreview_, &LoopPreview::CursorMoved, this, [this](MediaTime time) {
        if (!FRender)
            return;
        FRender->SetCursorTime(time);
        // Whatever moved a marker (a drag, a typed time, a nudge, undo), the loop takes the
        // selection up from its next pass.
        loopPreview_->Follow(std::max(FRender->BeginTime(), MediaTime{}), FRender->EndTime());
    });

    // The key is named in the menu's text rather than given to the action, so that L
    // has one shortcut alone and works whether the strip shows or not.
    actLoopSelection = new QAction(tr("Loop the selection\tL"), this);
    actLoopSelection->setObjectName("actLoopSelection");
    connect(actLoopSelection, &QAction::triggered, this, [this] { RunHandler([&] { LoopSelectionClick(this); }); });
    imgWave->addAction(actLoopSelection);
    auto* key = new QShortcut(QKeySequence(Qt::Key_L), this);
    key->setObjectName("keyLoopSelection");
    key->setAutoRepeat(false);
    connect(key, &QShortcut::activated, this, [this] { RunHandler([&] { LoopSelectionClick(this); }); });
}

void TMainForm::LoopSelectionClick(QObject*)
{
    if (IsLooping()) {
        StopLoop();
        return;
    }
    if (!FRender || FSourceFile.isEmpty() || MediaPlayer1->Mode() == TMediaPlayer::ModeNotReady) {
        sb_status->SetCaption(tr(kNoFileStatus));
        return;
    }
    // The selection as the export cuts it; a begin before the song's start is taken as
    // its start, as the encoder tool takes it.
    const MediaTime begin = std::max(FRender->BeginTime(), MediaTime{});
    const MediaTime end = FRender->EndTime();
    if (end <= begin) {
        sb_status->SetCaption(tr(kEmptySelectionStatus));
        return;
    }
    if (MediaPlayer1->Mode() == TMediaPlayer::ModePlaying)
        MediaPlayer1->Stop();
    loopPreview_->Start({FSourceFile, begin, end, ChosenExportOptions(), WorkDir, WorkDirTrusted, ToolWriteError});
}

void TMainForm::StopLoop()
{
    if (loopPreview_)
        loopPreview_->Stop();
}

bool TMainForm::IsLooping() const
{
    return loopPreview_ && loopPreview_->IsActive();
}
