#pragma once
// Scrolling the strip's view at every zoom with the scroll bar under it. At the default
// scale the view is the scroll area's widget, as wide as the strip, and the area's own
// scroll bar (whose value is the first column shown) scrolls it, as always. At any other
// zoom the view is taken out of the area and placed in its viewport as wide as the
// viewport, and a scroll bar of its own takes the place of the area's under it; its range
// is the zoom's scroll range, scaled down to what an int counts (StripZoom). Back at the
// default scale the view is the area's widget again, as wide as before, scrolled to the
// first column the zoom left it at.
//
// The area's own scroll bar stays the default scale's: what moves it while the view is
// zoomed changes nothing there.
#include <QObject>
#include <QScrollBar>

class QScrollArea;
class StripView;

class ZoomScrolling : public QObject {
    Q_OBJECT
public:
    // Neither is owned; both must outlive this object.
    ZoomScrolling(QScrollArea& area, StripView& view, QObject* parent = nullptr);

    // The scroll bar of a zoomed view (hidden at the default scale).
    QScrollBar& ZoomBar() { return *bar_; }

private:
    // The view's zoom or place has changed.
    void Follow();
    void TakeViewOut();
    void PutViewBack();

    QScrollArea& area_;
    StripView& view_;
    QScrollBar* bar_;   // a child of the area's viewport
    bool zoomed_ = false;
    bool moving_ = false;   // the bar itself is moving the view
    Qt::ScrollBarPolicy areaPolicy_ = Qt::ScrollBarAsNeeded;
};
