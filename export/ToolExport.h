#pragma once
// One export, start to end, without a window: runs the encoder tool of the work folder
// once with the command line for the target's kind and tells whether the target was
// written. The conversion worker runs its request through it, and so does the ringtone
// command for each song.
#include <functional>
#include <string>

#include "export/CommandLine.h"

class ToolStop;

struct ExportRequest {
    std::string source;
    std::string target;      // its extension chooses the command line (CommandTemplateFor)
    std::string startTime;   // the tool's time texts: "HH:MM:SS" or "HH:MM:SS.mmm"
    std::string cutLength;
    ExportOptions options;   // fades and loudness; none by default
    ExportTags tags;         // the ringtone's title and the song's artist; none by default
};

// Runs the tool found in workDir (ending in "/"; used only when it passed the
// private-folder checks) for the request. onProgress, if given, receives each whole
// percentage the tool reports, on the calling thread; with stop, another thread may end
// the tool (export/RunAndWait.h). Returns the reason of a failure in one line, or an
// empty text when the target was written.
std::string RunExport(const ExportRequest& request, const std::string& workDir, bool workDirTrusted,
                      const std::function<void(int percent)>& onProgress = {}, ToolStop* stop = nullptr);
