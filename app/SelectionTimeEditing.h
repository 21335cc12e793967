#pragma once
// The selection placed to the millisecond from the keyboard: a double click on Begin Pos,
// End Pos or Length opens a small editor over the label where a time is typed ("83.456",
// "1:23.456" or "00:01:23.456", with a point or a decimal comma; Enter or Tab takes it, and
// so does a click elsewhere; Escape cancels), and Alt+Left / Alt+Right move the marker placed
// last by 10 ms, with Shift (or Ctrl+Shift+Left / Ctrl+Shift+Right) by 100 ms. Tab reaches
// the three labels, and Return or F2 opens the editor of the one focused. A marker changed so holds its exact time; the
// selection stays within the song and its end never lies before its begin. A refused time
// is told in the status bar and changes nothing; Enter and Tab leave the editor open to be
// mended. The refusal is shown until the next edit.
#include <QObject>
#include <functional>

#include "base/MediaTime.h"
#include "strip/SelectionEdits.h"
#include "strip/SelectionHistory.h"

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
    // The window has seen the selection as it is: a refusal told before it changed (by
    // any means) is taken back from the status bar.
    void SelectionSeen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Submit(const QString& text);
    // The editor was left for elsewhere: a good time is taken, a bad one refused.
    void TakeOnLeaving(const QString& text);
    // Tells the user in the status bar; ClearTold takes back what was told, if still shown.
    void Tell(const QString& text);
    void ClearTold();
    // The strip when a song is open; otherwise tells the user and gives null.
    TWaveRender* SongStrip();
    // Sets the markers that differ from before to their exact times.
    void Apply(const SelectionTimes& before, const SelectionTimes& after);

    Parts parts_;
    TimeFieldEditor* editor_;
    SelectionField editing_ = SelectionField::Begin;
    QString told_;   // the status text this put up last
    SelectionState selectionWhenTold_;
    QString opened_;   // the text the editor opened with
};
