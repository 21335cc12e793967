#pragma once
// The ruler of the strip at a zoom other than the default: a tick at every multiple of a
// step from the 1-2-5 series up to 5 s (..., 0.1 s, 0.2 s, 0.5 s, 1 s, 2 s, 5 s), then of a
// clock's steps (10 s, 15 s, 30 s, 1, 2, 5, 10, 15 and 30 minutes, 1, 2, 5, 10 hours...), at least
// kMinTickSpacing pixels apart as the default scale's tick a second is, and a number
// with its left edge on every labelled tick, the labelled ticks a 1-2-5 step apart that
// leaves room for the song's widest number, so that numbers never run into one another.
// Numbers carry as many decimals as the step needs below a second ("45.25"); they are
// seconds below a minute, m:ss from a minute on ("1:23.45", "12:30") and h:mm:ss from an
// hour on ("1:05:00"). Everything depends only on the scale and the song's length, so scrolling
// never changes the step.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "strip/StripZoom.h"

class ZoomRuler {
public:
    static constexpr int kMinTickSpacing = 5;
    static constexpr int kLabelGap = 4;   // empty pixels at least between two numbers

    struct Label {
        std::int64_t x;   // the view's pixel of its tick, where its left edge stands
        std::string text;
    };

    // widthOf tells how many pixels a text takes in the ruler's font.
    ZoomRuler(const StripZoom& zoom, const std::function<int(const std::string&)>& widthOf);

    std::int64_t TickStepNanoseconds() const { return tickStep_; }
    std::int64_t LabelStepNanoseconds() const { return labelStep_; }
    // The view's pixels of the ticks it shows, from time 0 up to the song's end.
    std::vector<std::int64_t> Ticks() const;
    // The numbers that show in the view, each whole: none starting left of it, none at
    // time 0 nor over the first reservedLeft pixels of the song (the ruler's "(S)").
    std::vector<Label> Labels(int reservedLeft) const;

    // A number's text for a time that is a multiple of the labels' step.
    static std::string LabelText(std::int64_t nanoseconds, std::int64_t stepNanoseconds);

private:
    const StripZoom& zoom_;
    std::function<int(const std::string&)> widthOf_;
    std::int64_t tickStep_ = 0;
    std::int64_t labelStep_ = 0;
};
