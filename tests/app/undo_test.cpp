// Undo and redo of the selection on the real window: every change of the markers is a
// step (marker keys, exact times, a drag as a whole), Ctrl+Z goes back, Ctrl+Shift+Z and
// Ctrl+Y forward, at least 50 steps are kept, a new change drops what was undone, and
// opening a file starts a new history.
#include <gtest/gtest.h>

#include <QAction>
#include <QMouseEvent>
#include <QTest>

#include "strip/WaveRender.h"
#include "support/WindowFixture.h"

using fixtures::WindowFixture;

namespace {

class UndoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        song = w.files.file("tone.wav");
        ASSERT_TRUE(fixtures::MakeTone(song, 120.0, 8000, 1));
        w.form->show();
        w.form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
        w.form->OpenPath(QString::fromStdString(song));
        w.Idle();
    }

    SelectionState Now() const { return w.form->FRender->Selection(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(w.form.get(), key, modifiers);
        w.Idle();
    }
    void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }

    WindowFixture w;
    std::string song;
};

}  // namespace

TEST_F(UndoTest, EachChangeIsAStepBackAndForth)
{
    TWaveRender& strip = *w.form->FRender;
    const SelectionState opened = Now();
    EXPECT_FALSE(w.form->actUndoSelection->isEnabled());

    strip.SetCursorPos(40);
    Key(Qt::Key_B, Qt::NoModifier);   // the begin at the cursor
    const SelectionState marked = Now();
    ASSERT_EQ(marked.beginPos, 40);
    strip.SetEndTime(MediaTime{61234});   // a typed time
    strip.SetBeginTime(MediaTime{31500});
    w.Idle();   // both in one command: one step
    const SelectionState typed = Now();
    Key(Qt::Key_Right, Qt::AltModifier);   // a nudge of the marker placed last
    const SelectionState nudged = Now();
    ASSERT_EQ(nudged.beginExact, MediaTime{31510});
    EXPECT_TRUE(w.form->actUndoSelection->isEnabled());

    Undo();
    EXPECT_EQ(Now(), typed);
    Undo();
    EXPECT_EQ(Now(), marked);
    Undo();
    EXPECT_EQ(Now(), opened);
    Undo();   // nothing more
    EXPECT_EQ(Now(), opened);
    EXPECT_FALSE(w.form->actUndoSelection->isEnabled());

    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Now(), marked);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Now(), typed);
    EXPECT_TRUE(w.form->actRedoSelection->isEnabled());

    // A new change drops what could still be redone.
    strip.SetCursorPos(90);
    Key(Qt::Key_E, Qt::NoModifier);
    const SelectionState ended = Now();
    ASSERT_NE(ended, typed);
    EXPECT_FALSE(w.form->actRedoSelection->isEnabled());
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Now(), ended);
    Undo();
    EXPECT_EQ(Now(), typed);
}

TEST_F(UndoTest, KeepsAtLeastFiftySteps)
{
    TWaveRender& strip = *w.form->FRender;
    const SelectionState opened = Now();
    for (int step = 1; step <= 60; ++step) {
        strip.SetBeginTime(MediaTime{1000 * step});
        w.Idle();
    }
    for (int step = 59; step >= 1; --step) {
        Undo();
        ASSERT_EQ(Now().beginExact, MediaTime{1000 * step}) << "after undoing " << 60 - step << " steps";
    }
    Undo();
    EXPECT_EQ(Now(), opened);
}

TEST_F(UndoTest, ADragIsOneStep)
{
    TWaveRender& strip = *w.form->FRender;
    StripView* view = w.form->imgWave;
    const SelectionState before = Now();
    // The begin triangle at column 100, dragged with Shift (no settling) in steps, the
    // window going idle between them as it does while the pointer moves.
    const int bottom = view->height() - 3;
    auto send = [&](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(x, bottom), view->mapToGlobal(QPointF(x, bottom)), button, held,
                          Qt::ShiftModifier);
        QApplication::sendEvent(view, &event);
        w.Idle();
    };
    const int from = view->XOf(strip.BeginTime()) - 3;
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int x = from + 5; x <= from + 25; x += 5)
        send(QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + 25, Qt::LeftButton, Qt::NoButton);
    ASSERT_NE(Now(), before) << "the marker was dragged";
    ASSERT_TRUE(strip.BeginExact());
    Undo();
    EXPECT_EQ(Now(), before);
}

TEST_F(UndoTest, OpeningAFileStartsANewHistory)
{
    w.form->FRender->SetBeginTime(MediaTime{5000});
    w.Idle();
    ASSERT_TRUE(w.form->actUndoSelection->isEnabled());
    const std::string other = w.files.file("other.wav");
    ASSERT_TRUE(fixtures::MakeTone(other, 90.0, 8000, 1));
    w.form->OpenPath(QString::fromStdString(other));
    w.Idle();
    const SelectionState opened = Now();
    EXPECT_FALSE(w.form->actUndoSelection->isEnabled());
    Undo();
    EXPECT_EQ(Now(), opened);
}
