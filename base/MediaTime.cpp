#include "base/MediaTime.h"

#include <array>
#include <cinttypes>
#include <cstdio>
#include <vector>

namespace {

// Fields longer than this are refused: nine digits of hours are already far beyond any
// audio file, and the limit keeps the arithmetic well inside 64 bits.
constexpr std::size_t kMaxFieldDigits = 9;
// Digits of a fraction of a second: a typed time is read to the millisecond, the clock
// form of a command line to the microsecond.
constexpr std::size_t kTypedFractionDigits = 3;
constexpr std::size_t kClockFractionDigits = 6;

struct Field {
    bool negative = false;
    std::int64_t whole = 0;
    std::int64_t microseconds = 0;   // the fraction, when one was allowed and given
};

// Reads one field from text[pos] up to the next ':' or the end; advances pos past it. A
// fraction ('.' and one to fractionDigits digits) is taken only when fractionDigits > 0.
std::optional<Field> ReadField(const std::string& text, std::size_t& pos, bool allowSign, std::size_t fractionDigits)
{
    const bool allowFraction = fractionDigits > 0;
    Field field;
    if (allowSign && pos < text.size() && text[pos] == '-') {
        field.negative = true;
        ++pos;
    }
    std::size_t digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (digits == kMaxFieldDigits)
            return std::nullopt;
        field.whole = field.whole * 10 + (text[pos] - '0');
        ++digits;
        ++pos;
    }
    if (digits == 0)
        return std::nullopt;
    if (allowFraction && pos < text.size() && text[pos] == '.') {
        ++pos;
        std::size_t digitsRead = 0;
        std::int64_t scale = 100000;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (digitsRead == fractionDigits)
                return std::nullopt;
            field.microseconds += (text[pos] - '0') * scale;
            scale /= 10;
            ++digitsRead;
            ++pos;
        }
        if (digitsRead == 0)
            return std::nullopt;
    }
    if (pos < text.size() && text[pos] != ':')
        return std::nullopt;
    return field;
}

// Splits text at ':' into fields, the last one allowed a fraction; nothing when a field
// is malformed or the count is not between least and most.
std::optional<std::vector<Field>> ReadFields(const std::string& text, std::size_t least, std::size_t most,
                                             bool allowSign, std::size_t fractionDigits)
{
    std::vector<Field> fields;
    std::size_t pos = 0;
    for (;;) {
        std::size_t colon = text.find(':', pos);
        const bool last = colon == std::string::npos;
        auto field = ReadField(text, pos, allowSign, last ? fractionDigits : 0);
        if (!field)
            return std::nullopt;
        fields.push_back(*field);
        if (last)
            break;
        ++pos;   // past the ':'
        if (fields.size() == most)
            return std::nullopt;
    }
    if (fields.size() < least)
        return std::nullopt;
    return fields;
}

// A field in microseconds, unit being how many microseconds one of its whole counts.
std::int64_t SignedMicroseconds(const Field& field, std::int64_t unit)
{
    const std::int64_t value = field.whole * unit + field.microseconds;
    return field.negative ? -value : value;
}

constexpr std::int64_t kMicrosecondsPerSecond = MediaTime::kPerSecond * MediaTime::kMicrosecondsPerMillisecond;

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

MediaTime MediaTime::FromSample(std::int64_t sample, int sampleRate)
{
    // Rounded to the nearest millisecond, halves away from zero.
    const __int128 scaled = __int128(sample) * kPerSecond;
    const __int128 half = sampleRate / 2;
    const __int128 rounded = scaled >= 0 ? (scaled + half) / sampleRate : -((-scaled + half) / sampleRate);
    return {std::int64_t(rounded)};
}

MediaTime MediaTime::AtSample(std::int64_t sample, int sampleRate)
{
    // Rounded up, so that the time lies in the sample's own stretch of a view.
    const __int128 scaled = __int128(sample) * kMicrosecondsPerSecond;
    const __int128 up = scaled >= 0 ? (scaled + sampleRate - 1) / sampleRate : -(-scaled / sampleRate);
    return FromMicroseconds(std::int64_t(up));
}

std::int64_t MediaTime::ToSample(int sampleRate) const
{
    const std::int64_t us = TotalMicroseconds();
    if (us <= 0)
        return 0;
    return std::int64_t((__int128(us) * sampleRate + kMicrosecondsPerSecond / 2) / kMicrosecondsPerSecond);
}

std::string ClockText(MediaTime time)
{
    if (!time.IsWholeSecond())
        return ClockTextWithMilliseconds(MediaTime{time.milliseconds});
    const std::int64_t s = time.WholeSeconds();
    char text[80];
    std::snprintf(text, sizeof text, "%.2" PRId64 ":%.2" PRId64 ":%.2" PRId64, s / 3600, (s % 3600) / 60, s % 60);
    return text;
}

std::string ClockTextWithMilliseconds(MediaTime time)
{
    // Each field as the whole-second form writes it; the fraction follows the seconds'
    // field, and a negative time shows its sign on the fields as they stand. Three digits
    // of fraction for a whole millisecond, six for any other time.
    const bool toTheMicrosecond = !time.IsWholeMillisecond();
    const std::int64_t count = toTheMicrosecond ? time.TotalMicroseconds() : time.milliseconds;
    const std::int64_t perSecond = toTheMicrosecond ? kMicrosecondsPerSecond : MediaTime::kPerSecond;
    const int digits = toTheMicrosecond ? 6 : 3;
    const std::int64_t s = count / perSecond;
    const std::int64_t fraction = count % perSecond;
    char text[96];
    if (count < 0 && s % 60 == 0)
        std::snprintf(text, sizeof text, "%.2" PRId64 ":%.2" PRId64 ":-00.%.*" PRId64, s / 3600, (s % 3600) / 60,
                      digits, -fraction);
    else
        std::snprintf(text, sizeof text, "%.2" PRId64 ":%.2" PRId64 ":%.2" PRId64 ".%.*" PRId64, s / 3600,
                      (s % 3600) / 60, s % 60, digits, fraction < 0 ? -fraction : fraction);
    return text;
}

std::optional<MediaTime> ParseClockText(const std::string& text)
{
    const auto fields = ReadFields(text, 3, 3, true, kClockFractionDigits);
    if (!fields)
        return std::nullopt;
    const std::array<std::int64_t, 3> units = {3600 * kMicrosecondsPerSecond, 60 * kMicrosecondsPerSecond,
                                               kMicrosecondsPerSecond};
    std::int64_t total = 0;
    for (std::size_t i = 0; i < 3; ++i)
        total += SignedMicroseconds((*fields)[i], units[i]);
    return MediaTime::FromMicroseconds(total);
}

std::optional<MediaTime> ParseTypedTime(const std::string& typed)
{
    const auto fields = ReadFields(Trimmed(typed), 1, 3, false, kTypedFractionDigits);
    if (!fields)
        return std::nullopt;
    constexpr std::int64_t kUnits[] = {3600 * kMicrosecondsPerSecond, 60 * kMicrosecondsPerSecond,
                                       kMicrosecondsPerSecond};
    const std::size_t skipped = 3 - fields->size();
    std::int64_t total = 0;
    for (std::size_t i = 0; i < fields->size(); ++i) {
        const Field& field = (*fields)[i];
        if (i > 0 && field.whole >= 60)
            return std::nullopt;
        total += SignedMicroseconds(field, kUnits[skipped + i]);
    }
    return MediaTime::FromMicroseconds(total);
}
