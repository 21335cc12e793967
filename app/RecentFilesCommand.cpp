// Recent files: the Open button's context menu, and Ctrl+R, list the last eight files
// opened (app/RecentFiles.h), most recent first; choosing one opens it as the Open command
// does; "Clear the list" at its foot forgets them all. A file that is no longer there is
// shown, greyed out, so that the list does not change under the user's eyes. A name that is not UTF-8 is listed with U+FFFD in place of
// its odd bytes, and opened by its bytes.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QShortcut>

#include "app/RecentFiles.h"
#include "app/mainunit.h"
#include "platform/ErrorHandler.h"
#include "platform/FilePathBytes.h"

void TMainForm::CreateRecentFilesMenu()
{
    btnOpen->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(btnOpen, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowRecentFiles(btnOpen->mapToGlobal(at)); });
    auto* key = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_R), this);
    key->setObjectName("keyRecentFiles");
    connect(key, &QShortcut::activated, this,
            [this] { ShowRecentFiles(btnOpen->mapToGlobal(QPoint(0, btnOpen->height()))); });
}

QMenu* TMainForm::MakeRecentFilesMenu()
{
    auto* menu = new QMenu(tr("Recent files"), this);
    menu->setObjectName("menuRecentFiles");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QStringList paths = RecentFiles::Paths();
    if (paths.isEmpty())
        menu->addAction(tr("No recent files"))->setEnabled(false);
    for (const QString& path : paths) {
        const QFileInfo file(path);
        // The name first, which the user looks for; the folder after it tells two alike apart.
        QAction* entry = menu->addAction(PathForDisplay(file.fileName() + "  —  " +
                                                        QDir::toNativeSeparators(file.absolutePath())));
        entry->setData(path);
        entry->setToolTip(PathForDisplay(path));
        entry->setEnabled(IsRegularFileAt(path));
        connect(entry, &QAction::triggered, this, [this, path] { RunHandler([&] { OpenPath(path); }); });
    }
    if (!paths.isEmpty()) {
        menu->addSeparator();
        QAction* clear = menu->addAction(tr("Clear the list"));
        clear->setObjectName("actClearRecentFiles");
        connect(clear, &QAction::triggered, this, [] { RecentFiles::Clear(); });
    }
    return menu;
}

void TMainForm::ShowRecentFiles(const QPoint& at)
{
    MakeRecentFilesMenu()->popup(at);
}
