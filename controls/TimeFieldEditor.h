#pragma once
// A small line editor laid over a label, for typing a value in place: it opens with the
// label's value selected; Enter or Tab hands the text on (the owner then closes it, or
// leaves it open after telling why the text was refused), and so does leaving it (Left:
// the owner takes a good text and closes it either way); Escape cancels. It takes Escape,
// Enter and Tab for itself even where the window binds them to commands of its own.
#include <QLineEdit>
#include <QPointer>

class TimeFieldEditor : public QLineEdit {
    Q_OBJECT
public:
    explicit TimeFieldEditor(QWidget* parent);

    // Shows the editor over `over` (a widget of the same parent), holding text, all of
    // it selected, with the keyboard focus.
    void Open(QWidget* over, const QString& text);
    // Hides it without a word.
    void Close();
    bool IsOpen() const { return isVisible(); }

signals:
    void Submitted(const QString& text);
    // The focus went elsewhere (a click outside) while the editor was open; it is hidden.
    void Left(const QString& text);
    void Cancelled();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPointer<QWidget> over_;   // what it was opened over
};
