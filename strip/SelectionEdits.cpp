#include "strip/SelectionEdits.h"

#include <algorithm>

namespace {

TypedTimeOutcome Refused(std::string why)
{
    return {std::nullopt, std::move(why)};
}

std::string TooLong(MediaTime songLength)
{
    return "The song is only " + ClockText(songLength) + " long.";
}

}  // namespace

TypedTimeOutcome WithTypedTime(SelectionTimes current, SelectionField field, const std::string& typed,
                               MediaTime songLength)
{
    const std::optional<MediaTime> time = ParseTypedTime(typed);
    if (!time)
        return Refused("\"" + typed + "\" is not a time: type it as 83.456, 1:23.456 or 00:01:23.456.");
    SelectionTimes next = current;
    switch (field) {
    case SelectionField::Begin:
        if (*time > songLength)
            return Refused(TooLong(songLength));
        if (*time > current.end)
            return Refused("The begin cannot lie after the end (" + ClockText(current.end) + ").");
        next.begin = *time;
        break;
    case SelectionField::End:
        if (*time > songLength)
            return Refused(TooLong(songLength));
        if (*time < current.begin)
            return Refused("The end cannot lie before the begin (" + ClockText(current.begin) + ").");
        next.end = *time;
        break;
    case SelectionField::Length:
        if (current.begin + *time > songLength)
            return Refused("From " + ClockText(current.begin) + " the song has only " +
                           ClockText(songLength - current.begin) + " left.");
        next.end = current.begin + *time;
        break;
    }
    return {next, {}};
}

SelectionTimes Nudged(SelectionTimes current, SelectionField marker, MediaTime step, MediaTime songLength)
{
    const auto within = [](MediaTime value, MediaTime low, MediaTime high) {
        return std::clamp(value, low, std::max(low, high));
    };
    SelectionTimes next = current;
    if (marker == SelectionField::Begin)
        next.begin = within(current.begin + step, MediaTime{}, std::min(current.end, songLength));
    else
        next.end = within(current.end + step, std::max(current.begin, MediaTime{}), songLength);
    return next;
}
