#include "app/MarkerDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace {

// How near a handle the pointer may be, in pixels, and the handles' shapes as the strip
// draws them: a triangle eight pixels wide and high at the bottom, the band's edge above.
constexpr int kEdgeReach = 3;
constexpr int kTriangle = 8;
constexpr int kBandTop = 16;
// An attack this many pixels away still draws a dragged marker to it.
constexpr int kAttackReachPixels = 4;
// A settled marker lies at most this many pixels from the pointer.
constexpr int kSettleReachPixels = 3;
constexpr int kEdgeScrollMs = 30;

}  // namespace

MarkerDrag::MarkerDrag(Parts parts) : QObject(parts.view), parts_(std::move(parts))
{
    parts_.view->installEventFilter(this);
    parts_.view->setMouseTracking(true);
    edgeScroll_.setInterval(kEdgeScrollMs);
    connect(&edgeScroll_, &QTimer::timeout, this, &MarkerDrag::ScrollStep);
}

std::optional<TWaveRender::Marker> MarkerDrag::HandleAt(QPoint point) const
{
    const TWaveRender* strip = parts_.strip();
    if (!strip || parts_.songLength() <= MediaTime{})
        return std::nullopt;
    const int height = parts_.view->height();
    const int beginX = parts_.xOf(strip->BeginTime());
    const int endX = parts_.xOf(strip->EndTime());
    const int x = point.x(), y = point.y();
    const bool inTriangles = y >= height - kTriangle;
    const bool inBand = y >= kBandTop && y < height - kTriangle;
    const auto near = [&](int markerX, int triangleFrom, int triangleTo) {
        if (inTriangles && x >= triangleFrom - 1 && x <= triangleTo + 1)
            return true;
        return inBand && std::abs(x - markerX) <= kEdgeReach;
    };
    const bool onBegin = near(beginX, beginX - kTriangle, beginX);
    const bool onEnd = near(endX, endX, endX + kTriangle);
    if (onBegin && onEnd)   // markers together: the side of the pointer decides
        return x < beginX ? TWaveRender::Marker::Begin : TWaveRender::Marker::End;
    if (onBegin)
        return TWaveRender::Marker::Begin;
    if (onEnd)
        return TWaveRender::Marker::End;
    return std::nullopt;
}

bool MarkerDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parts_.view)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        return Press(mouse->position().toPoint(), mouse->button());
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        return Move(mouse->position().toPoint(), mouse->modifiers());
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            return Release();
        return false;
    default:
        return false;
    }
}

bool MarkerDrag::Press(QPoint point, Qt::MouseButton button)
{
    armed_.reset();
    dragging_ = false;
    if (button == Qt::LeftButton)
        armed_ = HandleAt(point);
    pressedAt_ = point;
    // The press goes on to the strip as always: alone, it moves nothing.
    return false;
}

bool MarkerDrag::Move(QPoint point, Qt::KeyboardModifiers modifiers)
{
    if (!armed_) {
        if (HandleAt(point))
            parts_.view->setCursor(Qt::SizeHorCursor);
        else
            parts_.view->unsetCursor();
        return false;
    }
    if (!dragging_ && (point - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return true;
    dragging_ = true;
    lastPoint_ = point;
    lastModifiers_ = modifiers;
    DragTo(point.x(), modifiers);
    const QRect seen = parts_.visibleRect();
    const bool beyondEdge = point.x() < seen.left() || point.x() > seen.right();
    if (beyondEdge && !edgeScroll_.isActive())
        edgeScroll_.start();
    else if (!beyondEdge)
        edgeScroll_.stop();
    return true;
}

bool MarkerDrag::Release()
{
    const bool wasDragging = dragging_;
    armed_.reset();
    dragging_ = false;
    edgeScroll_.stop();
    // A drag is no click: the strip's release (which moves the cursor) is kept from it.
    return wasDragging;
}

void MarkerDrag::DragTo(int x, Qt::KeyboardModifiers modifiers)
{
    TWaveRender* strip = parts_.strip();
    const MediaTime song = parts_.songLength();
    if (!strip || song <= MediaTime{} || !armed_)
        return;
    // A pointer beyond the view's edge holds the marker at the edge: it stays in sight,
    // and a release there leaves it at the edge's time.
    const QRect seen = parts_.visibleRect();
    x = std::clamp(x, seen.left(), seen.right());
    MediaTime wanted = std::clamp(parts_.timeAt(x), MediaTime{}, song);
    // Where a sample takes several pixels, the one nearest an edge pixel may be drawn
    // just beyond it: the one before (or after) it is taken instead.
    for (int inward = x; parts_.xOf(wanted) > seen.right() && inward > seen.left();)
        wanted = std::clamp(parts_.timeAt(--inward), MediaTime{}, song);
    for (int inward = x; parts_.xOf(wanted) < seen.left() && inward < seen.right();)
        wanted = std::clamp(parts_.timeAt(++inward), MediaTime{}, song);
    if (!(modifiers & Qt::ShiftModifier)) {
        // Settled only as far as the eye does not notice: a zero crossing or an attack a
        // few pixels away; at a zoom where that lies farther, the marker stays under the pointer.
        const MediaTime settled = std::clamp(
            parts_.settle(wanted, MediaTime{parts_.timePerPixel().milliseconds * kAttackReachPixels}), MediaTime{}, song);
        const int settledX = parts_.xOf(settled);
        if (std::abs(settledX - x) <= kSettleReachPixels && settledX >= seen.left() && settledX <= seen.right())
            wanted = settled;
    }
    if (*armed_ == TWaveRender::Marker::Begin)
        strip->SetBeginTime(std::min(wanted, strip->EndTime()));
    else
        strip->SetEndTime(std::max(wanted, strip->BeginTime()));
}

void MarkerDrag::ScrollStep()
{
    if (!dragging_) {
        edgeScroll_.stop();
        return;
    }
    const QRect seen = parts_.visibleRect();
    const int beyond = lastPoint_.x() < seen.left() ? lastPoint_.x() - seen.left() : lastPoint_.x() - seen.right();
    if (beyond == 0)
        return;
    const QRect before = parts_.visibleRect();
    parts_.scrollBy(beyond);
    // The pointer has not moved on the screen: in the view it lies as far on as it scrolled.
    const QRect after = parts_.visibleRect();
    lastPoint_.rx() += after.left() - before.left();
    DragTo(lastPoint_.x(), lastModifiers_);
}
