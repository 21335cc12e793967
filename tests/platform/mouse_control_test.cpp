// The controls' mouse events: the image control and the label raise their click, double
// click, press, release, move, enter and leave events in their own coordinates by the
// click rule; the image keeps its mouse events, the label's go on to its parent as well.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/ImageControl.h"
#include "platform/Label.h"

namespace {

// Writes a point as "x,y", so Place(3, 4) gives "3,4", the form every expected list below uses.
std::string Place(int x, int y)
{
    return std::to_string(x) + "," + std::to_string(y);
}

// Any button but the left and the right one is written "other".
std::string Button(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "other";
}

// The control's top-left corner in the parent. A point in the parent's coordinates is the
// control's point plus (10, 20), so the label's 1,2 reaches the parent as 11,22 and 3,4 as 13,24.
const QPoint kControlPlace(10, 20);

// A window that writes down the mouse events that reach it, in its own coordinates. It
// follows the mouse with no button held, so that a move handed on reaches it.
class RecordingParent : public QWidget {
public:
    RecordingParent()
    {
        resize(200, 100);
        // Without tracking, a move with no button held would not reach mouseMoveEvent, and the
        // label's handed-on "move 11,22" would be missing.
        setMouseTracking(true);
    }

    // The geometry is set before show(), so the control already sits at kControlPlace when
    // mapToGlobal is used for the events.
    void ShowWith(QWidget* control, QSize size)
    {
        control->setGeometry(QRect(kControlPlace, size));
        show();
    }

    std::vector<std::string> seen;

protected:
    void mousePressEvent(QMouseEvent* event) override { Record("press", *event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Record("release", *event); }
    void mouseMoveEvent(QMouseEvent* event) override { Record("move", *event); }

private:
    void Record(const char* what, const QMouseEvent& event)
    {
        // The position is in this window's coordinates, which is why a handed-on event shows the
        // kControlPlace offset.
        const QPoint at = event.position().toPoint();
        seen.push_back(std::string(what) + " " + Place(at.x(), at.y()));
    }
};

// The control's events in the order they were raised.
class ControlEvents : public ::testing::Test {
protected:
    // A handler that writes down what.
    std::function<void()> Note(const std::string& what)
    {
        // `what` is captured by copy, so the handler outlives the argument. `this` is captured
        // too, so the handler writes into this fixture's `seen`.
        return [this, what] { seen.push_back(what); };
    }

    // Made before the window, so that it outlives the control.
    std::vector<std::string> seen;
    // The controls of the derived fixtures are made with this window as their parent, so they are
    // deleted with it and need no delete of their own.
    RecordingParent parent;
};

// kInside lies within both controls (40x30 and 15 pixels high). kOutside's x of 300 lies past both
// controls and past the 200-pixel window.
const QPoint kInside(3, 4);
const QPoint kOutside(300, 4);

// sendEvent delivers at once, so every handler has run when this returns. The order in `seen` is
// the order of the calls.
void Mouse(QWidget* control, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at = kInside,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, at, control->mapToGlobal(at), button, held, modifiers);
    QCoreApplication::sendEvent(control, &event);
}

void Enter(QWidget* control)
{
    QEnterEvent event(kInside, kInside, control->mapToGlobal(kInside));
    QCoreApplication::sendEvent(control, &event);
}

void Leave(QWidget* control)
{
    // A leave event carries no position, unlike the enter event above.
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(control, &event);
}

class ImageMouseTest : public ControlEvents {
protected:
    ImageMouseTest()
    {
        // The member `image` is already made here, because default member initializers run before
        // the constructor body.
        parent.ShowWith(image, QSize(40, 30));
        using Modifiers = Qt::KeyboardModifiers;
        // Gives " shift 3,4" with Shift held and " 3,4" without, so only the press sent with
        // ShiftModifier shows it.
        const auto at = [](Modifiers modifiers, int x, int y) {
            return std::string(modifiers & Qt::ShiftModifier ? " shift " : " ") + Place(x, y);
        };
        QObject::connect(image, &TImage::MouseDown, [this, at](Qt::MouseButton b, Modifiers m, int x, int y) {
            seen.push_back("down " + Button(b) + at(m, x, y));
        });
        QObject::connect(image, &TImage::MouseUp, [this, at](Qt::MouseButton b, Modifiers m, int x, int y) {
            seen.push_back("up " + Button(b) + at(m, x, y));
        });
        QObject::connect(image, &TImage::MouseMove, [this, at](Qt::MouseButtons b, Modifiers m, int x, int y) {
            // A move with the left button held is written "drag", so the move during the press
            // reads "drag 5,6".
            seen.push_back(std::string(b & Qt::LeftButton ? "drag" : "move") + at(m, x, y));
        });
        QObject::connect(image, &TImage::Click, Note("click"));
        QObject::connect(image, &TImage::DblClick, Note("double click"));
        QObject::connect(image, &TImage::MouseEnter, Note("enter"));
        QObject::connect(image, &TImage::MouseLeave, Note("leave"));
    }

