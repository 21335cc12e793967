/*
 * Keeps up to kMost opened paths, newest first, as a list of byte arrays under one settings key.
 * Stored reads that list and skips empty entries, and the public calls convert to and from
 * QString.
 */
#include "app/RecentFiles.h"

#include <QByteArray>
#include <QVariant>

#include "app/UserSettings.h"
#include "platform/FilePathBytes.h"

namespace {

const char* const kRecentFilesKey = "Open/RecentFiles";

QList<QByteArray> Stored()
{
    QList<QByteArray> paths;
    for (const QVariant& value : UserSettings().value(kRecentFilesKey).toList())
        if (const QByteArray path = value.toByteArray(); !path.isEmpty())
            paths.append(path);
    return paths;
}

}  // namespace

QStringList RecentFiles::Paths()
{
    QStringList paths;
    for (const QByteArray& path : Stored()) {
        if (paths.size() == kMost)
            break;
        paths.append(PathFromBytes(path));
    }
    return paths;
}

void RecentFiles::Add(const QString& path)
{
    const QByteArray added = PathToBytes(path);
    // The new path leads and any earlier copy of it is dropped: with A, B stored, adding B keeps
    // B, A.
    QVariantList kept{added};
    for (const QByteArray& earlier : Stored())
        if (earlier != added && kept.size() < kMost)
            kept.append(earlier);
    UserSettings().setValue(kRecentFilesKey, kept);
}

void RecentFiles::Clear()
{
    UserSettings().remove(kRecentFilesKey);
}
