#include "app/SuggestedCut.h"

#include <algorithm>
#include <cmath>

#include "app/CutPointFinder.h"

namespace {

// How much earlier than suggested a begin may settle at a zero crossing of the song: a
// suggestion begins just ahead of an attack, which the cut must not lose.
constexpr MediaTime kCrossingReach{8};

QString ReasonText(const HookFinder::Suggestion& suggestion)
{
    switch (suggestion.reason) {
    case HookFinder::Reason::Chorus:
        return QString("the chorus, heard %1 times").arg(suggestion.heard);
    case HookFinder::Reason::RepeatedPart:
        return QString("a repeated part, heard %1 times").arg(suggestion.heard);
    case HookFinder::Reason::Loudest:
        break;
    }
    return "the loudest part";
}

// How the suggestion keeps time: its bars and tempo, or that the music has no steady beat.
QString TimingText(const HookFinder::Suggestion& suggestion)
{
    switch (suggestion.timing) {
    case HookFinder::Timing::Bars:
        return QString(", %1 bars at %2 BPM").arg(suggestion.bars).arg(std::lround(suggestion.bpm));
    case HookFinder::Timing::FreeTime:
        return ", in free time";
    case HookFinder::Timing::WholeSong:
        break;
    }
    return QString();
}

}  // namespace

SuggestedCut PlaceSuggestion(const HookFinder::Suggestion& suggestion, MediaTime songEnd, CutPointFinder* cutPoints)
{
    const MediaTime length{std::llround((suggestion.end - suggestion.begin) * MediaTime::kPerSecond)};
    MediaTime begin{std::clamp<int64_t>(std::llround(suggestion.begin * MediaTime::kPerSecond), 0,
                                        songEnd.milliseconds)};
    if (cutPoints)
        begin = cutPoints->QuietBeginOfCut(begin, length, kCrossingReach);
    const MediaTime end = std::min(begin + length, songEnd);
    return {begin, std::max(end, begin)};
}

QString SuggestionReasonText(const HookFinder::Suggestion& suggestion)
{
    return ReasonText(suggestion) + TimingText(suggestion);
}
