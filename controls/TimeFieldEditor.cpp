#include "controls/TimeFieldEditor.h"

#include <QKeyEvent>

namespace {

// Room for "00:00:00.000" beside the label's own text.
constexpr int kLeastWidth = 110;

bool IsEditorKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Escape || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

TimeFieldEditor::TimeFieldEditor(QWidget* parent) : QLineEdit(parent)
{
    hide();
    setObjectName("timeFieldEditor");
    setAccessibleName(tr("Time"));
}

void TimeFieldEditor::Open(QWidget* over, const QString& text)
{
    const QRect area = over->geometry();
    setGeometry(area.x(), area.y() - 3, std::max(area.width(), kLeastWidth), area.height() + 6);
    setText(text);
    selectAll();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    over_ = over;
}

void TimeFieldEditor::Close()
{
    // Hidden first, so that the focus leaving it is no cancellation. The focus goes back
    // to the field it was opened over where that takes focus, so that Tab goes on from it.
    hide();
    if (over_ && over_->focusPolicy() != Qt::NoFocus)
        over_->setFocus(Qt::OtherFocusReason);
    else if (parentWidget())
        parentWidget()->setFocus(Qt::OtherFocusReason);
}

bool TimeFieldEditor::event(QEvent* event)
{
    // Tab takes the time as Enter does, rather than moving the focus on without it.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            emit Submitted(text());
            return true;
        }
    }
    // The window's own shortcut for Escape (stop) must not take the key from the editor.
    if (event->type() == QEvent::ShortcutOverride && IsEditorKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void TimeFieldEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Close();
        emit Cancelled();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit Submitted(text());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TimeFieldEditor::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (isVisible() && event->reason() != Qt::PopupFocusReason) {
        hide();
        emit Left(text());
    }
}
