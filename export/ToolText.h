#pragma once
// The export's texts in the window's language (English where no translation is installed,
// as for the ringtone command), with an argument's bytes put in as they are: a path need
// not be UTF-8, and the ringtone command writes it back byte for byte.
#include <QtGlobal>   // QT_TRANSLATE_NOOP, with which the callers mark their texts
#include <string>

// The translation of text (marked with QT_TRANSLATE_NOOP(context, ...)) with its "%1"
// replaced by argument and its "%2" by second.
std::string ToolText(const char* context, const char* text, const std::string& argument = {},
                     const std::string& second = {});
