#include "app/appDefine.h"

#include "export/CommandLine.h"
#include "platform/PrivateFolder.h"
#include "platform/Resources.h"
#include "platform/TempDirectory.h"

QString WorkDir;
bool WorkDirTrusted = false;
std::atomic<bool> IsConverting{false};
TApplicationInfo AppInfo;

bool ExtractResourceToFile(const QString& ResType, const QString& ResName, const QString& DestFile)
{
    const auto bytes = LoadResource(ResType, ResName);
    if (!bytes)
        return false;
    const std::string path = DestFile.toStdString();
    return FileHoldsContents(path, *bytes, 0700) || ReplaceFileContents(path, *bytes, 0700, false);
}

void PrepareWorkFolder()
{
    WorkDir = QString::fromStdString(TempDirectoryFromEnvironment()) + kWorkFolderName + "/";
    WorkDirTrusted = MakePrivateFolder(WorkDir.toStdString());
    // A folder that someone else could change is never written into (nor run from later).
    if (WorkDirTrusted)
        ExtractResourceToFile(kToolResourceType, kToolResourceName, WorkDir + kToolFileName);
}
