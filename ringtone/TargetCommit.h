#pragma once
// Putting a ringtone, written whole under a hidden name of its own in the target's
// folder, in place of its target in one step.
#include <string>

// Renames `written` to `target`. With replace, an existing target is replaced. Without,
// the rename happens only while no file of that name exists, checked and done in one
// step by the file system, so that a file that appears at the target however late is
// never replaced: the result is then EEXIST. Returns 0 or the errno; on any failure
// `written` stays where it is.
int PutInPlace(const std::string& written, const std::string& target, bool replace);
