#include "strip/ZoomedStrip.h"

#include <QString>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/SampleSpan.h"
#include "strip/LevelWave.h"
#include "strip/StripLook.h"
#include "strip/StripZoom.h"
#include "strip/WaveRender.h"
#include "strip/ZoomRuler.h"

using namespace strip_look;

namespace {

// Down to a tenth of a column a pixel, the wave is drawn from the stored levels of the
// columns (a column's bar over the pixels it spans): a finer view shows seconds, not
// minutes, so its samples are decoded at once even near the end of a long file.
constexpr PixelScale kFinestLevelsScale{20, 1};
// Where a pixel holds fewer samples than this, the wave is the signed samples themselves, a
// line around the middle on a linear scale, as every sound editor draws single samples.
constexpr std::int64_t kSignedLineSamples = 8;
// The middle's line under a signed wave: a dark shade of the wave's green.
constexpr TColor kCentreLineColor = 0x004000;
// A single sample's dot, where a sample takes several pixels: this many pixels each side.
constexpr int kDotHalf = 1;

constexpr std::int64_t kColumnMilliseconds = MediaTime::kPerSecond / TWaveRender::ColumnsPerSecond;
constexpr double kFullScale = 32767.0;
const char* const kRulerStart = "(S)";

MediaTime ColumnStart(std::int32_t column)
{
    return MediaTime{std::int64_t(column) * kColumnMilliseconds};
}

// A view's x held where drawing can take it: far off either side stays off the bitmap.
int OnCanvas(std::int64_t x, int width)
{
    return int(std::clamp<std::int64_t>(x, -2 * kMarkerRows, std::int64_t(width) + 2 * kMarkerRows));
}

// The rows above the middle that a sample reaches (below it for a negative one), on
// the bars' scale.
std::int32_t SampleHeight(float sample, std::int32_t tallest)
{
    const auto peak = std::int32_t(std::lround(std::min(std::fabs(double(sample)), 1.0) * kFullScale));
    const std::int32_t height = BarHeightOfPeak(peak, tallest);
    return sample < 0 ? -height : height;
}

// The rows above the middle that a sample reaches on a linear scale, full scale at tallest
// (below the middle for a negative sample).
std::int32_t LinearHeight(float sample, std::int32_t tallest)
{
    return std::int32_t(std::lround(std::clamp(double(sample), -1.0, 1.0) * tallest));
}

// Whether a pixel of the zoom holds fewer samples than count.
bool FewerSamplesAPixel(const StripZoom& zoom, std::int64_t count)
{
    const PixelScale scale = zoom.Scale();
    return scale.num * std::int64_t(zoom.SampleRate()) < count * MediaTime::kPerSecond * scale.den;
}

// The tallest bar of the columns first .. end - 1 that have bars.
std::int32_t TallestOfColumns(const TWaveRender& strip, std::int64_t first, std::int64_t end)
{
    const std::vector<std::int32_t>& wave = strip.Wave();
    const std::int64_t last = std::min<std::int64_t>(std::min<std::int64_t>(strip.StripWidth(), std::int64_t(wave.size())), end);
    std::int32_t tallest = 0;
    for (std::int64_t c = std::max<std::int64_t>(first, 0); c < last; ++c)
        tallest = std::max(tallest, wave[std::size_t(c)]);
    return tallest;
}

}  // namespace

MediaTime ZoomedStrip::BeginDrawTime(const TWaveRender& strip)
{
    return strip.BeginExact() ? *strip.BeginExact() : ColumnStart(strip.BeginPos());
}

MediaTime ZoomedStrip::EndDrawTime(const TWaveRender& strip)
{
    return strip.EndExact() ? *strip.EndExact() : ColumnStart(strip.EndPos());
}

MediaTime ZoomedStrip::CursorDrawTime(const TWaveRender& strip)
{
    return strip.CursorExact() ? *strip.CursorExact() : ColumnStart(strip.CursorPos());
}

bool ZoomedStrip::WantsSamples(const StripZoom& zoom)
{
    return zoom.Scale() < kFinestLevelsScale;
}

std::int32_t ZoomedStrip::CentreRow(const TWaveRender& strip)
{
    return (strip.StripHeight() - kRulerAndMarkerRows) / 2 + kBandTopRow;
}

std::vector<ZoomedStrip::Extent> ZoomedStrip::WaveExtents(const TWaveRender& strip, const StripZoom& zoom,
                                                          const SampleSpan* samples)
{
    return WaveExtents(strip, zoom, samples, WantsSamples(zoom) && FewerSamplesAPixel(zoom, kSignedLineSamples), 1.0);
}

