#pragma once
// The cut's begin and length as the export's command line gives them to the encoder tool
// (-ss, -t): whole seconds "HH:MM:SS" where the markers stand on whole seconds, both to
// the millisecond "HH:MM:SS.mmm" where a marker holds a time that is not a whole second.
// The Save command and the ringtone command give them alike.
#include <string>

#include "base/MediaTime.h"

struct ExportTimes {
    std::string start;
    std::string length;
};

ExportTimes ExportTimesOf(MediaTime begin, MediaTime length, bool toTheMillisecond);