    TImage* image = new TImage(&parent);
};

TEST_F(ImageMouseTest, AClickComesBetweenPressAndReleaseInTheImagesCoordinates)
{
    Enter(image);
    Mouse(image, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {1, 2});
    Mouse(image, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, kInside, Qt::ShiftModifier);
    Mouse(image, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {5, 6});
    Mouse(image, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {5, 6});
    Leave(image);
    // Click is raised before the release's own MouseUp, and both use the release point 5,6.
    const std::vector<std::string> expected = {"enter", "move 1,2",    "down left shift 3,4", "drag 5,6",
                                               "click", "up left 5,6", "leave"};
    EXPECT_EQ(seen, expected);
    // The image keeps its mouse events.
    EXPECT_TRUE(parent.seen.empty());
}

TEST_F(ImageMouseTest, OnlyALeftPressReleasedOverTheImageIsAClick)
{
    Mouse(image, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    // A left release at kOutside ends the press without a click. The right press and release give
    // no click either, and neither does the last left release, which has no press before it.
    Mouse(image, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, kOutside);
    Mouse(image, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    Mouse(image, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
    Mouse(image, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    const std::vector<std::string> expected = {"down left 3,4", "up left 300,4", "down right 3,4", "up right 3,4",
                                               "up left 3,4"};
    EXPECT_EQ(seen, expected);
}

TEST_F(ImageMouseTest, TheSecondPressOfADoubleClickIsNoClick)
{
    Mouse(image, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    Mouse(image, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    // The double-click event is written "double click" and then "down". Its release gives only
    // "up", with no second click.
    Mouse(image, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
    Mouse(image, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    const std::vector<std::string> expected = {"down left 3,4", "click",         "up left 3,4",
                                               "double click",  "down left 3,4", "up left 3,4"};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(parent.seen.empty());
}

class LabelMouseTest : public ControlEvents {
protected:
    TLabel* label = new TLabel(&parent);

    // Only move, click, double click and leave are connected, so the Enter in the tests leaves no
    // line in `seen`.
    LabelMouseTest()
    {
        QObject::connect(label, &TLabel::MouseMove, [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) {
            seen.push_back("move " + Place(x, y));
        });
        QObject::connect(label, &TLabel::Click, Note("click"));
        QObject::connect(label, &TLabel::DoubleClick, Note("double click"));
        QObject::connect(label, &TLabel::MouseLeave, Note("leave"));
        label->SetCaption("A label");
        parent.ShowWith(label, QSize(60, 15));
    }
};

TEST_F(LabelMouseTest, RaisesItsEventsAndHandsTheMouseOnToItsParent)
{
    Enter(label);
    Mouse(label, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {1, 2});
    Mouse(label, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    Mouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    Leave(label);
    const std::vector<std::string> expected = {"move 1,2", "click", "leave"};
    EXPECT_EQ(seen, expected);
    // The parent writes down only press, release and move, so the label's enter and leave do not
    // show here.
    const std::vector<std::string> parentSaw = {"move 11,22", "press 13,24", "release 13,24"};
    EXPECT_EQ(parent.seen, parentSaw);
}

TEST_F(LabelMouseTest, ALeftDoubleClickIsADoubleClickAndAReleaseOutsideNoClick)
{
    // A right-button double click and the release at kOutside raise nothing. Only the left double
    // click is written.
    Mouse(label, QEvent::MouseButtonDblClick, Qt::RightButton, Qt::RightButton);
    Mouse(label, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
    Mouse(label, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    Mouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, kOutside);
    Mouse(label, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
    const std::vector<std::string> expected = {"double click"};
    EXPECT_EQ(seen, expected);
}

}  // namespace
