#pragma once
// Where a suggestion of the hook finder cuts the song, to the millisecond, and how the
// status bar tells why it was chosen. The window's "Suggest a ringtone" and the ringtone
// command both place a suggestion through it, so that what the window would save is what
// the command writes.
#include <QString>

#include "analysis/HookFinder.h"
#include "base/MediaTime.h"

class CutPointFinder;

// The ringtone lengths offered (seconds), and the one chosen until the user picks another.
inline constexpr int kSuggestedLengths[] = {20, 30, 40};
inline constexpr int kDefaultSuggestedLength = 30;

struct SuggestedCut {
    MediaTime begin;
    MediaTime end;
};

// The suggestion placed on a song of the given length: its length exactly the suggested
// one (whole bars on a steady beat, else the asked length), its begin on the nearest
// millisecond within the song, then settled where both ends lie nearest a zero crossing
// of the song's own wave (not the analysis's reduced copy of it) by cutPoints, if given,
// so that the cut never clicks; the end at most the song's end.
SuggestedCut PlaceSuggestion(const HookFinder::Suggestion& suggestion, MediaTime songEnd, CutPointFinder* cutPoints);

// Why it was chosen, as the status bar tells it: "the chorus, heard 3 times, 16 bars at
// 128 BPM", "..., in free time".
QString SuggestionReasonText(const HookFinder::Suggestion& suggestion);

// The notification suggestion placed the same way: its length exactly the suggested one,
// its begin settled just ahead of its attack where both ends lie nearest zero.
struct PlacedNotification {
    SuggestedCut cut;
    MediaTime fadeOut;   // where the sound does not decay at its end, it fades over this long
};
PlacedNotification PlaceNotification(const HookFinder::Notification& notification, MediaTime songEnd,
                                     CutPointFinder* cutPoints);

// Why the notification was chosen, as the status bar tells it: "a short phrase of the
// chorus, heard 3 times", "..., with a short fade-out".
QString NotificationReasonText(const HookFinder::Notification& notification);
