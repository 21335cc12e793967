// Zoom on the strip: Ctrl + wheel zooms around the pointer (strip/StripView); Ctrl++ (or
// Ctrl+=), Ctrl+- and the strip's context menu zoom around the play cursor, "Zoom to fit
// the file" shows the whole song, and Ctrl+0 goes back to the default scale of five
// columns a second. The view scrolls at every zoom with the scroll bar under it
// (strip/ZoomScrolling), and a fine view draws the song's samples, decoded on a thread
// of their own (analysis/SpanLoader). While zoomed, the play cursor follows playback at the
// display's frame rate (app/PlaybackCursor).
#include <QAction>
#include <QKeySequence>
#include <QShortcut>

#include "app/PlaybackCursor.h"
#include "app/mainunit.h"
#include "analysis/SpanLoader.h"
#include "audio/MediaPlayer.h"
#include "platform/ErrorHandler.h"
#include "platform/FilePathBytes.h"
#include "strip/ZoomScrolling.h"

void TMainForm::CreateZoomCommands()
{
    zoomScrolling_ = std::make_unique<ZoomScrolling>(*ScrollBoxWave, *imgWave);
    spanLoader_ = new SpanLoader(this);
    // While zoomed, the cursor follows playback at the display's frame rate.
    new PlaybackCursor({imgWave, [this] { return FRender.get(); },
                        [this]() -> std::optional<MediaTime> {
                            if (MediaPlayer1->Mode() != TMediaPlayer::ModePlaying)
                                return std::nullopt;
                            return MediaTime{MediaPlayer1->Position()};
                        }},
                       this);
    connect(imgWave, &StripView::SamplesWanted, spanLoader_, &SpanLoader::Request);
    connect(spanLoader_, &SpanLoader::SpanReady, imgWave, &StripView::SetSamples);

    using Command = void (StripView::*)();
    struct Zoom {
        QAction*& action;
        const char* name;
        const char* text;
        Command command;
        QList<QKeySequence> keys;
    };
    const Zoom zooms[] = {
        {actZoomIn, "actZoomIn", QT_TR_NOOP("Zoom in\tCtrl++"), &StripView::ZoomInAroundCursor,
         {QKeySequence(Qt::ControlModifier | Qt::Key_Plus), QKeySequence(Qt::ControlModifier | Qt::Key_Equal)}},
        {actZoomOut, "actZoomOut", QT_TR_NOOP("Zoom out\tCtrl+-"), &StripView::ZoomOutAroundCursor,
         {QKeySequence(Qt::ControlModifier | Qt::Key_Minus)}},
        {actZoomToFit, "actZoomToFit", QT_TR_NOOP("Zoom to fit the file"), &StripView::ZoomToFit, {}},
        {actNormalZoom, "actNormalZoom", QT_TR_NOOP("Normal zoom\tCtrl+0"), &StripView::NormalZoom,
         {QKeySequence(Qt::ControlModifier | Qt::Key_0)}},
    };
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    imgWave->addAction(separator);
    for (const Zoom& zoom : zooms) {
        zoom.action = new QAction(tr(zoom.text), this);
        zoom.action->setObjectName(zoom.name);
        const Command command = zoom.command;
        const auto run = [this, command] { RunHandler([&] { (imgWave->*command)(); }); };
        connect(zoom.action, &QAction::triggered, this, run);
        imgWave->addAction(zoom.action);
        // The keys act over the whole window, as the window's other keys do.
        for (const QKeySequence& key : zoom.keys) {
            auto* shortcut = new QShortcut(key, this);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, run);
        }
    }
}

void TMainForm::ResetZoom(const QString& path)
{
    imgWave->SetSong(SongLength(), MediaPlayer1->SampleRate());
    if (spanLoader_)
        spanLoader_->SetFile(PathToStdString(path));
}
