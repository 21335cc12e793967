// Undo and redo of the selection (strip/SelectionHistory.h): Ctrl+Z, and Ctrl+Shift+Z or
// Ctrl+Y, and the strip's context menu. Every change of the markers counts, by any means
// (keys, buttons, clicks and drags on the strip, typed times, nudges, suggestions): the
// idle handler shows the history each change once the window has done with it.
#include <QAction>

#include "app/MarkerDrag.h"
#include "app/SelectionTimeEditing.h"
#include "app/mainunit.h"
#include "platform/ErrorHandler.h"
#include "strip/WaveRender.h"

void TMainForm::CreateUndoCommands()
{
    actUndoSelection = new QAction(tr("Undo"), this);
    actUndoSelection->setObjectName("actUndoSelection");
    actUndoSelection->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Z));
    actUndoSelection->setEnabled(false);
    connect(actUndoSelection, &QAction::triggered, this, [this] { RunHandler([&] { UndoSelection(); }); });
    actRedoSelection = new QAction(tr("Redo"), this);
    actRedoSelection->setObjectName("actRedoSelection");
    actRedoSelection->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z),
                                    QKeySequence(Qt::ControlModifier | Qt::Key_Y)});
    actRedoSelection->setEnabled(false);
    connect(actRedoSelection, &QAction::triggered, this, [this] { RunHandler([&] { RedoSelection(); }); });
    // In the window, so that the keys work wherever the focus is (a time being typed
    // keeps its own Ctrl+Z for its text); in the strip's menu, to be found.
    addAction(actUndoSelection);
    addAction(actRedoSelection);
    imgWave->addAction(actUndoSelection);
    imgWave->addAction(actRedoSelection);
}

void TMainForm::ObserveSelection()
{
    // A marker being dragged is seen once it has been let go: the whole drag is one step.
    if (!FRender || (markerDrag_ && markerDrag_->Dragging()))
        return;
    selectionHistory_.Observe(FRender->Selection());
    if (selectionTimeEditing_)
        selectionTimeEditing_->SelectionSeen();
    actUndoSelection->setEnabled(selectionHistory_.CanUndo());
    actRedoSelection->setEnabled(selectionHistory_.CanRedo());
}

void TMainForm::UndoSelection()
{
    if (!FRender)
        return;
    if (const auto earlier = selectionHistory_.Undo(FRender->Selection())) {
        FRender->SetSelection(*earlier);
        // What the status told of the selection undone ("Suggested ...") no longer holds.
        sb_status->SetCaption(QString());
    }
    ObserveSelection();
}

void TMainForm::RedoSelection()
{
    if (!FRender)
        return;
    if (const auto later = selectionHistory_.Redo(FRender->Selection())) {
        FRender->SetSelection(*later);
        // What the status told of the selection undone ("Suggested ...") no longer holds.
        sb_status->SetCaption(QString());
    }
    ObserveSelection();
}

void TMainForm::StartSelectionHistory()
{
    if (FRender)
        selectionHistory_.Reset(FRender->Selection());
    ObserveSelection();
}
