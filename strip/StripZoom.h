#pragma once
// The strip's zoom: how much of the song one pixel of the view stands for, which pixel
// the view's left edge shows, and the conversions between a view's x and the song's time.
// Plain arithmetic, no widgets.
//
// The scale is a fraction of milliseconds a pixel, kept in lowest terms, so that zooming
// in and out again lands on the very scale it started from, and the default scale (one
// column of a fifth of a second a pixel) is exactly 200/1. The view's place is the
// pixel at its left edge, counted from time 0 at the current scale: pixel p covers the
// times from p * scale up to (p + 1) * scale. Whole pixels are what the screen shows, so
// the view never drifts while it scrolls.
#include <cstdint>

#include "base/MediaTime.h"

// Milliseconds a pixel stands for: num / den, both > 0, in lowest terms.
struct PixelScale {
    std::int64_t num = 200;
    std::int64_t den = 1;

    // The fraction num / den in lowest terms; num and den must be > 0.
    static PixelScale Of(std::int64_t num, std::int64_t den);
    // The scale times a factor of two: halves > 0 makes a pixel stand for twice the time
    // that often, < 0 half of it.
    PixelScale TimesPowerOfTwo(int doublings) const;

    friend bool operator==(PixelScale a, PixelScale b) { return a.num == b.num && a.den == b.den; }
    friend bool operator!=(PixelScale a, PixelScale b) { return !(a == b); }
    friend bool operator<(PixelScale a, PixelScale b);
    friend bool operator>(PixelScale a, PixelScale b) { return b < a; }
    friend bool operator<=(PixelScale a, PixelScale b) { return !(b < a); }
    friend bool operator>=(PixelScale a, PixelScale b) { return !(a < b); }
};

class StripZoom {
public:
    // Five columns a second, one pixel a column: the scale of every described behaviour.
    static constexpr PixelScale kDefaultScale{200, 1};
    // At the finest scale a sample takes this many pixels, so single samples stand apart.
    static constexpr int kPixelsPerSampleAtFinest = 8;
    // The horizontal scroll bar counts at most this many steps; a longer scroll range is
    // scaled down to it (a 10-hour song at the finest scale is billions of pixels).
    static constexpr std::int64_t kScrollBarSteps = std::int64_t(1) << 30;

    // The song's length and sample rate (> 0); the view keeps its scale and place, held
    // within the new limits.
    void SetSong(MediaTime length, int sampleRate);
    // The view's width in pixels (>= 1).
    void SetViewWidth(int pixels);
    MediaTime Length() const { return length_; }
    int SampleRate() const { return sampleRate_; }
    int ViewWidth() const { return viewWidth_; }

    PixelScale Scale() const { return scale_; }
    bool IsDefault() const { return scale_ == kDefaultScale; }
    // The limits: kPixelsPerSampleAtFinest pixels a sample, and the whole song in the
    // view (never finer than the default, so that zooming out always reaches it).
    PixelScale Finest() const;
    PixelScale Coarsest() const;

    // The pixel at the view's left edge, counted from time 0; 0 .. MaxFirstPixel().
    std::int64_t FirstPixel() const { return first_; }
    std::int64_t MaxFirstPixel() const;
    // Pixels the song takes at this scale: up to the one that holds its end.
    std::int64_t SongPixels() const;
    void SetFirstPixel(std::int64_t pixel);
    void ScrollBy(std::int64_t pixels) { SetFirstPixel(first_ + pixels); }

    // The time of the view's pixel x (which may lie outside the view): at a millisecond or
    // more a pixel, the first whole millisecond at or after the pixel's start; finer, the
    // time of a sample (base/MediaTime::AtSample), the first one in the pixel, or where a
    // sample spans several pixels the one nearest the pixel's start.
    MediaTime TimeAt(std::int64_t x) const;
    // The view's pixel that holds a time.
    std::int64_t XOf(MediaTime time) const;
    // The same for times counted in nanoseconds, and pixels counted from time 0.
    std::int64_t PixelOfNanoseconds(std::int64_t nanoseconds) const;
    // The start of a pixel counted from time 0, in nanoseconds (rounded down).
    std::int64_t NanosecondsOfPixel(std::int64_t pixel) const;
    // The first sample at or after the start of a pixel counted from time 0.
    std::int64_t FirstSampleOfPixel(std::int64_t pixel) const;

    // Sets the scale (held within the limits) so that the time under the view's pixel
    // anchorX stays under it, as far as the song's ends allow.
    void ZoomTo(PixelScale scale, int anchorX);
    // Zooms by a factor of two per step (> 0 in, < 0 out) around the view's pixel anchorX.
    // A step that passes the default scale stops on it.
    void ZoomBy(int steps, int anchorX);
    // The whole song in the view.
    void ZoomToFit();
    // The same view counted in a screen's device pixels, ratio of them to a pixel (> 0, such
    // as 2 or 1.5, taken as a fraction of small terms): as wide as the view's pixels cover,
    // each device pixel standing for its share of the time, with no limit on how fine.
    StripZoom AtDeviceScale(double ratio) const;
    // Places the view so that a time lies under its pixel x, as far as the song's ends allow.
    void ShowTimeAt(MediaTime time, int x);

    // The horizontal scroll bar: its maximum, the value of the current place, its page
    // step (a view's width), and the place a value stands for.
    int ScrollBarMaximum() const;
    int ScrollBarValue() const;
    int ScrollBarPageStep() const;
    void SetScrollBarValue(int value);

private:
    std::int64_t ClampedFirst(std::int64_t pixel) const;

    MediaTime length_{};
    int sampleRate_ = 44100;
    int viewWidth_ = 1;
    PixelScale scale_ = kDefaultScale;
    std::int64_t first_ = 0;
};
