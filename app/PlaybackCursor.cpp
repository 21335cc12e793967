#include "app/PlaybackCursor.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "strip/StripView.h"
#include "strip/WaveRender.h"

namespace {

// Where the display's rate cannot be asked: the rate of most screens.
constexpr double kUsualFramesPerSecond = 60;
// While nothing plays, it only looks this often whether playback has started, so that an
// idle zoomed window does not wake at the display's rate.
constexpr int kIdleIntervalMs = 100;

int FrameIntervalOf(const QWidget& widget)
{
    const QScreen* screen = widget.screen();
    const double rate = screen && screen->refreshRate() >= 1 ? screen->refreshRate() : kUsualFramesPerSecond;
    return std::max(1, int(std::lround(1000.0 / rate)));
}

}  // namespace

PlaybackCursor::PlaybackCursor(Parts parts, QObject* parent) : QObject(parent), parts_(std::move(parts))
{
    frames_.setTimerType(Qt::PreciseTimer);
    frames_.setInterval(kIdleIntervalMs);
    connect(&frames_, &QTimer::timeout, this, &PlaybackCursor::Frame);
    connect(parts_.view, &StripView::ViewChanged, this, &PlaybackCursor::ViewChanged);
}

void PlaybackCursor::ViewChanged()
{
    if (parts_.view->IsDefaultScale()) {
        frames_.stop();
        return;
    }
    if (!frames_.isActive())
        frames_.start(kIdleIntervalMs);
}

void PlaybackCursor::Frame()
{
    TWaveRender* strip = parts_.strip();
    if (!strip || parts_.view->IsDefaultScale())
        return;
    const std::optional<MediaTime> played = parts_.played();
    const int interval = played ? FrameIntervalOf(*parts_.view) : kIdleIntervalMs;
    if (frames_.interval() != interval)
        frames_.setInterval(interval);
    if (!played || strip->CursorExact() == played)
        return;
    parts_.view->MoveCursorByPlayback([&] { strip->SetCursorTime(*played); });
}
