#pragma once
// Dragging the begin and end markers on the strip: a marker's triangle, or the selection
// band's edge at it, can be taken with the left button and moved; the pointer shows where
// a drag can start. While dragged, the marker settles on a clear attack within a few
// pixels, then on the quietest whole millisecond at the nearest zero crossing, so that
// the cut does not click; with Shift held it goes exactly where the pointer is. It stays
// within the song, and the begin never passes the end (nor the end the begin). Dragging
// past the view's edge scrolls the view. A press that does not move is left to the
// strip's own click, which moves the play cursor as it always did.
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <optional>

#include "base/MediaTime.h"
#include "strip/WaveRender.h"

class QWidget;

class MarkerDrag : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget* view;                                  // the strip's view; its events are watched
        std::function<TWaveRender*()> strip;            // null while the window closes
        std::function<MediaTime()> songLength;          // 0 while no song is open
        std::function<MediaTime(int x)> timeAt;         // the time at a view x
        std::function<int(MediaTime)> xOf;              // the view x of a time
        std::function<MediaTime()> timePerPixel;        // how much time a pixel shows now
        std::function<QRect()> visibleRect;             // the part of the view that is seen
        std::function<void(int pixels)> scrollBy;       // scrolls the view (negative: left)
        // Where a marker dragged to a time settles (attack, zero crossing); near is how
        // close an attack must be.
        std::function<MediaTime(MediaTime wanted, MediaTime near)> settle;
    };

    explicit MarkerDrag(Parts parts);

    // The marker whose handle lies at a point of the view, if any.
    std::optional<TWaveRender::Marker> HandleAt(QPoint point) const;
    bool Dragging() const { return dragging_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Press(QPoint point, Qt::MouseButton button);
    bool Move(QPoint point, Qt::KeyboardModifiers modifiers);
    bool Release();
    // Places the dragged marker for the pointer at view x.
    void DragTo(int x, Qt::KeyboardModifiers modifiers);
    // While the pointer is held beyond the view's edge, the view keeps scrolling.
    void ScrollStep();

    Parts parts_;
    std::optional<TWaveRender::Marker> armed_;   // pressed on a handle
    QPoint pressedAt_;
    bool dragging_ = false;
    QPoint lastPoint_;
    Qt::KeyboardModifiers lastModifiers_;
    QTimer edgeScroll_;
};
