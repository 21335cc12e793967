#include "app/DialogStart.h"

#include <QDir>
#include <QFileInfo>

#include "app/UserSettings.h"
#include "platform/FilePathBytes.h"

namespace {

const char* const kOpenFolderKey = "Dialogs/OpenFolder";
const char* const kSaveFolderKey = "Dialogs/SaveFolder";

// A remembered folder that is still there; a removed or renamed one is forgotten, and
// the dialog then starts where it would have started without it.
QString ExistingFolder(const QString& key)
{
    const QString folder = UserSettings().value(key).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

// A folder whose name is not UTF-8 is not remembered: the settings and the dialog take
// text, and would name another folder.
void RememberFolderOf(const QString& key, const QString& chosenPath)
{
    if (chosenPath.isEmpty())
        return;
    const QString folder = QFileInfo(chosenPath).absolutePath();
    if (!HasBytesOutsideUtf8(folder))
        UserSettings().setValue(key, folder);
}

}  // namespace

QString OpenDialogStart()
{
    return ExistingFolder(kOpenFolderKey);
}

void RememberOpenDialogAnswer(const QString& chosenPath)
{
    RememberFolderOf(kOpenFolderKey, chosenPath);
}

QString ProposedRingtonePath(const QString& folder, const QString& sourcePath, const QString& extension)
{
    // The suffix keeps the name apart from the song's even when the song is an MP3 in the
    // same folder; the whole base name is kept, dots and all ("a.b.mp3" -> "a.b (ringtone)").
    const QString baseName = QFileInfo(sourcePath).completeBaseName();
    return QDir(folder).filePath(baseName + " (ringtone)" + extension);
}

QString SaveDialogStart(const QString& sourcePath, const QString& extension)
{
    QString folder = ExistingFolder(kSaveFolderKey);
    if (folder.isEmpty())
        folder = QFileInfo(sourcePath).absolutePath();
    return ProposedRingtonePath(folder, sourcePath, extension);
}

void RememberSaveDialogAnswer(const QString& chosenPath)
{
    RememberFolderOf(kSaveFolderKey, chosenPath);
}

ChosenPath SaveDialogAnswerPath(const QString& answer, const QString& proposed)
{
    // The proposal without its extension: "<folder>/<song's base name> (ringtone)".
    const QString stem = proposed.left(proposed.lastIndexOf('.'));
    const QString rest = answer.mid(stem.size());
    if (HasBytesOutsideUtf8(stem) && answer.startsWith(PathForDisplay(stem)) && !rest.contains('/'))
        return {stem + rest, {}};
    return ResolveChosenPath(answer);
}
