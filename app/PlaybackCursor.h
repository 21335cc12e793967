#pragma once
// The play cursor while the strip is zoomed: once a frame of the display, it goes to the
// time the sound output has played, so that it moves smoothly at any zoom and the view
// pages on with it (strip/StripView follows a cursor that leaves it). At the default scale
// the one-second cursor timer keeps the cursor on its whole seconds, as described; this
// does nothing there. While nothing plays it looks only a few times a second.
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "base/MediaTime.h"

class StripView;
class TWaveRender;

class PlaybackCursor : public QObject {
    Q_OBJECT
public:
    struct Parts {
        StripView* view;
        std::function<TWaveRender*()> strip;              // null while the window closes
        std::function<std::optional<MediaTime>()> played;  // the time heard; none unless playing
    };

    // Runs while the view is zoomed; parent owns it.
    PlaybackCursor(Parts parts, QObject* parent);


private:
    // The view's zoom changed: follows playback only while it is zoomed.
    void ViewChanged();
    void Frame();

    Parts parts_;
    QTimer frames_;
};
