#include "strip/ZoomScrolling.h"

#include <QScrollArea>
#include <QSignalBlocker>
#include <algorithm>

#include "strip/StripView.h"

namespace {

// A step of the bar's arrows: a tenth of a page.
constexpr int kStepsAPage = 10;

}  // namespace

ZoomScrolling::ZoomScrolling(QScrollArea& area, StripView& view, QObject* parent)
    : QObject(parent), area_(area), view_(view), bar_(new QScrollBar(Qt::Horizontal, area.viewport()))
{
    bar_->setObjectName("ZoomScrollBar");
    // The window's keys act everywhere; the bar takes no focus from them.
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->hide();
    connect(&view_, &StripView::ViewChanged, this, &ZoomScrolling::Follow);
    connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
        moving_ = true;
        view_.SetScrollBarValue(value);
        moving_ = false;
    });
}

void ZoomScrolling::Follow()
{
    if (view_.IsDefaultScale()) {
        if (zoomed_)
            PutViewBack();
        return;
    }
    if (!zoomed_)
        TakeViewOut();
    const StripZoom& zoom = view_.Zoom();
    const QSignalBlocker blocker(bar_);
    bar_->setRange(0, zoom.ScrollBarMaximum());
    bar_->setPageStep(zoom.ScrollBarPageStep());
    bar_->setSingleStep(std::max(1, zoom.ScrollBarPageStep() / kStepsAPage));
    if (!moving_)
        bar_->setValue(zoom.ScrollBarValue());
}

void ZoomScrolling::TakeViewOut()
{
    zoomed_ = true;
    // The bar of the area gives its room to the viewport, where the view's own bar goes.
    const int barHeight = area_.horizontalScrollBar()->sizeHint().height();
    area_.takeWidget();
    view_.setParent(area_.viewport());
    areaPolicy_ = area_.horizontalScrollBarPolicy();
    area_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget& viewport = *area_.viewport();
    view_.setGeometry(0, 0, viewport.width(), view_.height());
    view_.show();
    bar_->setGeometry(0, viewport.height() - barHeight, viewport.width(), barHeight);
    bar_->show();
    bar_->raise();
}

void ZoomScrolling::PutViewBack()
{
    zoomed_ = false;
    bar_->hide();
    area_.setHorizontalScrollBarPolicy(areaPolicy_);
    view_.resize(view_.DefaultWidth(), view_.height());
    area_.setWidget(&view_);
    area_.horizontalScrollBar()->setValue(view_.DefaultFirstColumn());
}
