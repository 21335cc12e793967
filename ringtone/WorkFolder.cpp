#include "ringtone/WorkFolder.h"

#include "export/CommandLine.h"
#include "platform/PrivateFolder.h"
#include "platform/Resources.h"
#include "platform/TempDirectory.h"

bool ExtractResourceToFile(const QString& ResType, const QString& ResName, const QString& DestFile)
{
    const auto bytes = LoadResource(ResType, ResName);
    if (!bytes)
        return false;
    const std::string path = DestFile.toStdString();
    return FileHoldsContents(path, *bytes, 0700) || ReplaceFileContents(path, *bytes, 0700, false);
}

WorkFolder MakeWorkFolder()
{
    WorkFolder folder;
    folder.path = TempDirectoryFromEnvironment() + kWorkFolderName + "/";
    folder.trusted = MakePrivateFolder(folder.path);
    // A folder that someone else could change is never written into (nor run from later).
    if (folder.trusted)
        ExtractResourceToFile(kToolResourceType, kToolResourceName, QString::fromStdString(folder.path) + kToolFileName);
    return folder;
}
