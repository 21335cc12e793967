#include "ringtone/WorkFolder.h"

#include "export/CommandLine.h"
#include "platform/PrivateFolder.h"
#include "platform/Resources.h"
#include "platform/RunFolder.h"
#include "platform/TempDirectory.h"

namespace {

constexpr int kNoSuchResource = -1;

// ExtractResourceToFile, telling why it failed: 0, kNoSuchResource, or the errno of the write.
int WriteResourceToFile(const QString& ResType, const QString& ResName, const QString& DestFile)
{
    const auto bytes = LoadResource(ResType, ResName);
    if (!bytes)
        return kNoSuchResource;
    const std::string path = DestFile.toStdString();
    return FileHoldsContents(path, *bytes, 0700) ? 0 : WriteFileContents(path, *bytes, 0700, false);
}

}  // namespace

bool ExtractResourceToFile(const QString& ResType, const QString& ResName, const QString& DestFile)
{
    return WriteResourceToFile(ResType, ResName, DestFile) == 0;
}

WorkFolder MakeWorkFolder()
{
    WorkFolder folder;
    folder.path = TempDirectoryFromEnvironment() + kWorkFolderName + "/";
    folder.trusted = MakePrivateFolder(folder.path);
    // A folder that someone else could change is never written into (nor run from later).
    const int error = folder.trusted ? WriteResourceToFile(kToolResourceType, kToolResourceName,
                                                           QString::fromStdString(folder.path) + kToolFileName)
                                     : 0;
    // A program built without the tool has none to write: that is not a write that failed.
    folder.toolWriteError = error == kNoSuchResource ? 0 : error;
    // What runs killed earlier left in their run folders goes; the folders of runs still
    // going (windows and sending commands) stay.
    if (folder.trusted)
        RemoveAbandonedRunFolders(folder.path);
    return folder;
}
