/*
 * Turns the cut's begin and length into the encoder's time texts, both in one form: to the
 * millisecond, or whole seconds when toTheMillisecond is false.
 */
#include "ringtone/ExportTimes.h"

#include "strip/TimeText.h"

ExportTimes ExportTimesOf(MediaTime begin, MediaTime length, bool toTheMillisecond)
{
    const auto text = [toTheMillisecond](MediaTime time) {
        return toTheMillisecond ? ClockTextWithMilliseconds(time) : FormatTimeText(time.WholeSeconds());
    };
    return {text(begin), text(length)};
}
