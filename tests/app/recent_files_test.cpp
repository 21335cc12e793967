// Recent files on the real window: the files opened last are listed in the Open button's
// context menu, most recent first, eight at most, kept for the next session; a file that
// is gone is greyed out; choosing one opens it; Ctrl+R shows the list.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <cstdio>

#include "support/WindowFixture.h"

using fixtures::WindowFixture;

namespace {

QStringList Listed(TMainForm& form)
{
    QMenu* menu = form.MakeRecentFilesMenu();
    QStringList paths;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->objectName() != "actClearRecentFiles")
            paths.append(action->isEnabled() ? action->data().toString() : "(off) " + action->data().toString());
    menu->deleteLater();
    return paths;
}

// The menu's entry that clears the list, if it has one.
QAction* ClearEntry(const QMenu& menu)
{
    for (QAction* action : menu.actions())
        if (action->objectName() == "actClearRecentFiles")
            return action;
    return nullptr;
}

}  // namespace

TEST(RecentFiles, TheLastEightOpenedComeFirstAndStayForTheNextSession)
{
    WindowFixture w;
    std::vector<std::string> tones;
    for (int i = 0; i < 10; ++i) {
        tones.push_back(w.files.file("tone" + std::to_string(i) + ".wav"));
        ASSERT_TRUE(fixtures::MakeTone(tones.back(), 1.0, 8000, 1));
    }
    EXPECT_EQ(Listed(*w.form), QStringList{"(off) "}) << "an empty list says so";
    for (const std::string& tone : tones)
        w.form->OpenPath(QString::fromStdString(tone));
    // The second is opened again: it moves to the top, not twice in the list.
    w.form->OpenPath(QString::fromStdString(tones[8]));
    QStringList expected;
    expected << QString::fromStdString(tones[8]) << QString::fromStdString(tones[9]);
    for (int i = 7; i >= 2; --i)
        expected << QString::fromStdString(tones[std::size_t(i)]);
    EXPECT_EQ(Listed(*w.form), expected);

    // A file that cannot be opened is not remembered (the command's error goes to the
    // error box, which the window's handler shows).
    const std::string notAudio = w.files.file("notes.wav");
    fixtures::WriteFile(notAudio, "not audio\n");
    EXPECT_ANY_THROW(w.form->OpenPath(QString::fromStdString(notAudio)));
    EXPECT_EQ(Listed(*w.form), expected);

    // The next window (the next session) offers the same list; a file deleted since is
    // shown greyed out, in its place.
    w.form.reset();
    std::remove(tones[9].c_str());
    w.form = std::make_unique<TMainForm>();
    expected[1] = "(off) " + expected[1];
    EXPECT_EQ(Listed(*w.form), expected);
}

TEST(RecentFiles, ChoosingAnEntryOpensItAndCtrlRShowsTheList)
{
    WindowFixture w;
    const std::string first = w.files.file("first.wav"), second = w.files.file("second.wav");
    ASSERT_TRUE(fixtures::MakeTone(first, 2.0, 8000, 1));
    ASSERT_TRUE(fixtures::MakeTone(second, 1.0, 8000, 1));
    w.form->OpenPath(QString::fromStdString(first));
    w.form->OpenPath(QString::fromStdString(second));
    ASSERT_EQ(w.form->FSourceFile, QString::fromStdString(second));

    QMenu* menu = w.form->MakeRecentFilesMenu();
    ASSERT_EQ(menu->actions().size(), 4) << "two files, a separator and Clear the list";
    EXPECT_TRUE(menu->actions()[1]->text().startsWith("first.wav"));
    menu->actions()[1]->trigger();
    EXPECT_EQ(w.form->FSourceFile, QString::fromStdString(first));
    menu->deleteLater();

    w.form->show();
    w.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
    QTest::keyClick(w.form.get(), Qt::Key_R, Qt::ControlModifier);
    QMenu* shown = nullptr;
    ASSERT_TRUE(WindowFixture::WaitFor([&] {
        shown = w.form->findChild<QMenu*>("menuRecentFiles");
        return shown && shown->isVisible();
    }));
    EXPECT_EQ(shown->actions().size(), 4);
    EXPECT_EQ(shown->actions()[0]->data().toString(), QString::fromStdString(first));
    shown->close();
}

TEST(RecentFiles, TheListCanBeCleared)
{
    WindowFixture w;
    const std::string tone = w.files.file("tone.wav");
    ASSERT_TRUE(fixtures::MakeTone(tone, 1.0, 8000, 1));
    w.form->OpenPath(QString::fromStdString(tone));
    QMenu* menu = w.form->MakeRecentFilesMenu();
    QAction* clear = ClearEntry(*menu);
    ASSERT_TRUE(clear);
    EXPECT_EQ(menu->actions().back(), clear) << "at the menu's foot";
    clear->trigger();
    menu->deleteLater();
    EXPECT_EQ(Listed(*w.form), QStringList{"(off) "}) << "the list is empty, and says so";
    w.form.reset();
    w.form = std::make_unique<TMainForm>();
    EXPECT_EQ(Listed(*w.form), QStringList{"(off) "}) << "and stays so in the next session";
    EXPECT_FALSE(ClearEntry(*w.form->MakeRecentFilesMenu())) << "nothing to clear";
}
