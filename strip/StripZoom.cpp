/*
 * Implements the zoom's arithmetic. The scale is a fraction of milliseconds a pixel, always
 * reduced by Of, and the view's place is the pixel at its left edge. Conversions between pixels,
 * times and samples are worked out in 128 bits with floor or ceiling division, then clamped back
 * into 64 bits. The song's length, the sample rate and the view's width set the limits Finest and
 * Coarsest; each setter clamps the scale or the first pixel to them again. ZoomBy picks a target
 * scale step by step, and ZoomTo moves the first pixel so the anchor's time stays under the
 * anchor.
 */
#include "strip/StripZoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace {

// Products of a time, a pixel count and a scale pass 64 bits at the finest scales.
using Wide = __int128;

constexpr std::int64_t kNanosecondsPerMillisecond = 1000000;

// Built-in division truncates toward zero; this rounds toward minus infinity, e.g. -7 / 2 gives -3
// truncated, and since the remainder is nonzero and the signs differ, -4.
Wide FloorDiv(Wide a, Wide b)
{
    const Wide q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Ceiling as the negated floor of the negation: -FloorDiv(-7, 2) = -(-4) = 4.
Wide CeilDiv(Wide a, Wide b)
{
    return -FloorDiv(-a, b);
}

// Values out of range stick at the int64 ends instead of wrapping.
std::int64_t Narrow(Wide value)
{
    return std::int64_t(std::clamp<Wide>(value, std::numeric_limits<std::int64_t>::min(),
                                         std::numeric_limits<std::int64_t>::max()));
}

}  // namespace

// Reducing by the gcd makes equal scales compare equal with ==, e.g. 400/2 becomes 200/1.
PixelScale PixelScale::Of(std::int64_t num, std::int64_t den)
{
    const std::int64_t divisor = std::gcd(num, den);
    return {num / divisor, den / divisor};
}

// Each factor of two is reduced at once, so 25/1 halved becomes 25/2 and doubled back becomes 25/1
// again.
PixelScale PixelScale::TimesPowerOfTwo(int doublings) const
{
    PixelScale scale = *this;
    for (; doublings > 0; --doublings)
        scale = Of(scale.num * 2, scale.den);
    for (; doublings < 0; ++doublings)
        scale = Of(scale.num, scale.den * 2);
    return scale;
}

// Cross-multiplied in 128 bits, so large terms cannot overflow.
bool operator<(PixelScale a, PixelScale b)
{
    return Wide(a.num) * b.den < Wide(b.num) * a.den;
}

void StripZoom::SetSong(MediaTime length, int sampleRate)
{
    // A negative length counts as 0, and a rate of at least 1 keeps Finest's denominator from
    // being zero.
    length_ = MediaTime{std::max<std::int64_t>(length.milliseconds, 0)};
    sampleRate_ = std::max(sampleRate, 1);
    // The upper bound is the larger of the two limits, so clamp's low bound never lies above its
    // high bound.
    scale_ = std::clamp(scale_, Finest(), std::max(Finest(), Coarsest()));
    first_ = ClampedFirst(first_);
}

void StripZoom::SetViewWidth(int pixels)
{
    viewWidth_ = std::max(pixels, 1);
    first_ = ClampedFirst(first_);
}

PixelScale StripZoom::Finest() const
{
    // At 44100 Hz this is 1000 / 352800, reduced to 5/1764 ms a pixel, so one sample spans 8
    // pixels.
    return PixelScale::Of(MediaTime::kPerSecond, std::int64_t(sampleRate_) * kPixelsPerSampleAtFinest);
}

PixelScale StripZoom::Coarsest() const
{
    if (length_.milliseconds <= 0)
        return kDefaultScale;
    // For example, 600000 ms over 1000 pixels gives 600/1; a song shorter than the view at the
    // default scale gives the default instead.
    return std::max(kDefaultScale, PixelScale::Of(length_.milliseconds, viewWidth_));
}

