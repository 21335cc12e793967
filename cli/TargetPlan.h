#pragma once
// Where each song's ringtone goes, decided for the whole run before any song is made, so
// that no two songs of a run ever write one file.
//
// A song's ringtone is "<song's name without its extension> (ringtone).<format>", beside
// the song or in the output folder; a notification or an alarm has " (notification)" or
// " (alarm)" where a ringtone has " (ringtone)", and is named by the same rules. Where two
// or more songs of the run would get one name (song.mp3 and song.ogg beside each other;
// a/x.ogg and b/x.ogg into one folder), each of them is named with its own extension
// instead: "song.mp3 (ringtone).m4r" and "song.ogg (ringtone).m4r". Songs that would still
// share a name are numbered in the order of their paths, the first without a number:
// "x.ogg (ringtone).m4r", "x.ogg (2) (ringtone).m4r". The rule depends on the songs alone,
// not on the order in which they are named, so that a later run over the same songs
// finds the same names.
#include <string>
#include <vector>

#include "ringtone/RingtoneMaker.h"
#include "ringtone/ToneType.h"

// The target for a song, named after its name without its extension:
// "<folder>/<name> (ringtone).<format>", the folder being the song's own when
// outputFolder is empty; its title is the ringtone's base name, "<name> (ringtone)".
RingtoneTarget TargetFor(const std::string& song, const std::string& outputFolder, const std::string& format,
                         ToneType type = ToneType::Ringtone);

// The targets of the songs of a run, in their order, each a name of its own.
std::vector<RingtoneTarget> PlanTargets(const std::vector<std::string>& songs, const std::string& outputFolder,
                                        const std::string& format, ToneType type = ToneType::Ringtone);

// The kind of tone ("ringtone", "notification" or "alarm") that a file's name says
// Tallowick made it as: "<name> (<kind>).<format>", the format one that Tallowick writes
// (in any case); empty for any other name.
std::string ToneKindOfName(const std::string& path);
