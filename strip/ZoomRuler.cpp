#include "strip/ZoomRuler.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1000000000;
constexpr std::int64_t kNanosecondsPerMillisecond = 1000000;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSeries[] = {1, 2, 5};

// The steps a clock's face has, in order, to beyond any song: the 1-2-5 series from 1 ns up
// to 5 s, then 10 s, 15 s and 30 s, minutes (1, 2, 5, 10, 15, 30) and hours (1, 2, 5, 10, ...).
std::vector<std::int64_t> Steps()
{
    std::vector<std::int64_t> steps;
    for (std::int64_t decade = 1; decade < kNanosecondsPerSecond * 10; decade *= 10)
        for (std::int64_t m : kSeries)
            steps.push_back(m * decade);
    for (std::int64_t seconds : {10, 15, 30})
        steps.push_back(seconds * kNanosecondsPerSecond);
    for (std::int64_t minutes : {1, 2, 5, 10, 15, 30})
        steps.push_back(minutes * kSecondsPerMinute * kNanosecondsPerSecond);
    for (std::int64_t decade = 1; decade <= 100000; decade *= 10)
        for (std::int64_t m : kSeries)
            steps.push_back(m * decade * kSecondsPerHour * kNanosecondsPerSecond);
    return steps;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && (a < 0));
}

}  // namespace

ZoomRuler::ZoomRuler(const StripZoom& zoom, const std::function<int(const std::string&)>& widthOf)
    : zoom_(zoom), widthOf_(widthOf)
{
    const std::vector<std::int64_t> steps = Steps();
    const auto spacing = [&](std::int64_t step) { return zoom_.PixelOfNanoseconds(step) - zoom_.PixelOfNanoseconds(0); };
    tickStep_ = steps.back();
    for (std::int64_t step : steps)
        if (spacing(step) >= kMinTickSpacing) {
            tickStep_ = step;
            break;
        }
    const std::int64_t songEnd = zoom_.Length().milliseconds * kNanosecondsPerMillisecond;
    // The song's last number is the longest, but in a font whose digits differ in width an
    // earlier one of as many characters may be wider ("8:58" beside "11:11"): the room
    // asked is that of the last number written with the widest digit throughout.
    char widestDigit = '0';
    for (char digit = '1'; digit <= '9'; ++digit)
        if (widthOf_(std::string(1, digit)) > widthOf_(std::string(1, widestDigit)))
            widestDigit = digit;
    const auto widestLike = [&](std::string text) {
        std::replace_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }, widestDigit);
        return widthOf_(text);
    };
    labelStep_ = steps.back();
    for (std::int64_t step : steps) {
        if (step < tickStep_ || step % tickStep_ != 0)
            continue;
        const std::string last = LabelText(songEnd / step * step, step);
        const int widest = std::max(widthOf_(last), widestLike(last));
        if (spacing(step) >= widest + kLabelGap) {
            labelStep_ = step;
            break;
        }
    }
}

std::vector<std::int64_t> ZoomRuler::Ticks() const
{
    std::vector<std::int64_t> ticks;
    const std::int64_t first = zoom_.FirstPixel();
    const std::int64_t songEnd = zoom_.Length().milliseconds * kNanosecondsPerMillisecond;
    const std::int64_t viewStart = zoom_.NanosecondsOfPixel(first);
    for (std::int64_t t = std::max<std::int64_t>(0, FloorDiv(viewStart, tickStep_) * tickStep_); t <= songEnd;
         t += tickStep_) {
        const std::int64_t x = zoom_.PixelOfNanoseconds(t) - first;
        if (x >= zoom_.ViewWidth())
            break;
        if (x >= 0)
            ticks.push_back(x);
    }
    return ticks;
}

std::vector<ZoomRuler::Label> ZoomRuler::Labels(int reservedLeft) const
{
    std::vector<Label> labels;
    const std::int64_t first = zoom_.FirstPixel();
    const std::int64_t songStart = zoom_.PixelOfNanoseconds(0) - first;
    const std::int64_t songEnd = zoom_.Length().milliseconds * kNanosecondsPerMillisecond;
    // Only whole numbers: one cut by the view's left edge would read as another ("4.10"
    // for 24.10), so a number shows once its tick is in view.
    const std::int64_t start = zoom_.NanosecondsOfPixel(first);
    for (std::int64_t t = std::max<std::int64_t>(labelStep_, FloorDiv(start, labelStep_) * labelStep_); t <= songEnd;
         t += labelStep_) {
        const std::int64_t x = zoom_.PixelOfNanoseconds(t) - first;
        if (x >= zoom_.ViewWidth())
            break;
        if (x < 0 || x < songStart + reservedLeft)
            continue;
        labels.push_back({x, LabelText(t, labelStep_)});
    }
    return labels;
}

std::string ZoomRuler::LabelText(std::int64_t nanoseconds, std::int64_t stepNanoseconds)
{
    // As many decimals as the step has below the second: 0.05 s takes two.
    int decimals = 0;
    std::int64_t unit = kNanosecondsPerSecond;
    while (stepNanoseconds % unit != 0) {
        unit /= 10;
        ++decimals;
    }
    std::string fraction;
    if (decimals > 0) {
        fraction = std::to_string(nanoseconds % kNanosecondsPerSecond / unit);
        fraction.insert(0, std::size_t(decimals) - std::min(fraction.size(), std::size_t(decimals)), '0');
        fraction.insert(0, ".");
    }
    // Seconds below a minute, m:ss from a minute on, h:mm:ss from an hour on.
    const std::int64_t seconds = nanoseconds / kNanosecondsPerSecond;
    char text[48];
    const std::int64_t hours = seconds / kSecondsPerHour;
    const std::int64_t minutes = seconds / kSecondsPerMinute % kSecondsPerMinute;
    if (hours > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(hours),
                      static_cast<long long>(minutes), static_cast<long long>(seconds % kSecondsPerMinute));
    else if (seconds >= kSecondsPerMinute)
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(minutes),
                      static_cast<long long>(seconds % kSecondsPerMinute));
    else
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(seconds));
    return text + fraction;
}
