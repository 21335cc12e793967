/*
 * Keeps the last seen selection between an undo and a redo stack. Observe turns a change into an
 * undo step, while Undo and Redo push the last seen selection onto one stack and take the other's
 * top.
 */
#include "strip/SelectionHistory.h"

void SelectionHistory::Reset(const SelectionState& current)
{
    last_ = current;
    undo_.clear();
    redo_.clear();
}

void SelectionHistory::Observe(const SelectionState& current)
{
    if (current == last_)
        return;
    undo_.push_back(last_);
    if (undo_.size() > kMostSteps)
        undo_.pop_front();
    redo_.clear();
    last_ = current;
}

std::optional<SelectionState> SelectionHistory::Undo(const SelectionState& current)
{
    // An unseen change becomes its own step first, so undo returns to the selection before it.
    Observe(current);
    if (undo_.empty())
        return std::nullopt;
    redo_.push_back(last_);
    last_ = undo_.back();
    undo_.pop_back();
    return last_;
}

std::optional<SelectionState> SelectionHistory::Redo(const SelectionState& current)
{
    Observe(current);
    if (redo_.empty())
        return std::nullopt;
    undo_.push_back(last_);
    last_ = redo_.back();
    redo_.pop_back();
    return last_;
}
