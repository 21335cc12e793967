#pragma once
#include <functional>

class TMainForm;

// What start-up does for the window once the application exists and before the window
// is made (the ringtone command does none of it):
//   - the application's names and its desktop entry;
//   - the window's language, chosen from the environment (platform/UiLanguage.h), with its
//     catalogues installed (platform/WindowTranslation.h) and its skin pictures;
//   - the MPEG reader's defaults: while it scans a file the window's events go on being
//     handled, and a file it cannot read is reported in its error box.
void PrepareWindowApplication();

// Runs the main window until it is closed, or until SIGTERM, SIGINT or SIGHUP comes: the
// window then goes without asking, its export and its loop stop (their encoder tools are
// ended and waited for: no file appears afterwards and no preview stays), and the process
// ends by that signal. start shows the window and gives it its first work. Returns the
// exit status of a window that was closed.
int RunMainWindow(const std::function<void(TMainForm&)>& start);
