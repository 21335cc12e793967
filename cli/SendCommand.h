#pragma once
// `tallowick --ringtone --send SONG`: the song's ringtone onto a phone on the same Wi-Fi,
// without a window. The part is chosen as the ringtone command chooses it (the
// suggestion, or --from and --to), and cut once into an M4R for an iPhone and an Ogg for
// the other phones, both in the private work folder (never beside the song). They are
// offered on the local network (phone/PhoneSending.h) under a QR code drawn in the
// terminal with the page's address under it. The program ends
//  - after the first whole download, telling which phone took it: exit status 0;
//  - when no phone took it within the serving time (at most 15 minutes): 1;
//  - on SIGINT, SIGTERM or SIGHUP (Ctrl+C): by the signal, as the ringtone command does;
// and with no local network, or when the ringtone cannot be made: a message and 1.
// Whichever way it ends, nothing answers any more and both files are removed.
struct RingtoneSettings;

// Runs the command for settings read with --send, and returns the program's exit status.
int RunSendCommand(const RingtoneSettings& settings);