std::int64_t StripZoom::SongPixels() const
{
    // Rounded up, so a partly covered last pixel counts: 1001 ms at 200/1 takes 6 pixels.
    return Narrow(CeilDiv(Wide(length_.milliseconds) * scale_.den, scale_.num));
}

std::int64_t StripZoom::MaxFirstPixel() const
{
    return std::max<std::int64_t>(SongPixels() - viewWidth_, 0);
}

std::int64_t StripZoom::ClampedFirst(std::int64_t pixel) const
{
    return std::clamp<std::int64_t>(pixel, 0, MaxFirstPixel());
}

void StripZoom::SetFirstPixel(std::int64_t pixel)
{
    first_ = ClampedFirst(pixel);
}

MediaTime StripZoom::TimeAt(std::int64_t x) const
{
    const Wide pixel = Wide(first_) + x;
    // At 3/2, pixel 3 starts at 4.5 ms and gives 5 ms.
    if (scale_.num >= scale_.den)   // a millisecond or more a pixel
        return MediaTime{Narrow(CeilDiv(pixel * scale_.num, scale_.den))};
    // Finer: the time of a sample, so that a marker placed here is cut on that sample.
    const Wide samplesNum = pixel * scale_.num * sampleRate_;
    const Wide samplesDen = Wide(scale_.den) * MediaTime::kPerSecond;
    // A pixel is narrower than a sample when num / den < 1000 / rate, tested here by
    // cross-multiplying.
    const bool pixelNarrowerThanSample = Wide(scale_.num) * sampleRate_ < Wide(scale_.den) * MediaTime::kPerSecond;
    // floor((2n + d) / 2d) rounds n / d half up; at 8 pixels a sample, pixel 12 gives sample 1.5,
    // so sample 2.
    const std::int64_t sample = pixelNarrowerThanSample
                                    ? Narrow(FloorDiv(2 * samplesNum + samplesDen, 2 * samplesDen))   // the nearest
                                    : Narrow(CeilDiv(samplesNum, samplesDen));   // the first in the pixel
    // Pixels left of time 0 map to sample 0.
    return MediaTime::AtSample(std::max<std::int64_t>(sample, 0), sampleRate_);
}

std::int64_t StripZoom::XOf(MediaTime time) const
{
    // Worked in microseconds, so times finer than a millisecond still land in the right pixel.
    return Narrow(FloorDiv(Wide(time.TotalMicroseconds()) * scale_.den,
                           Wide(scale_.num) * MediaTime::kMicrosecondsPerMillisecond) -
                  first_);
}

std::int64_t StripZoom::PixelOfNanoseconds(std::int64_t nanoseconds) const
{
    return Narrow(FloorDiv(Wide(nanoseconds) * scale_.den, Wide(scale_.num) * kNanosecondsPerMillisecond));
}

std::int64_t StripZoom::NanosecondsOfPixel(std::int64_t pixel) const
{
    return Narrow(FloorDiv(Wide(pixel) * scale_.num * kNanosecondsPerMillisecond, scale_.den));
}

std::int64_t StripZoom::FirstSampleOfPixel(std::int64_t pixel) const
{
    // Sample s starts at s * 1000 / rate milliseconds; the first one at or after the
    // pixel's start, pixel * num / den.
    return Narrow(CeilDiv(Wide(pixel) * scale_.num * sampleRate_, Wide(scale_.den) * MediaTime::kPerSecond));
}

void StripZoom::ZoomTo(PixelScale scale, int anchorX)
{
    const PixelScale held = std::clamp(scale, Finest(), std::max(Finest(), Coarsest()));
    // The anchor's time, (first + x) * num / den, lands on pixel time * den' / num'.
    const Wide anchor = Wide(first_) + anchorX;
    const Wide numerator = anchor * scale_.num * held.den;
    const Wide denominator = Wide(scale_.den) * held.num;
    // Worked example: first 0, anchor 100 at 200/1 holds 20000 ms; at 100/1 that is pixel 200, so
    // first becomes 100.
    const Wide pixel = FloorDiv(2 * numerator + denominator, 2 * denominator);   // to the nearest
    scale_ = held;
    first_ = ClampedFirst(Narrow(pixel - anchorX));
}

