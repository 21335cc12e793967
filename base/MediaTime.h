#pragma once
// A point or a length of time in a song, to the millisecond, or to the microsecond where
// it stands on a sample that a fine view shows: what a marker, the cursor,
// a suggestion, a label and the encoder tool's command line share. The strip's columns
// and the export's whole seconds are kept where they are described; a time placed by
// another means (a drag, a typed time, a nudge, a suggestion) is held as a MediaTime.
//
// Its texts:
//  - the clock form "HH:MM:SS" of whole seconds, and "HH:MM:SS.mmm" of any other time,
//    as the labels and the encoder tool's command line write them (a negative field has
//    its minus sign before the padded digits, as the described time texts have);
//  - the tool's reading of that form, and the looser forms a user may type.
#include <cstdint>
#include <optional>
#include <string>

struct MediaTime {
    // Whole milliseconds (rounded down), and the microseconds past them, 0 .. 999: a time
    // read as milliseconds alone is the millisecond that holds it.
    std::int64_t milliseconds = 0;
    std::int32_t microseconds = 0;

    static constexpr std::int64_t kPerSecond = 1000;
    static constexpr std::int64_t kMicrosecondsPerMillisecond = 1000;

    static constexpr MediaTime FromSeconds(std::int64_t seconds) { return {seconds * kPerSecond}; }
    // A time counted in microseconds.
    static constexpr MediaTime FromMicroseconds(std::int64_t us)
    {
        const std::int64_t ms = us >= 0 ? us / kMicrosecondsPerMillisecond
                                        : -((-us + kMicrosecondsPerMillisecond - 1) / kMicrosecondsPerMillisecond);
        return {ms, std::int32_t(us - ms * kMicrosecondsPerMillisecond)};
    }
    constexpr std::int64_t TotalMicroseconds() const { return milliseconds * kMicrosecondsPerMillisecond + microseconds; }
    // The time of a sample at a rate > 0, to the nearest millisecond.
    static MediaTime FromSample(std::int64_t sample, int sampleRate);
    // The time of a sample at a rate > 0, to the microsecond at or after it: near enough
    // that ToSample gives the sample back at every rate below 500 kHz.
    static MediaTime AtSample(std::int64_t sample, int sampleRate);
    // The first sample at or after this time at a rate > 0, to the nearest sample
    // (halves upward); never negative.
    std::int64_t ToSample(int sampleRate) const;

    bool IsWholeSecond() const { return microseconds == 0 && milliseconds % kPerSecond == 0; }
    bool IsWholeMillisecond() const { return microseconds == 0; }
    // Whole seconds, truncated toward zero as the strip's columns are.
    std::int64_t WholeSeconds() const { return milliseconds / kPerSecond; }

    friend constexpr bool operator==(MediaTime a, MediaTime b)
    {
        return a.milliseconds == b.milliseconds && a.microseconds == b.microseconds;
    }
    friend constexpr bool operator!=(MediaTime a, MediaTime b) { return !(a == b); }
    friend constexpr bool operator<(MediaTime a, MediaTime b)
    {
        return a.milliseconds < b.milliseconds || (a.milliseconds == b.milliseconds && a.microseconds < b.microseconds);
    }
    friend constexpr bool operator<=(MediaTime a, MediaTime b) { return !(b < a); }
    friend constexpr bool operator>(MediaTime a, MediaTime b) { return b < a; }
    friend constexpr bool operator>=(MediaTime a, MediaTime b) { return !(a < b); }
    friend constexpr MediaTime operator+(MediaTime a, MediaTime b)
    {
        return FromMicroseconds(a.TotalMicroseconds() + b.TotalMicroseconds());
    }
    friend constexpr MediaTime operator-(MediaTime a, MediaTime b)
    {
        return FromMicroseconds(a.TotalMicroseconds() - b.TotalMicroseconds());
    }
};

// "HH:MM:SS" for a whole second, "HH:MM:SS.mmm" otherwise (see above): what a label
// shows, the millisecond that holds the time.
std::string ClockText(MediaTime time);
// "HH:MM:SS.mmm", or "HH:MM:SS.mmmuuu" for a time that is not a whole millisecond: for a
// command line whose times are given to the millisecond, or to the sample.
std::string ClockTextWithMilliseconds(MediaTime time);

// Reads the clock form: "HH:MM:SS" or "HH:MM:SS.f" with one to six digits of fraction.
// Each field is an optional minus sign and one or more decimal digits (fields may exceed
// two digits and may be negative; the fraction belongs to the seconds field and takes its
// sign). Nothing for any other text or a time too large to count.
std::optional<MediaTime> ParseClockText(const std::string& text);

// Reads a time as a user types it: "83.456" (seconds), "1:23.456" (minutes and seconds),
// "00:01:23.456" (hours, minutes, seconds), each with or without a fraction of one to
// three digits, blanks around it ignored. Minutes and seconds after the first field are
// below 60. Nothing for anything else, a negative time included.
std::optional<MediaTime> ParseTypedTime(const std::string& text);
