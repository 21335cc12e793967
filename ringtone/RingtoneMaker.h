#pragma once
// One song's ringtone, as the window would make it and save it: the song is analysed as
// the window analyses it (mono at the hook finder's rate), the first suggestion for the
// chosen length is placed and settled on the song's own wave (ringtone/SuggestedCut.h), or a
// fixed segment is taken as typed; then the encoder tool writes it with the Save
// command's command line (export/ToolExport.h). The target is "<song> (ringtone).<ext>"
// beside the song or in the chosen folder; an existing one is kept unless replacing was
// asked, and the tool refuses the song itself and a write-protected file. Any number of
// songs may be made at once, each on its own thread.
#include <optional>
#include <string>

#include "base/MediaTime.h"
#include "export/CommandLine.h"
#include "ringtone/SuggestedCut.h"

// What is made of each song: the same for every song of a run.
struct RingtoneRecipe {
    std::string format = "m4r";             // mp3, amr, m4r or ogg: the target's extension
    MediaTime length = MediaTime::FromSeconds(kDefaultSuggestedLength);   // of a suggested ringtone
    ExportOptions sound;                    // fades and loudness, as the Save button's menu
    std::optional<MediaTime> from, to;      // a fixed segment instead of the suggestion
};

struct RingtoneOutcome {
    bool written = false;
    // One line for the user: "song.mp3: 00:01:04.210 - 00:01:34.090, the chorus, heard 3
    // times, 16 bars at 128 BPM -> song (ringtone).m4r", or "song.mp3: " and why it failed.
    std::string line;
};

class RingtoneMaker {
public:
    // workDir holds the encoder tool (ending in "/"); it is run only when trusted.
    // outputFolder: where the ringtones go (empty: beside each song); replace: whether an
    // existing ringtone may be replaced.
    RingtoneMaker(const RingtoneRecipe& recipe, std::string outputFolder, bool replace, std::string workDir,
                  bool workDirTrusted);

    RingtoneOutcome Make(const std::string& song) const;

    // The target for a song: "<folder>/<song's name without its extension> (ringtone).<format>",
    // the folder being the song's own when outputFolder is empty; its title is the
    // ringtone's base name, "<song's name> (ringtone)".
    struct Target {
        std::string path;
        std::string title;
    };
    static Target TargetFor(const std::string& song, const std::string& outputFolder, const std::string& format);

private:
    // What is cut, and why (empty for a fixed segment).
    struct Cut {
        MediaTime begin;
        MediaTime end;
        std::string why;
    };
    Cut Suggested(const std::string& song, MediaTime songEnd) const;
    Cut Fixed(MediaTime songEnd) const;

    RingtoneRecipe recipe_;
    std::string outputFolder_;
    bool replace_;
    std::string workDir_;
    bool workDirTrusted_;
};