std::vector<ZoomedStrip::Extent> ZoomedStrip::WaveExtents(const TWaveRender& strip, const StripZoom& zoom,
                                                          const SampleSpan* samples, bool signedLine, double rowScale)
{
    const int width = zoom.ViewWidth();
    std::vector<Extent> extents(static_cast<std::size_t>(width));
    const std::int32_t tallest = std::int32_t(std::lround(strip.TallestBar() * rowScale));
    const bool fine = WantsSamples(zoom);
    for (int x = 0; x < width; ++x) {
        const std::int64_t pixel = zoom.FirstPixel() + x;
        if (fine && samples) {
            const std::int64_t from = zoom.FirstSampleOfPixel(pixel);
            const std::int64_t to = zoom.FirstSampleOfPixel(pixel + 1);
            // From the last sample of the pixel before (or the one this pixel lies in).
            const std::int64_t joined = std::max<std::int64_t>(from - 1, 0);
            if (samples->Holds(joined) && samples->Holds(std::max(to, from + 1) - 1)) {
                const auto [least, greatest] = samples->Extremes(joined, std::max(to, from));
                extents[std::size_t(x)] =
                    signedLine ? Extent{LinearHeight(greatest, tallest), LinearHeight(least, tallest) - 1}
                               : Extent{SampleHeight(greatest, tallest), SampleHeight(least, tallest) - 1};
                continue;
            }
        }
        // The columns the pixel covers (the one it lies in, where it is narrower).
        const std::int64_t firstColumn = zoom.TimeAt(x).milliseconds / kColumnMilliseconds;
        const std::int64_t endColumn =
            std::max(firstColumn + 1, (zoom.TimeAt(x + 1).milliseconds + kColumnMilliseconds - 1) / kColumnMilliseconds);
        const auto height = std::int32_t(std::lround(TallestOfColumns(strip, firstColumn, endColumn) * rowScale));
        extents[std::size_t(x)] = {height, -height};
    }
    return extents;
}

