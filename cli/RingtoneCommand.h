#pragma once
// `tallowick --ringtone [OPTIONS] FILE...`: ringtones for many songs at once, without a
// window or a display (QCoreApplication only). Reads the command line
// (cli/RingtoneCommandLine.h) and, before anything else, checks the output folder; lists
// the songs, walking folders with -r (cli/SongList.h); gives each its target before any
// is made (cli/TargetPlan.h); writes the encoder tool out as the window's start-up does;
// makes each song's ringtone (ringtone/RingtoneMaker.h) several at once
// (cli/RingtoneBatch.h) and tells what became of each (cli/SongReport.h). SIGINT,
// SIGTERM and SIGHUP stop the encoder tools, remove what is not yet in place and end
// the program by the signal (cli/EndingSignals.h). With --send, one song's ringtone is
// offered to a phone on the local network instead (cli/SendCommand.h).
//
// Exit status: 0 when every song got its ringtone or was skipped, 1 when any song failed
// (the others are made all the same), 2 for a wrong command line or output folder
// (nothing written), 3 when nothing failed but an existing ringtone was kept, 128 + N
// when signal N ended it.

// Whether the program's arguments ask for the ringtone command ("--ringtone" first).
bool IsRingtoneCommand(int argc, char** argv);

// Runs the command and returns the program's exit status.
int RunRingtoneCommand(int argc, char** argv);
