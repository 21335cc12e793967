// The time editor and the keys on the real window (offscreen): Tab and a click elsewhere
// take a typed time, a decimal comma is read, a refusal stays until the next edit, an
// empty exact selection is refused before the Save dialog; Tab reaches the strip and the
// three time fields, which open their editor on Return or F2; Ctrl+Shift+arrows nudge by
// 100 ms; undo takes back the status of the selection it undoes.
#include <gtest/gtest.h>

#include <QTest>

#include "app/appDefine.h"
#include "controls/TimeFieldEditor.h"
#include "strip/WaveRender.h"
#include "support/SongWindowTest.h"
#include "support/WindowFixture.h"

using fixtures::WindowFixture;

namespace {

class EditingKeysTest : public fixtures::ToneWindowTest<> {
protected:
    QWidget* Focused() const { return QApplication::focusWidget(); }
    // Opens the label's editor and types text into it, without taking it.
    void TypeInto(TLabel* label, const QString& text) { TypeIntoEditor(label, text); }
    QString Status() const { return w.form->sb_status->Caption(); }
};

}  // namespace

TEST_F(EditingKeysTest, TabAndAClickElsewhereTakeTheTimeAndADecimalCommaIsRead)
{
    TypeInto(w.form->lblBeginPos, "12,5");
    QTest::keyClick(&Editor(), Qt::Key_Tab);
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(Strip().BeginTime(), MediaTime{12500});
    EXPECT_EQ(Focused(), w.form->lblBeginPos) << "Tab goes on from the field";

    TypeInto(w.form->lblEndPos, "0:20,25");
    QTest::mouseClick(w.form->imgBack, Qt::LeftButton, Qt::NoModifier, QPoint(300, 390));
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(Strip().EndTime(), MediaTime{20250});

    // A bad time is refused as Return refuses it: told, nothing changed, still open on Tab.
    TypeInto(w.form->lblEndPos, "20;5");
    QTest::keyClick(&Editor(), Qt::Key_Tab);
    EXPECT_TRUE(Editor().isVisible());
    EXPECT_TRUE(Status().contains("is not a time")) << Status().toStdString();
    // Left for elsewhere, it is refused and the editor goes; nothing changes.
    QTest::mouseClick(w.form->imgBack, Qt::LeftButton, Qt::NoModifier, QPoint(300, 390));
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_EQ(Strip().EndTime(), MediaTime{20250});
    // Opened and left unchanged, it changes nothing: a marker on its column stays there.
    Strip().SetBeginPos(101);
    QTest::mouseDClick(w.form->lblBeginPos, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(w.form->imgBack, Qt::LeftButton, Qt::NoModifier, QPoint(300, 390));
    EXPECT_EQ(Strip().BeginPos(), 101);
    EXPECT_FALSE(Strip().BeginExact());
}

TEST_F(EditingKeysTest, ARefusalLastsUntilTheNextEdit)
{
    TypeInto(w.form->lblEndPos, "5");
    QTest::keyClick(&Editor(), Qt::Key_Return);
    ASSERT_EQ(Status(), "The end cannot lie before the begin (00:00:20).");
    QTest::keyClick(&Editor(), Qt::Key_Escape);
    w.Idle();
    EXPECT_EQ(Status(), "The end cannot lie before the begin (00:00:20).") << "nothing has happened since";
    // An edit by any means (here a key that marks the end) takes it back.
    Strip().SetCursorPos(170);
    QTest::keyClick(w.form.get(), Qt::Key_E);
    w.Idle();
    EXPECT_EQ(Status(), "");
    // And a good typed time after a refusal.
    TypeInto(w.form->lblBeginPos, "x");
    QTest::keyClick(&Editor(), Qt::Key_Return);
    ASSERT_FALSE(Status().isEmpty());
    Editor().selectAll();
    QTest::keyClicks(&Editor(), "21");
    QTest::keyClick(&Editor(), Qt::Key_Return);
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(Strip().BeginTime(), MediaTime::FromSeconds(21));
}

TEST_F(EditingKeysTest, AnEmptyExactSelectionIsRefusedBeforeTheSaveDialog)
{
    TypeInto(w.form->lblSelectedLength, "0");
    QTest::keyClick(&Editor(), Qt::Key_Return);
    ASSERT_EQ(Strip().EndTime(), Strip().BeginTime());
    w.form->btnSaveClick(w.form->btnSave);
    EXPECT_TRUE(w.dialogs.saveRequests.isEmpty()) << "no dialog";
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_EQ(w.dialogs.messages[0].text, "The selection is empty: place its end after its begin, then save.");
    EXPECT_FALSE(IsConverting);
}

TEST_F(EditingKeysTest, TabReachesTheStripAndTheTimeFieldsWhichReturnOrF2Open)
{
    w.form->MouseEffectImage1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    ASSERT_EQ(Focused(), w.form->imgWave);
    const int32_t cursor = Strip().CursorPos();
    QTest::keyClick(Focused(), Qt::Key_Right);
    EXPECT_EQ(Strip().CursorPos(), cursor + 1) << "the strip's arrows move the cursor";
    QTest::keyClick(Focused(), Qt::Key_Tab);
    ASSERT_EQ(Focused(), w.form->lblBeginPos);
    QTest::keyClick(Focused(), Qt::Key_Return);
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(Editor().text(), "00:00:20");
    QTest::keyClick(&Editor(), Qt::Key_Escape);
    EXPECT_FALSE(Editor().isVisible());
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    ASSERT_EQ(Focused(), w.form->lblSelectedLength);
    QTest::keyClick(Focused(), Qt::Key_F2);
    ASSERT_TRUE(Editor().isVisible());
    EXPECT_EQ(Editor().text(), "00:00:10");
    QTest::keyClicks(&Editor(), "7");
    QTest::keyClick(&Editor(), Qt::Key_Return);
    EXPECT_EQ(Strip().EndTime(), MediaTime::FromSeconds(27));
}

TEST_F(EditingKeysTest, CtrlShiftArrowsNudgeByATenthOfASecondAsShiftAltDoes)
{
    TypeInto(w.form->lblBeginPos, "10");
    QTest::keyClick(&Editor(), Qt::Key_Return);
    QTest::keyClick(w.form.get(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Strip().BeginTime(), MediaTime{10100});
    QTest::keyClick(w.form.get(), Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Strip().BeginTime(), MediaTime{10200});
    QTest::keyClick(w.form.get(), Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Strip().BeginTime(), MediaTime{10100});
}

TEST_F(EditingKeysTest, UndoTakesBackTheStatusOfTheSelectionItUndoes)
{
    Strip().SetBeginTime(MediaTime{12000});
    Strip().SetEndTime(MediaTime{42000 - 10000});
    w.form->sb_status->SetCaption("Suggested 00:00:12 - 00:00:32: the chorus");
    w.Idle();
    w.form->actUndoSelection->trigger();
    EXPECT_EQ(Strip().BeginPos(), 100);
    EXPECT_EQ(Status(), "");
}
