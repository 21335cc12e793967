#include "app/appDefine.h"

#include "export/CommandLine.h"
#include "platform/PrivateFolder.h"
#include "platform/Resources.h"
#include "platform/TempDirectory.h"

QString WorkDir;
bool WorkDirTrusted = false;
int ToolWriteError = 0;
std::atomic<bool> IsConverting{false};
TApplicationInfo AppInfo;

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

void PrepareWorkFolder()
{
    WorkDir = QString::fromStdString(TempDirectoryFromEnvironment()) + kWorkFolderName + "/";
    WorkDirTrusted = MakePrivateFolder(WorkDir.toStdString());
    // A folder that someone else could change is never written into (nor run from later).
    const int error =
        WorkDirTrusted ? WriteResourceToFile(kToolResourceType, kToolResourceName, WorkDir + kToolFileName) : 0;
    // A program built without the tool has none to write: that is not a write that failed.
    ToolWriteError = error == kNoSuchResource ? 0 : error;
}
