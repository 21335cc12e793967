#pragma once
// The strip's view. At the default scale (five columns a second, one pixel a column) it
// is a control as wide as the strip, meant to sit in a scroll area, that draws in its
// paint event only the columns its viewport shows, from the strip's model. It keeps no
// picture of the whole strip, so a strip of many hours costs no more memory or drawing
// than a short one, and a change of a marker or the cursor only schedules a redraw of
// what is seen. Its mouse events are those of the image control, with x in strip columns.
//
// At any other zoom (strip/StripZoom) a widget as wide as the strip could not be made (a
// 10-hour song at sample scale is billions of pixels), so the view is as wide as the
// viewport and keeps the place it shows itself; strip/ZoomScrolling takes it out of the
// scroll area and gives it a scroll bar of its own. It then draws the strip through
// strip/ZoomedStrip, from decoded samples where a pixel covers less than a column: it
// asks for them (SamplesWanted) and is handed them (SetSamples).
//
// Ctrl + wheel zooms around the pointer; the wheel alone scrolls a zoomed view (at the
// default scale it is left to the scroll area, as before).
//
// The view follows the work at every scale: a marker moved out of sight (by a key, a
// typed time, a suggestion, undo or redo) is brought into view, and so is the cursor
// that a key or playback moves. The zoom keys zoom around what was worked on last: the
// marker moved last, or the cursor when it was moved since by a click or a key (playback
// moving it does not count).
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>

#include "base/MediaTime.h"
#include "platform/Canvas.h"
#include "platform/ImageControl.h"
#include "strip/StripZoom.h"

class SampleSpan;
class TWaveRender;

class StripView : public TImage {
    Q_OBJECT
public:
    explicit StripView(QWidget* parent = nullptr);
    ~StripView() override;

    // The strip shown; not owned, null for none. The view redraws on each of its changes,
    // so a strip set here must be set back to null before it is destroyed.
    void SetStrip(TWaveRender* strip);
    TWaveRender* Strip() const { return strip_; }

    // The song shown: its length and sample rate. Returns to the default scale and forgets
    // any samples held.
    void SetSong(MediaTime length, int sampleRate);

    // The part of the control that its parent (the scroll area's viewport) shows; the
    // whole control when it has no parent.
    QRect VisibleRect() const;
    // The visible columns as they are drawn on screen, in the screen's device pixels, with
    // its device pixel ratio (no strip: an empty image).
    QImage VisibleImage();

    // The time at the view's x (in this control's own coordinates), at any zoom: at the
    // default scale the start of column x, x * 200 ms.
    MediaTime TimeAt(int x) const;
    // The control's x of the pixel that holds a time (held within the int range).
    int XOf(MediaTime time) const;
    bool IsDefaultScale() const { return zoom_.IsDefault(); }
    // Scrolls the view by some pixels (> 0 to later times), as far as the song's ends allow.
    void ScrollBy(int pixels);
    const StripZoom& Zoom() const { return zoom_; }

    // Zooming. Steps are factors of two (> 0 in, < 0 out), around the viewport's pixel
    // anchorX (the time there stays there); a step passing the default scale stops on it.
    void ZoomAt(int steps, int anchorX);
    // To a scale (held within the zoom's limits) around the viewport's pixel anchorX.
    void ZoomToScale(PixelScale scale, int anchorX);
    // By one step around what was worked on last (the marker moved last or the cursor):
    // where it is seen, it stays where it is; else it comes to the middle of the view.
    void ZoomInAroundCursor() { ZoomAroundCursor(1); }
    void ZoomOutAroundCursor() { ZoomAroundCursor(-1); }
    // Back to the default scale, around what was worked on last.
    void NormalZoom();
    // The time of what was worked on last: the marker moved last, or the cursor.
    MediaTime WorkTime() const;
    // Moves the cursor as playback does (move sets it on the strip): the view follows
    // it, but it does not become what the zoom keys zoom around.
    void MoveCursorByPlayback(const std::function<void()>& move);
    // Brings a time into view when it is out of sight, a little right of the left edge.
    void KeepTimeInView(MediaTime time);
    // The whole song in the view.
    void ZoomToFit();

    // A zoomed view's scroll bar (see StripZoom's scroll bar mapping).
    void SetScrollBarValue(int value);
    // The first column the default scale is to show once the view is back in its scroll
    // area: the column at the left edge of the last zoomed view.
    int DefaultFirstColumn() const { return defaultFirstColumn_; }
    // The width the control had at the default scale (the strip's), to take again there.
    int DefaultWidth() const { return defaultWidth_; }

    // The samples a fine view draws; null for none. Kept until others are handed in.
    void SetSamples(std::shared_ptr<const SampleSpan> samples);
    const SampleSpan* Samples() const { return samples_.get(); }

signals:
    // The zoom or the place shown has changed (at the default scale: the scroll area
    // has moved the control).
    void ViewChanged();
    // A fine view wants the song's samples from..to (it shows the middle of them).
    void SamplesWanted(MediaTime from, MediaTime to);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Sizes the buffer to a stretch of columns (and the strip's rows) in the screen's
    // device pixels, and sets the canvas's device scale to match.
    void SizeBuffer(int firstColumn, int count);
    // Draws the columns of the given stretch into the buffer, which it sizes to them.
    void Render(int firstColumn, int count);
    // Draws the zoomed view into the buffer.
    void RenderZoomed();
    void ZoomAroundCursor(int steps);
    // Sets the zoom's scale by steps around the viewport's anchorX, coming from the
    // default scale's place where the view was there.
    void ApplyZoom(int steps, int anchorX);
    // The viewport's width: what a zoomed view is as wide as.
    int ViewportWidth() const;
    // After a change of the zoom or the place: asks for samples if a fine view lacks them,
    // redraws, and tells.
    void Changed();
    // The strip has changed: the view follows a marker or the cursor that moved out of sight.
    void StripChanged();
    // Whether a time lies within the part of the view that is seen.
    bool Seen(MediaTime time) const;

    TWaveRender* strip_ = nullptr;
    StripZoom zoom_;
    std::shared_ptr<const SampleSpan> samples_;
    int defaultFirstColumn_ = 0;
    int defaultWidth_ = 0;
    int wheelAngle_ = 0;   // wheel turns not yet a whole zoom step
    MediaTime lastCursor_{};
    MediaTime lastBegin_{};
    MediaTime lastEnd_{};
    // What the zoom keys zoom around.
    enum class Work { Cursor, Begin, End };
    Work work_ = Work::Cursor;
    bool playbackMove_ = false;
    // The drawing of the last stretch shown, and a canvas over it that keeps the ruler's
    // rendered numbers from one redraw to the next.
    QImage buffer_;
    TCanvas canvas_;
};
