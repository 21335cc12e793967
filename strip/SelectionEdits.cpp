#include "strip/SelectionEdits.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>

namespace {

// A refusal in the window's language, its "%1" replaced by the text given.
TypedTimeOutcome Refused(const char* why, const std::string& argument)
{
    return {std::nullopt,
            QCoreApplication::translate("SelectionEdits", why).arg(QString::fromStdString(argument)).toStdString()};
}

// The same with "%1" and "%2".
TypedTimeOutcome Refused(const char* why, const std::string& first, const std::string& second)
{
    return {std::nullopt, QCoreApplication::translate("SelectionEdits", why)
                              .arg(QString::fromStdString(first), QString::fromStdString(second))
                              .toStdString()};
}

TypedTimeOutcome TooLong(MediaTime songLength)
{
    //: %1 is the song's length
    return Refused(QT_TRANSLATE_NOOP("SelectionEdits", "The song is only %1 long."), ClockText(songLength));
}

}  // namespace

TypedTimeOutcome WithTypedTime(SelectionTimes current, SelectionField field, const std::string& typed,
                               MediaTime songLength)
{
    // A decimal comma, as many languages write it, stands for the point.
    std::string withPoint = typed;
    std::replace(withPoint.begin(), withPoint.end(), ',', '.');
    const std::optional<MediaTime> time = ParseTypedTime(withPoint);
    if (!time)
        //: %1 is what was typed; keep the three examples as they are
        return Refused(
            QT_TRANSLATE_NOOP("SelectionEdits", "\"%1\" is not a time: type it as 83.456, 1:23.456 or 00:01:23.456."),
            typed);
    SelectionTimes next = current;
    switch (field) {
    case SelectionField::Begin:
        if (*time > songLength)
            return TooLong(songLength);
        if (*time > current.end)
            //: %1 is the end marker's time
            return Refused(QT_TRANSLATE_NOOP("SelectionEdits", "The begin cannot lie after the end (%1)."),
                           ClockText(current.end));
        next.begin = *time;
        break;
    case SelectionField::End:
        if (*time > songLength)
            return TooLong(songLength);
        if (*time < current.begin)
            //: %1 is the begin marker's time
            return Refused(QT_TRANSLATE_NOOP("SelectionEdits", "The end cannot lie before the begin (%1)."),
                           ClockText(current.begin));
        next.end = *time;
        break;
    case SelectionField::Length:
        if (current.begin + *time > songLength)
            //: %1 is the begin marker's time, %2 the time left from it to the song's end
            return Refused(QT_TRANSLATE_NOOP("SelectionEdits", "From %1 the song has only %2 left."),
                           ClockText(current.begin), ClockText(songLength - current.begin));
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
