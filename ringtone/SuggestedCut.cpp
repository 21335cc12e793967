#include "ringtone/SuggestedCut.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "ringtone/CutPointFinder.h"

namespace {

// How much earlier than suggested a begin may settle at a zero crossing of the song: a
// suggestion begins just ahead of an attack, which the cut must not lose.
constexpr MediaTime kCrossingReach{8};

// The window's status bar shows these texts, and the ringtone command writes them (in
// English, as it installs no translation).
QString ReasonText(const HookFinder::Suggestion& suggestion)
{
    switch (suggestion.reason) {
    case HookFinder::Reason::Chorus:
        return QCoreApplication::translate("SuggestedCut", "the chorus, heard %n times", nullptr, suggestion.heard);
    case HookFinder::Reason::RepeatedPart:
        return QCoreApplication::translate("SuggestedCut", "a repeated part, heard %n times", nullptr, suggestion.heard);
    case HookFinder::Reason::Loudest:
        break;
    }
    return QCoreApplication::translate("SuggestedCut", "the loudest part");
}

// Why it was chosen, with how it keeps time: its bars and tempo, or that the music has
// no steady beat.
QString WithTimingText(const QString& reason, const HookFinder::Suggestion& suggestion)
{
    switch (suggestion.timing) {
    case HookFinder::Timing::Bars: {
        //: %1 is why the part was chosen ("the chorus, heard 3 times"), %2 the tempo
        QString text = QCoreApplication::translate("SuggestedCut", "%1, %n bars at %2 BPM", nullptr, suggestion.bars);
        // The texts' own language, English, has no catalogue to give its singular: where
        // none translated the text, one bar is told here.
        if (suggestion.bars == 1 && text == QStringLiteral("%1, 1 bars at %2 BPM"))
            text = QStringLiteral("%1, 1 bar at %2 BPM");
        return text.arg(reason, QString::number(std::lround(suggestion.bpm)));
    }
    case HookFinder::Timing::FreeTime:
        //: %1 is why the part was chosen ("the chorus, heard 3 times"); the music has no steady beat
        return QCoreApplication::translate("SuggestedCut", "%1, in free time").arg(reason);
    case HookFinder::Timing::WholeSong:
        break;
    }
    return reason;
}

// A cut from begin to end seconds, settled at zero crossings of the song's own wave.
SuggestedCut PlaceCut(double beginSeconds, double endSeconds, MediaTime songEnd, CutPointFinder* cutPoints)
{
    const MediaTime length{std::llround((endSeconds - beginSeconds) * MediaTime::kPerSecond)};
    MediaTime begin{std::clamp<int64_t>(std::llround(beginSeconds * MediaTime::kPerSecond), 0, songEnd.milliseconds)};
    if (cutPoints)
        begin = cutPoints->QuietBeginOfCut(begin, length, kCrossingReach);
    const MediaTime end = std::min(begin + length, songEnd);
    return {begin, std::max(end, begin)};
}

// The part a notification's phrase was taken from.
QString NotificationPartText(const HookFinder::Notification& notification)
{
    switch (notification.reason) {
    case HookFinder::Reason::Chorus:
        return QCoreApplication::translate("SuggestedCut", "a short phrase of the chorus, heard %n times", nullptr,
                                           notification.heard);
    case HookFinder::Reason::RepeatedPart:
        return QCoreApplication::translate("SuggestedCut", "a short phrase of a repeated part, heard %n times",
                                           nullptr, notification.heard);
    case HookFinder::Reason::Loudest:
        break;
    }
    return QCoreApplication::translate("SuggestedCut", "a short phrase of the loudest part");
}

}  // namespace

SuggestedCut PlaceSuggestion(const HookFinder::Suggestion& suggestion, MediaTime songEnd, CutPointFinder* cutPoints)
{
    return PlaceCut(suggestion.begin, suggestion.end, songEnd, cutPoints);
}

QString SuggestionReasonText(const HookFinder::Suggestion& suggestion)
{
    return WithTimingText(ReasonText(suggestion), suggestion);
}

PlacedNotification PlaceNotification(const HookFinder::Notification& notification, MediaTime songEnd,
                                     CutPointFinder* cutPoints)
{
    return {PlaceCut(notification.begin, notification.end, songEnd, cutPoints),
            MediaTime{std::llround(notification.fadeOut * MediaTime::kPerSecond)}};
}

QString NotificationReasonText(const HookFinder::Notification& notification)
{
    const QString part = NotificationPartText(notification);
    if (notification.fadeOut <= 0)
        return part;
    //: %1 is why the phrase was chosen ("a short phrase of the chorus, heard 3 times"); its end fades out
    return QCoreApplication::translate("SuggestedCut", "%1, with a short fade-out").arg(part);
}
