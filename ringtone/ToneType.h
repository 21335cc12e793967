#pragma once
// What a tone is for on the phone: a ringtone, a notification or an alarm. The type picks
// the phone's folder that lists it (Android lists a tone only in the folder of its kind)
// and the name the command line gives the file beside the song.
#include <optional>
#include <string>

enum class ToneType { Ringtone, Notification, Alarm };

// "ringtone", "notification", "alarm": the word the command line's --type takes.
const char* ToneTypeWord(ToneType type);
// The type named by that word, in any case; nothing for another word.
std::optional<ToneType> ToneTypeFromWord(const std::string& word);
// The phone's folder that lists tones of the type: "Ringtones", "Notifications", "Alarms".
const char* PhoneFolderName(ToneType type);
// What the file's name takes after the song's name: "" for a ringtone, " (notification)"
// and " (alarm)" for the others, so "Song (notification).ogg".
const char* ToneTypeNameSuffix(ToneType type);
