#pragma once
// The selection placed to the millisecond from the keyboard: a double click on Begin Pos,
// End Pos or Length opens a small editor over the label where a time is typed ("83.456",
// "1:23.456" or "00:01:23.456"; Enter takes it, Escape cancels), and Alt+Left / Alt+Right
// move the marker placed last by 10 ms, with Shift by 100 ms. A marker changed so holds
// its exact time; the selection stays within the song and its end never lies before its
// begin. A refused time is told in the status bar, changes nothing, and leaves the editor
// open to be mended.
#include <QObject>
#include <functional>

#include "base/MediaTime.h"
#include "strip/SelectionEdits.h"

class TLabel;
class TWaveRender;
class TimeFieldEditor;
class QWidget;

class SelectionTimeEditing : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget* window;
        TLabel* beginLabel;
        TLabel* endLabel;
        TLabel* lengthLabel;
        TLabel* status;
        std::function<TWaveRender*()> strip;      // null while the window closes
        std::function<MediaTime()> songLength;    // 0 while no song is open
    };

    // Connects the labels' double clicks and makes the nudge keys on the window.
    explicit SelectionTimeEditing(Parts parts);

    // Opens the editor over a field's label.
    void Edit(SelectionField field);
    // Moves the marker placed last by step.
    void Nudge(MediaTime step);
    const TimeFieldEditor& Editor() const { return *editor_; }

private:
    void Submit(const QString& text);
    // The strip when a song is open; otherwise tells the user and gives null.
    TWaveRender* SongStrip();
    // Sets the markers that differ from before to their exact times.
    void Apply(const SelectionTimes& before, const SelectionTimes& after);

    Parts parts_;
    TimeFieldEditor* editor_;
    SelectionField editing_ = SelectionField::Begin;
};
