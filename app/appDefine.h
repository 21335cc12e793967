#pragma once
// Process-wide state shared by the window and the export worker.
#include <QString>
#include <atomic>

#include "ringtone/WorkFolder.h"

struct TApplicationInfo {
    QString Homepage;   // shown in the About dialog; may be empty
};

// The work folder where the encoder tool is written, ending in "/". Set once at
// start-up, before any export worker exists, and never changed after that.
extern QString WorkDir;
// Whether WorkDir passed the private-folder checks; nothing is written into or run
// from a folder that did not.
extern bool WorkDirTrusted;
// The errno with which writing the encoder tool into WorkDir failed at start-up (ENOSPC
// on a full disk), so that an export that finds no tool names the cause; 0 otherwise.
extern int ToolWriteError;
// True while an export worker exists: set by the window when it starts one, cleared by
// the worker on its own thread when it ends.
extern std::atomic<bool> IsConverting;
extern TApplicationInfo AppInfo;

// The home page shown when config.ini names none.
inline const char* const kDefaultHomepage = "https://tallowick.org/";

// Start-up's part in every export: the work folder with the encoder tool
// (ringtone/WorkFolder.h) in WorkDir and WorkDirTrusted. The window runs it once as it
// is made.
void PrepareWorkFolder();
