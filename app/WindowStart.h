#pragma once
// What start-up does for the window once the application exists and before the window
// is made (the ringtone command does none of it):
//   - the application's names and its desktop entry;
//   - the window's language, chosen from the environment (platform/UiLanguage.h), with its
//     catalogues installed (platform/WindowTranslation.h) and its skin pictures;
//   - the MPEG reader's defaults: while it scans a file the window's events go on being
//     handled, and a file it cannot read is reported in its error box.
void PrepareWindowApplication();
