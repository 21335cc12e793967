#include "app/appDefine.h"

QString WorkDir;
bool WorkDirTrusted = false;
std::atomic<bool> IsConverting{false};
TApplicationInfo AppInfo;

void PrepareWorkFolder()
{
    const WorkFolder folder = MakeWorkFolder();
    WorkDir = QString::fromStdString(folder.path);
    WorkDirTrusted = folder.trusted;
}
