/*
 * Defines the process-wide globals; PrepareWorkFolder copies one MakeWorkFolder result into
 * WorkDir, WorkDirTrusted and ToolWriteError together.
 */
#include "app/appDefine.h"

QString WorkDir;
bool WorkDirTrusted = false;
int ToolWriteError = 0;
std::atomic<bool> IsConverting{false};
TApplicationInfo AppInfo;

void PrepareWorkFolder()
{
    const WorkFolder folder = MakeWorkFolder();
    WorkDir = QString::fromStdString(folder.path);
    WorkDirTrusted = folder.trusted;
    ToolWriteError = folder.toolWriteError;
}
