#pragma once
// Undo and redo for the selection: where the begin and end markers stand (their columns,
// and their exact times where they hold one). The window shows it the selection as it is
// whenever it goes idle; a change since the last one it saw becomes one step, so that a
// command that moves both markers (a suggestion, a typed time) is one step, and a drag,
// shown only once it has ended, is one step too. Opening a file starts a new history.
#include <cstdint>
#include <deque>
#include <optional>

#include "base/MediaTime.h"

struct SelectionState {
    int32_t beginPos = 0;
    int32_t endPos = 0;
    std::optional<MediaTime> beginExact;
    std::optional<MediaTime> endExact;

    friend bool operator==(const SelectionState& a, const SelectionState& b)
    {
        return a.beginPos == b.beginPos && a.endPos == b.endPos && a.beginExact == b.beginExact &&
               a.endExact == b.endExact;
    }
    friend bool operator!=(const SelectionState& a, const SelectionState& b) { return !(a == b); }
};

class SelectionHistory {
public:
    // Steps kept for undoing; the oldest go beyond.
    static constexpr std::size_t kMostSteps = 100;

    // A new file: nothing to undo or redo; the selection is as given.
    void Reset(const SelectionState& current);
    // The selection as it is now: if it changed since it was last seen, the change is a
    // step to undo, and what was undone can no longer be redone.
    void Observe(const SelectionState& current);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The selection to go back to from the current one (a change not yet seen counts as a
    // step first); none when there is nothing to undo.
    std::optional<SelectionState> Undo(const SelectionState& current);
    // The selection to go forward to again; none when nothing was undone.
    std::optional<SelectionState> Redo(const SelectionState& current);

private:
    SelectionState last_;
    std::deque<SelectionState> undo_;
    std::deque<SelectionState> redo_;
};