void ZoomedStrip::Paint(TCanvas& canvas, const TWaveRender& strip, const StripZoom& zoom, const SampleSpan* samples)
{
    const int width = zoom.ViewWidth();
    const int height = strip.StripHeight();
    const int markerTop = height - kMarkerRows;
    canvas.BeginUpdate();
    canvas.SetOriginColumn(0);
    canvas.SetPenMode(TPenMode::Copy);
    canvas.SetBrushColor(kBackColor);
    canvas.FillRect(0, 0, width, height);

    // Ruler: its line over the song, "(S)" at its start, the ticks and the numbers.
    const std::int64_t songStart = zoom.XOf(MediaTime{});
    const std::int64_t songEnd = zoom.XOf(zoom.Length());
    canvas.SetPenColor(kRulerColor);
    const int lineLeft = OnCanvas(songStart, width), lineRight = OnCanvas(songEnd, width);
    if (lineLeft < lineRight) {
        canvas.MoveTo(lineLeft, kRulerLineRow);
        canvas.LineTo(lineRight, kRulerLineRow);
    }
    canvas.SetFont(canvas.Font(), kRulerColor);
    const QFontMetrics metrics(canvas.Font());
    const auto widthOf = [&metrics](const std::string& text) {
        return metrics.horizontalAdvance(QString::fromStdString(text));
    };
    const int startWidth = widthOf(kRulerStart);
    if (songStart + startWidth > 0 && songStart < width)
        canvas.TextOut(int(songStart), 0, QLatin1String(kRulerStart));
    const ZoomRuler ruler(zoom, widthOf);
    for (const std::int64_t tick : ruler.Ticks()) {
        canvas.MoveTo(int(tick), kTickTopRow);
        canvas.LineTo(int(tick), kTickEndRow);
    }
    for (const ZoomRuler::Label& label : ruler.Labels(startWidth + ZoomRuler::kLabelGap))
        canvas.TextOut(int(label.x), 0, QLatin1String(label.text.data(), int(label.text.size())));

    // Selection band between the markers, when the begin marker lies before the end one.
    const int begin = OnCanvas(zoom.XOf(BeginDrawTime(strip)), width);
    const int end = OnCanvas(zoom.XOf(EndDrawTime(strip)), width);
    canvas.SetBrushColor(kSelColor);
    canvas.FillRect(begin, kBandTopRow, end, markerTop);

    // Marker triangles: the begin marker's left of its x, the end marker's right of it.
    const QPoint beginTriangle[] = {{begin, markerTop}, {begin - kMarkerRows, height}, {begin, height}};
    canvas.SetBrushColor(kBeginColor);
    canvas.SetPenColor(kBeginColor);
    canvas.Polygon(beginTriangle, 3);
    const QPoint endTriangle[] = {{end, markerTop}, {end + kMarkerRows, height}, {end, height}};
    canvas.SetBrushColor(kEndColor);
    canvas.SetPenColor(kEndColor);
    canvas.Polygon(endTriangle, 3);

    // Wave: in XOR over the band, copied over the background. Signed samples stand on a
    // line through the middle, over the song's stretch. It is drawn one device pixel at a
    // time: on a screen of more device pixels than the view has, the wave has their detail.
    const bool signedLine = WantsSamples(zoom) && samples && FewerSamplesAPixel(zoom, kSignedLineSamples);
    const double deviceScale = canvas.DeviceScale();
    const StripZoom waveZoom = deviceScale == 1.0 ? zoom : zoom.AtDeviceScale(deviceScale);
    const int waveWidth = waveZoom.ViewWidth();
    const auto centre = int(canvas.ToDevice(CentreRow(strip)));
    const auto bandLeft = canvas.ToDevice(begin), bandRight = canvas.ToDevice(end);
    const auto waveLineLeft = int(canvas.ToDevice(lineLeft)), waveLineRight = int(canvas.ToDevice(lineRight));
    canvas.SetDeviceCoordinates(true);
    if (signedLine && waveLineLeft < waveLineRight) {
        canvas.SetPenColor(kCentreLineColor);
        canvas.MoveTo(waveLineLeft, centre);
        canvas.LineTo(waveLineRight, centre);
    }
    canvas.SetPenColor(kWaveColor);
    const std::vector<Extent> wave = WaveExtents(strip, waveZoom, samples, signedLine, deviceScale);
    for (int x = 0; x < waveWidth; ++x) {
        const Extent& e = wave[std::size_t(x)];
        if (e.high <= e.low)
            continue;
        canvas.SetPenMode(x >= bandLeft && x < bandRight ? TPenMode::Xor : TPenMode::Copy);
        canvas.MoveTo(x, centre - e.high);
        canvas.LineTo(x, centre - e.low);
    }
    canvas.SetPenMode(TPenMode::Copy);
    // Where a sample takes several pixels, each sample is a dot on the line, in the colour
    // the line has there (over the band, the wave's XOR with it).
    if (signedLine && FewerSamplesAPixel(zoom, 1)) {
        const std::int64_t firstSample = zoom.FirstSampleOfPixel(zoom.FirstPixel());
        const std::int64_t endSample = zoom.FirstSampleOfPixel(zoom.FirstPixel() + width);
        const auto tallest = std::int32_t(std::lround(strip.TallestBar() * deviceScale));
        const auto dotHalf = int(std::lround(kDotHalf * deviceScale));
        for (std::int64_t sample = std::max<std::int64_t>(firstSample - 1, 0); sample <= endSample; ++sample) {
            if (!samples->Holds(sample))
                continue;
            const int x = OnCanvas(waveZoom.XOf(MediaTime::AtSample(sample, zoom.SampleRate())), waveWidth);
            const int y = centre - LinearHeight(samples->Extremes(sample, sample + 1).second, tallest);
            canvas.SetBrushColor(x >= bandLeft && x < bandRight ? kWaveColor ^ kSelColor : kWaveColor);
            canvas.FillRect(x - dotHalf, y - dotHalf, x + dotHalf + 1, y + dotHalf + 1);
        }
    }
    canvas.SetDeviceCoordinates(false);

    // Cursor: a line and a triangle pointing down at the top.
    const int cursor = OnCanvas(zoom.XOf(CursorDrawTime(strip)), width);
    canvas.SetPenColor(kCursorColor);
    canvas.MoveTo(cursor, 0);
    canvas.LineTo(cursor, markerTop);
    const QPoint cursorTriangle[] = {{cursor - kCursorTriangleHalfWidth, 0},
                                     {cursor + kCursorTriangleHalfWidth, 0},
                                     {cursor, kCursorTriangleRows}};
    canvas.SetBrushColor(kCursorColor);
    canvas.Polygon(cursorTriangle, 3);
    canvas.EndUpdate();
}
