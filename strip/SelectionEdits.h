#pragma once
// The selection's times as the nudge keys and the typed-time editor change them. Every
// change keeps both markers within the song and the end never before the begin; a typed
// time that cannot be taken is refused with a text that tells the user why, and changes
// nothing.
#include <optional>
#include <string>

#include "base/MediaTime.h"

struct SelectionTimes {
    MediaTime begin;
    MediaTime end;
};

// The three position labels that can be edited.
enum class SelectionField { Begin, End, Length };

struct TypedTimeOutcome {
    std::optional<SelectionTimes> times;   // the new selection, when the time was taken
    std::string refusal;                   // else why not, in one sentence for the status bar
};

// The selection after the user typed a time into the field: the begin or the end moves
// to it, or the end moves to the begin plus the typed length. Accepts what
// ParseTypedTime reads ("83.456", "1:23.456", "00:01:23.456"), with a decimal comma as well
// as a point ("83,456").
TypedTimeOutcome WithTypedTime(SelectionTimes current, SelectionField field, const std::string& typed,
                               MediaTime songLength);

// The selection with one marker moved by step (negative: earlier), held within the song;
// the begin stops at the end and the end at the begin.
SelectionTimes Nudged(SelectionTimes current, SelectionField marker, MediaTime step, MediaTime songLength);
