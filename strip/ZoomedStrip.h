#pragma once
// The strip drawn at a zoom other than the default, one pixel of the view at a time:
// the ruler (strip/ZoomRuler), the selection band, the marker triangles and the cursor
// at their times, and the wave, in the colours and shapes of the default scale.
//
// Markers and the cursor stand at their exact times where they hold one, else at the
// start of their column (column * 200 ms), where the default scale draws them too.
//
// The wave shows, for every pixel, the least and the greatest of the samples it covers,
// on the scale of the default's bars (decibels over 54 dB, as strip/LevelWave draws the
// levels), the positive samples above the middle and the negative ones below it:
//  - where a pixel covers a tenth of a column (20 ms) or more, from the columns' bar
//    heights, the greatest of them above and below the middle, as the bars stand;
//  - where it covers less, from the decoded samples (base/SampleSpan) when they hold the
//    pixel, each pixel joined to the last sample of the one before it so that the wave is
//    one line; a pixel they do not hold yet shows its column's bar meanwhile;
//  - where a pixel holds fewer than 8 samples, the signed samples on a linear scale (full
//    scale at the tallest bar), around a line through the middle, and where a sample takes
//    several pixels, a dot on each sample.
#include <cstdint>
#include <vector>

#include "base/MediaTime.h"
#include "platform/Canvas.h"

class SampleSpan;
class StripZoom;
class TWaveRender;

class ZoomedStrip {
public:
    // A pixel's wave: the rows from centre - high down to centre - low, low excluded.
    struct Extent {
        std::int32_t high = 0;
        std::int32_t low = 0;
        friend bool operator==(Extent a, Extent b) { return a.high == b.high && a.low == b.low; }
    };

    // The time at which the default scale draws a marker or the cursor: its exact time,
    // else its column's start.
    static MediaTime BeginDrawTime(const TWaveRender& strip);
    static MediaTime EndDrawTime(const TWaveRender& strip);
    static MediaTime CursorDrawTime(const TWaveRender& strip);

    // Whether a pixel covers less than a tenth of a column, so that samples are wanted.
    static bool WantsSamples(const StripZoom& zoom);
    // The wave of the view's pixels 0 .. zoom.ViewWidth() - 1; samples may be null.
    static std::vector<Extent> WaveExtents(const TWaveRender& strip, const StripZoom& zoom, const SampleSpan* samples);
    // The same for the view counted in device pixels (StripZoom::AtDeviceScale), its rows
    // rowScale times the strip's: whether the wave is the signed samples is the view's own
    // choice (signedLine), so that it looks alike on every screen.
    static std::vector<Extent> WaveExtents(const TWaveRender& strip, const StripZoom& zoom, const SampleSpan* samples,
                                           bool signedLine, double rowScale);
    // The row of the wave's middle, and the height of full scale above it.
    static std::int32_t CentreRow(const TWaveRender& strip);

    // Draws the view onto the canvas's bitmap, which is as wide as the view and as tall
    // as the strip (in device pixels at the canvas's device scale, where the wave is drawn
    // one device pixel at a time); samples may be null.
    static void Paint(TCanvas& canvas, const TWaveRender& strip, const StripZoom& zoom, const SampleSpan* samples);
};
