#pragma once
// `tallowick --ringtone [OPTIONS] FILE...`: ringtones for many songs at once, without a
// window or a display (QCoreApplication only). Reads the command line
// (cli/RingtoneCommandLine.h), writes the encoder tool out as the window's start-up does,
// makes each song's ringtone (ringtone/RingtoneMaker.h) several at once (cli/RingtoneBatch.h),
// tells one line per song and a last line with the counts on standard error.
//
// Exit status: 0 when every ringtone was written, 1 when any song failed (the others are
// written all the same), 2 for a wrong command line.

// Whether the program's arguments ask for the ringtone command ("--ringtone" first).
bool IsRingtoneCommand(int argc, char** argv);

// Runs the command and returns the program's exit status.
int RunRingtoneCommand(int argc, char** argv);