void StripZoom::ZoomBy(int steps, int anchorX)
{
    // A step at a time, up to a limit, so that many steps cannot overflow the fraction.
    PixelScale target = scale_;
    const PixelScale finest = Finest(), coarsest = std::max(Finest(), Coarsest());
    for (int i = 0; i < std::abs(steps); ++i) {
        // A positive step halves the milliseconds a pixel, which zooms in.
        const PixelScale next = target.TimesPowerOfTwo(steps > 0 ? -1 : 1);
        // For example, halving 300/1 gives 150/1, which passes 200/1, so the step stops on the
        // default scale.
        const bool passesDefault = (target > kDefaultScale && next < kDefaultScale) ||
                                   (target < kDefaultScale && next > kDefaultScale);
        target = passesDefault ? kDefaultScale : std::clamp(next, finest, coarsest);
        // No further step can change the scale once a limit is reached.
        if (target == finest || target == coarsest)
            break;
    }
    ZoomTo(target, anchorX);
}

void StripZoom::ZoomToFit()
{
    scale_ = std::max(Finest(), Coarsest());
    first_ = 0;
}

StripZoom StripZoom::AtDeviceScale(double ratio) const
{
    // The ratio as devices / pixels with the smallest pixels that give it (screens use
    // ratios such as 5/4, 3/2, 7/4); past that, to within a twelfth.
    constexpr std::int64_t kMostPixels = 12;
    std::int64_t pixels = kMostPixels;
    // For a ratio of 1.5, den 2 gives 3 device pixels for 2 pixels: 200/1 becomes 400/3, a width
    // of 1000 becomes 1500, and first 10 becomes 15.
    for (std::int64_t den = 1; den <= kMostPixels; ++den) {
        if (std::abs(ratio * double(den) - std::round(ratio * double(den))) < 1e-6) {
            pixels = den;
            break;
        }
    }
    const std::int64_t devices = std::max<std::int64_t>(1, std::llround(ratio * double(pixels)));
    StripZoom device = *this;
    device.scale_ = PixelScale::Of(scale_.num * pixels, scale_.den * devices);
    device.viewWidth_ = int(CeilDiv(Wide(viewWidth_) * devices, pixels));
    device.first_ = Narrow(FloorDiv(Wide(first_) * devices, pixels));
    return device;
}

void StripZoom::ShowTimeAt(MediaTime time, int x)
{
    SetFirstPixel(Narrow(FloorDiv(Wide(time.TotalMicroseconds()) * scale_.den,
                                  Wide(scale_.num) * MediaTime::kMicrosecondsPerMillisecond)) -
                  x);
}

int StripZoom::ScrollBarMaximum() const
{
    return int(std::min(MaxFirstPixel(), kScrollBarSteps));
}

int StripZoom::ScrollBarValue() const
{
    const std::int64_t range = MaxFirstPixel();
    if (range <= kScrollBarSteps)
        return int(first_);
    // A range longer than the bar's steps is scaled down proportionally, and the result is
    // truncated.
    return int(Wide(first_) * kScrollBarSteps / range);
}

int StripZoom::ScrollBarPageStep() const
{
    const std::int64_t range = MaxFirstPixel();
    if (range <= kScrollBarSteps)
        return viewWidth_;
    // Held at 1 or more, so paging always moves the bar.
    return int(std::max<Wide>(1, Wide(viewWidth_) * kScrollBarSteps / range));
}

void StripZoom::SetScrollBarValue(int value)
{
    const std::int64_t range = MaxFirstPixel();
    if (range <= kScrollBarSteps) {
        SetFirstPixel(value);
        return;
    }
    // Inverse of the scaled value; the pixels lost to rounding stay lost.
    SetFirstPixel(Narrow(Wide(value) * range / kScrollBarSteps));
}
