#include "strip/StripView.h"

#include <QAbstractScrollArea>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

#include "base/SampleSpan.h"
#include "strip/WaveRender.h"
#include "strip/ZoomedStrip.h"

namespace {

constexpr std::int64_t kColumnMilliseconds = MediaTime::kPerSecond / TWaveRender::ColumnsPerSecond;
// A wheel's notch, in its eighths of a degree.
constexpr int kWheelNotch = 120;
// A notch of the wheel scrolls a zoomed view by this share of its width.
constexpr int kWheelScrollShare = 8;
// Pixels left of the cursor when a zoomed view catches up with it, as many as the
// default scale leaves (two seconds of columns).
constexpr int kFollowMargin = 2 * TWaveRender::ColumnsPerSecond;
// Samples are asked for a quarter of the view's width beyond each of its edges, so that
// a short scroll finds them already there.
constexpr int kSampleMarginShare = 4;

int ToInt(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

StripView::StripView(QWidget* parent) : TImage(parent)
{
    // Every pixel it shows is drawn by the strip; nothing beneath needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

StripView::~StripView()
{
    if (strip_)
        strip_->OnChange = nullptr;
}

void StripView::SetStrip(TWaveRender* strip)
{
    if (strip_)
        strip_->OnChange = nullptr;
    strip_ = strip;
    if (strip_) {
        strip_->OnChange = [this] { StripChanged(); };
        lastCursor_ = ZoomedStrip::CursorDrawTime(*strip_);
        lastBegin_ = ZoomedStrip::BeginDrawTime(*strip_);
        lastEnd_ = ZoomedStrip::EndDrawTime(*strip_);
    }
    update();
}

void StripView::SetSong(MediaTime length, int sampleRate)
{
    const bool wasZoomed = !IsDefaultScale();
    zoom_ = StripZoom{};
    zoom_.SetSong(length, sampleRate);
    zoom_.SetViewWidth(ViewportWidth());
    samples_.reset();
    defaultFirstColumn_ = 0;
    if (wasZoomed)
        Changed();
}

QRect StripView::VisibleRect() const
{
    if (!parentWidget())
        return rect();
    return rect() & QRect(mapFromParent(QPoint(0, 0)), parentWidget()->size());
}

int StripView::ViewportWidth() const
{
    return std::max(1, parentWidget() ? parentWidget()->width() : width());
}

MediaTime StripView::TimeAt(int x) const
{
    if (IsDefaultScale())
        return MediaTime{std::int64_t(x) * kColumnMilliseconds};
    return zoom_.TimeAt(x);
}

int StripView::XOf(MediaTime time) const
{
    if (IsDefaultScale()) {
        const std::int64_t ms = time.milliseconds;
        return ToInt(ms / kColumnMilliseconds - (ms % kColumnMilliseconds < 0 ? 1 : 0));
    }
    return ToInt(zoom_.XOf(time));
}

void StripView::ScrollBy(int pixels)
{
    if (IsDefaultScale()) {
        // The scroll area moves the control; its scroll bar holds the first column shown.
        auto* area = parentWidget() ? qobject_cast<QAbstractScrollArea*>(parentWidget()->parentWidget()) : nullptr;
        if (area) {
            QScrollBar& bar = *area->horizontalScrollBar();
            bar.setValue(ToInt(std::int64_t(bar.value()) + pixels));
        }
        return;
    }
    zoom_.ScrollBy(pixels);
    Changed();
}

void StripView::ApplyZoom(int steps, int anchorX)
{
    if (!strip_ || zoom_.Length().milliseconds <= 0)
        return;
    if (IsDefaultScale()) {
        // The zoom starts from the place the scroll area shows.
        zoom_.SetViewWidth(ViewportWidth());
        zoom_.SetFirstPixel(VisibleRect().left());
    }
    zoom_.ZoomBy(steps, anchorX);
}

void StripView::ZoomAt(int steps, int anchorX)
{
    if (steps == 0)
        return;
    const bool wasDefault = IsDefaultScale();
    ApplyZoom(steps, anchorX);
    if (wasDefault && IsDefaultScale())
        return;
    if (IsDefaultScale())
        defaultFirstColumn_ = ToInt(zoom_.FirstPixel());
    Changed();
}

void StripView::ZoomToScale(PixelScale scale, int anchorX)
{
    const bool wasDefault = IsDefaultScale();
    ApplyZoom(0, anchorX);
    zoom_.ZoomTo(scale, anchorX);
    if (wasDefault && IsDefaultScale())
        return;
    if (IsDefaultScale())
        defaultFirstColumn_ = ToInt(zoom_.FirstPixel());
    Changed();
}

MediaTime StripView::WorkTime() const
{
    if (!strip_)
        return {};
    switch (work_) {
    case Work::Begin:
        return ZoomedStrip::BeginDrawTime(*strip_);
    case Work::End:
        return ZoomedStrip::EndDrawTime(*strip_);
    case Work::Cursor:
        break;
    }
    return ZoomedStrip::CursorDrawTime(*strip_);
}

void StripView::MoveCursorByPlayback(const std::function<void()>& move)
{
    const Work before = work_;
    playbackMove_ = true;
    move();
    playbackMove_ = false;
    work_ = before;
}

void StripView::ZoomAroundCursor(int steps)
{
    if (!strip_ || zoom_.Length().milliseconds <= 0)
        return;
    const MediaTime cursor = WorkTime();
    int anchor = XOf(cursor) - (IsDefaultScale() ? VisibleRect().left() : 0);
    const int width = ViewportWidth();
    if (anchor < 0 || anchor >= width) {
        // Out of sight: the cursor comes to the middle of the view first.
        anchor = width / 2;
        ApplyZoom(0, 0);
        zoom_.ShowTimeAt(cursor, anchor);
        anchor = ToInt(zoom_.XOf(cursor));
    }
    const bool wasDefault = IsDefaultScale();
    if (steps != 0)
        ApplyZoom(steps, anchor);
    else
        zoom_.ZoomTo(StripZoom::kDefaultScale, anchor);
    if (IsDefaultScale())
        defaultFirstColumn_ = ToInt(zoom_.FirstPixel());
    if (wasDefault && IsDefaultScale()) {
        // Still at the default scale: only the place may have changed, which the scroll
        // area holds.
        ScrollBy(defaultFirstColumn_ - VisibleRect().left());
        return;
    }
    Changed();
}

void StripView::NormalZoom()
{
    if (IsDefaultScale())
        return;
    ZoomAroundCursor(0);
}

void StripView::ZoomToFit()
{
    if (!strip_ || zoom_.Length().milliseconds <= 0)
        return;
    const bool wasDefault = IsDefaultScale();
    ApplyZoom(0, 0);
    zoom_.ZoomToFit();
    if (IsDefaultScale()) {
        defaultFirstColumn_ = 0;
        if (wasDefault) {
            ScrollBy(-VisibleRect().left());
            return;
        }
    }
    Changed();
}

void StripView::SetScrollBarValue(int value)
{
    if (IsDefaultScale())
        return;
    zoom_.SetScrollBarValue(value);
    Changed();
}

void StripView::SetSamples(std::shared_ptr<const SampleSpan> samples)
{
    samples_ = std::move(samples);
    if (!IsDefaultScale())
        update();
}

void StripView::Changed()
{
    if (!IsDefaultScale() && ZoomedStrip::WantsSamples(zoom_)) {
        const int width = zoom_.ViewWidth();
        const std::int64_t first = zoom_.FirstSampleOfPixel(zoom_.FirstPixel()) - 1;
        const std::int64_t end = zoom_.FirstSampleOfPixel(zoom_.FirstPixel() + width) + 1;
        const bool held = samples_ && samples_->Holds(std::max<std::int64_t>(first, 0)) &&
                          samples_->Holds(std::min(end, zoom_.Length().ToSample(zoom_.SampleRate())) - 1);
        if (!held) {
            const int margin = width / kSampleMarginShare;
            const MediaTime from{std::max<std::int64_t>(0, zoom_.TimeAt(-margin).milliseconds)};
            const MediaTime to = std::min(zoom_.Length(), zoom_.TimeAt(width + margin) + MediaTime{1});
            emit SamplesWanted(from, to);
        }
    }
    update();
    emit ViewChanged();
}

bool StripView::Seen(MediaTime time) const
{
    const QRect visible = VisibleRect();
    const std::int64_t x = IsDefaultScale() ? XOf(time) : zoom_.XOf(time);
    if (IsDefaultScale())
        return x >= visible.left() && x <= visible.right();
    return x >= 0 && x < zoom_.ViewWidth();
}

void StripView::KeepTimeInView(MediaTime time)
{
    if (!strip_ || Seen(time))
        return;
    if (IsDefaultScale()) {
        ScrollBy(XOf(time) - kFollowMargin - VisibleRect().left());
        return;
    }
    zoom_.ShowTimeAt(time, kFollowMargin);
    Changed();
}

void StripView::StripChanged()
{
    update();
    if (!strip_)
        return;
    const MediaTime cursor = ZoomedStrip::CursorDrawTime(*strip_);
    const MediaTime begin = ZoomedStrip::BeginDrawTime(*strip_);
    const MediaTime end = ZoomedStrip::EndDrawTime(*strip_);
    const MediaTime cursorBefore = lastCursor_;
    const bool beginMoved = begin != lastBegin_, endMoved = end != lastEnd_;
    lastCursor_ = cursor;
    lastBegin_ = begin;
    lastEnd_ = end;
    if (zoom_.Length().milliseconds <= 0)
        return;   // no song: nothing to follow
    if (beginMoved || endMoved) {
        const bool beginLast = beginMoved && (!endMoved || strip_->LastMoved() == TWaveRender::Marker::Begin);
        work_ = beginLast ? Work::Begin : Work::End;
        // Both in sight where the selection fits the view, else the marker moved last.
        if (Seen(begin) && Seen(end))
            return;
        const std::int64_t width = IsDefaultScale() ? VisibleRect().width() : zoom_.ViewWidth();
        const std::int64_t span = IsDefaultScale() ? std::int64_t(XOf(end)) - XOf(begin) : zoom_.XOf(end) - zoom_.XOf(begin);
        if (beginMoved && endMoved && span >= 0 && span < width - 2 * kFollowMargin) {
            if (!Seen(begin))
                KeepTimeInView(begin);
            else if (IsDefaultScale())
                ScrollBy(XOf(end) + kFollowMargin - VisibleRect().right());
            else {
                zoom_.ShowTimeAt(end, int(width - 1 - kFollowMargin));
                Changed();
            }
            return;
        }
        // Both moved at once (undo, redo): where the selection starts.
        KeepTimeInView(beginLast || (beginMoved && endMoved) ? begin : end);
        return;
    }
    if (cursor == cursorBefore)
        return;
    if (!playbackMove_)
        work_ = Work::Cursor;
    if (IsDefaultScale())
        return;   // the commands that move the cursor at the default scale scroll as described
    // A cursor that moves out of sight (playing, or moved by a key) takes the view along:
    // a view on, where playback has just passed the right edge, so that it pages as a
    // book does; else to the cursor.
    if (Seen(cursorBefore) && !Seen(cursor)) {
        const std::int64_t x = zoom_.XOf(cursor), width = zoom_.ViewWidth();
        if (x >= width && x < 2 * width)
            zoom_.ScrollBy(width);
        else
            zoom_.ShowTimeAt(cursor, kFollowMargin);
        Changed();
    }
}

void StripView::SizeBuffer(int firstColumn, int count)
{
    // The buffer holds the screen's device pixels; the canvas draws the strip's pixels
    // onto them (at a device pixel ratio of 1, one to one).
    const double ratio = devicePixelRatioF();
    canvas_.SetDeviceScale(ratio);
    const int width = int(canvas_.ToDevice(std::int64_t(firstColumn) + count) - canvas_.ToDevice(firstColumn));
    const int height = int(canvas_.ToDevice(strip_->StripHeight()));
    if (buffer_.width() != width || buffer_.height() != height || buffer_.devicePixelRatio() != ratio) {
        buffer_ = QImage(width, height, QImage::Format_RGB32);
        buffer_.setDevicePixelRatio(ratio);
        canvas_.SetBitmap(&buffer_);
    }
}

void StripView::Render(int firstColumn, int count)
{
    SizeBuffer(firstColumn, count);
    // The strip paints every row of its own columns; columns beyond its ends (a control
    // wider than its strip) show the background.
    if (firstColumn < 0 || int64_t(firstColumn) + count > strip_->StripWidth())
        buffer_.fill(ToPixel(TWaveRender::BackColor));
    strip_->PaintColumns(canvas_, firstColumn, count);
}

void StripView::RenderZoomed()
{
    SizeBuffer(0, zoom_.ViewWidth());
    ZoomedStrip::Paint(canvas_, *strip_, zoom_, samples_.get());
}

QImage StripView::VisibleImage()
{
    const QRect visible = VisibleRect();
    if (!strip_ || visible.isEmpty())
        return {};
    if (!IsDefaultScale()) {
        RenderZoomed();
        // The visible part's device pixels.
        const QRect device(QPoint(int(canvas_.ToDevice(visible.left())), int(canvas_.ToDevice(visible.top()))),
                           QPoint(int(canvas_.ToDevice(visible.right() + 1)) - 1, int(canvas_.ToDevice(visible.bottom() + 1)) - 1));
        QImage part = buffer_.copy(device);
        part.setDevicePixelRatio(buffer_.devicePixelRatio());
        return part;
    }
    Render(visible.left(), visible.width());
    return buffer_.copy();
}

void StripView::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect() & VisibleRect();
    if (area.isEmpty())
        return;
    QPainter painter(this);
    if (!strip_) {
        painter.fillRect(area, ToQColor(TWaveRender::BackColor));
        return;
    }
    if (!IsDefaultScale()) {
        RenderZoomed();
        painter.drawImage(0, 0, buffer_);
        return;
    }
    Render(area.left(), area.width());
    painter.drawImage(area.left(), 0, buffer_);
}

void StripView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    if (event->modifiers() & Qt::ControlModifier) {
        // Small turns (a touchpad's) add up to whole steps.
        wheelAngle_ += delta;
        const int steps = wheelAngle_ / kWheelNotch;
        wheelAngle_ %= kWheelNotch;
        const int anchor = int(parentWidget() ? mapToParent(event->position()).x() : event->position().x());
        ZoomAt(steps, anchor);
        event->accept();
        return;
    }
    if (IsDefaultScale()) {
        // The scroll area scrolls as it always has.
        event->ignore();
        return;
    }
    ScrollBy(int(std::int64_t(-delta) * zoom_.ViewWidth() / kWheelScrollShare / kWheelNotch));
    event->accept();
}

void StripView::moveEvent(QMoveEvent* event)
{
    TImage::moveEvent(event);
    if (IsDefaultScale())
        emit ViewChanged();
}

void StripView::resizeEvent(QResizeEvent* event)
{
    TImage::resizeEvent(event);
    if (IsDefaultScale()) {
        defaultWidth_ = width();
        return;
    }
    zoom_.SetViewWidth(width());
    update();
}
