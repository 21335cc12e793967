/*
 * Maps each tone type to its command-line word, phone folder and file-name suffix, and reads a
 * word back into a type by lowering its case and comparing it with each type's word.
 */
#include "ringtone/ToneType.h"

#include <algorithm>
#include <cctype>

const char* ToneTypeWord(ToneType type)
{
    switch (type) {
    case ToneType::Notification: return "notification";
    case ToneType::Alarm: return "alarm";
    // Ringtone breaks out of the switch so that the return after it covers both Ringtone and any
    // value outside the enum; the other two functions below do the same.
    case ToneType::Ringtone: break;
    }
    return "ringtone";
}

std::optional<ToneType> ToneTypeFromWord(const std::string& word)
{
    std::string lower = word;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (ToneType type : {ToneType::Ringtone, ToneType::Notification, ToneType::Alarm}) {
        if (lower == ToneTypeWord(type))
            return type;
    }
    return std::nullopt;
}

const char* PhoneFolderName(ToneType type)
{
    switch (type) {
    case ToneType::Notification: return "Notifications";
    case ToneType::Alarm: return "Alarms";
    case ToneType::Ringtone: break;
    }
    return "Ringtones";
}

const char* ToneTypeNameSuffix(ToneType type)
{
    switch (type) {
    case ToneType::Notification: return " (notification)";
    case ToneType::Alarm: return " (alarm)";
    case ToneType::Ringtone: break;
    }
    return "";
}
