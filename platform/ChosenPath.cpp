#include "platform/ChosenPath.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <dirent.h>
#include <sys/stat.h>

#include "platform/FilePathBytes.h"

namespace {

constexpr QChar kReplacementCharacter(0xFFFD);

bool Exists(const QByteArray& path)
{
    struct stat info {};
    return lstat(path.constData(), &info) == 0;
}

// The entries of folder (bytes) that a dialog shows as name: it decodes names as
// QFile::decodeName does.
QList<QByteArray> EntriesShownAs(const QByteArray& folder, const QString& name)
{
    QList<QByteArray> matches;
    DIR* listing = opendir(folder.isEmpty() ? "/" : folder.constData());
    if (!listing)
        return matches;
    while (const dirent* entry = readdir(listing)) {
        const QByteArray entryName(entry->d_name);
        if (QFile::decodeName(entryName) == name)
            matches.append(entryName);
    }
    closedir(listing);
    return matches;
}

}  // namespace

ChosenPath ResolveChosenPath(const QString& shown)
{
    if (!shown.contains(kReplacementCharacter) || Exists(PathToBytes(shown)))
        return {shown, {}};
    // Built up part by part; a relative path starts in the current folder.
    QByteArray resolved = shown.startsWith('/') ? QByteArray() : QByteArray(".");
    for (const QString& part : shown.split('/', Qt::SkipEmptyParts)) {
        const QByteArray given = resolved + '/' + PathToBytes(part);
        if (!part.contains(kReplacementCharacter) || Exists(given)) {
            resolved = given;
            continue;
        }
        const QList<QByteArray> matches = EntriesShownAs(resolved, part);
        if (matches.size() > 1)
            //: %1 is a folder, %2 the name two or more of its files are shown as
            return {{}, QCoreApplication::translate("ChosenPath",
                                                    "More than one file in \"%1\" is shown as \"%2\". Please rename "
                                                    "them so that they can be told apart.")
                            .arg(PathForDisplay(PathFromBytes(resolved.isEmpty() ? QByteArray("/") : resolved)), part)};
        // None: the name is kept as given, and opening it names it in its failure.
        resolved += '/' + (matches.isEmpty() ? PathToBytes(part) : matches.first());
    }
    if (shown.endsWith('/'))
        resolved += '/';
    return {PathFromBytes(resolved), {}};
}
