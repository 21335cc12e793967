#pragma once
// The mouse plumbing that the program's controls share. Each press, release, double
// click, move, enter and leave of the control becomes one MouseMoment, in the control's
// own coordinates and with a release marked when it completes a click (ClickTracker);
// the control raises its own events from it in Raise. Widget is the Qt class the control
// is made from.
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/ClickTracker.h"

struct MouseMoment {
    enum Kind { Press, DoublePress, Release, Move, Enter, Leave };

    Kind kind;
    Qt::MouseButton button = Qt::NoButton;    // pressed or released
    Qt::MouseButtons buttons = Qt::NoButton;  // held, during a move
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    int x = 0;
    int y = 0;
    bool click = false;  // a release that completes a click
};

// Whether the Qt class's own handler of each mouse, enter and leave event runs after the
// moment is raised. A label's ignores the mouse events, so its parent gets them too; it
// also takes the second press of a double click as a press, which then starts a click.
enum class QtMouseHandlers { Skipped, RunAfter };

template <class Widget>
class MouseControl : public Widget {
public:
    MouseControl(QWidget* parent, QtMouseHandlers qtHandlers) : Widget(parent), qtHandlers_(qtHandlers)
    {
        // Move events are raised whether or not a button is held, as the window's hover
        // and drag handlers need them.
        this->setMouseTracking(true);
    }

protected:
    // Raises the control's events of one moment, in the order the moments come.
    virtual void Raise(const MouseMoment& moment) = 0;

    void mousePressEvent(QMouseEvent* event) override
    {
        click_.Press(*event);
        Raise(Moment(MouseMoment::Press, *event));
        if (qtHandlers_ == QtMouseHandlers::RunAfter)
            Widget::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        MouseMoment moment = Moment(MouseMoment::Release, *event);
        moment.click = click_.Release(*event, this->rect());
        Raise(moment);
        if (qtHandlers_ == QtMouseHandlers::RunAfter)
            Widget::mouseReleaseEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // The second press of a double click starts no click, unless Qt's handler takes
        // it as a press afterwards.
        if (qtHandlers_ == QtMouseHandlers::Skipped)
            click_.DoubleClick();
        Raise(Moment(MouseMoment::DoublePress, *event));
        if (qtHandlers_ == QtMouseHandlers::RunAfter)
            Widget::mouseDoubleClickEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        Raise(Moment(MouseMoment::Move, *event));
        if (qtHandlers_ == QtMouseHandlers::RunAfter)
            Widget::mouseMoveEvent(event);
    }

    void enterEvent(QEnterEvent* event) override
    {
        Raise({MouseMoment::Enter});
        if (qtHandlers_ == QtMouseHandlers::RunAfter)
            Widget::enterEvent(event);
    }

    void leaveEvent(QEvent* event) override
    {
        Raise({MouseMoment::Leave});
        if (qtHandlers_ == QtMouseHandlers::RunAfter)
            Widget::leaveEvent(event);
    }

private:
    static MouseMoment Moment(MouseMoment::Kind kind, const QMouseEvent& event)
    {
        const QPoint pos = event.position().toPoint();
        return {kind, event.button(), event.buttons(), event.modifiers(), pos.x(), pos.y()};
    }

    const QtMouseHandlers qtHandlers_;
    ClickTracker click_;
};
