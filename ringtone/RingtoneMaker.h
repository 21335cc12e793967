#pragma once
// One song's ringtone, as the window would make it and save it: the song is analysed as
// the window analyses it (mono at the hook finder's rate), the suggestion that S would
// give after as many presses is placed and settled on the song's own wave
// (ringtone/SuggestedCut.h), or a fixed segment is taken as typed; then the encoder tool
// writes it with the Save command's command line (export/ToolExport.h). The tool writes
// under a hidden name of its own beside the target, and the whole ringtone then takes the
// target's name in one step, replacing nothing unless replacing was asked
// (ringtone/TargetCommit.h); the song itself and a write-protected file or folder are
// never written. Any number of songs may be made at once, each on its own thread.
#include <optional>
#include <stdexcept>
#include <string>

#include "base/MediaTime.h"
#include "export/CommandLine.h"
#include "ringtone/SuggestedCut.h"
#include "ringtone/ToneType.h"
#include "ringtone/WorkFolder.h"

class MakingStop;

// What is made of each song: the same for every song of a run.
struct RingtoneRecipe {
    std::string format = "m4r";             // mp3, amr, m4r or ogg: the target's extension
    MediaTime length = MediaTime::FromSeconds(kDefaultSuggestedLength);   // of a suggested ringtone
    int pick = 1;                           // the suggestion that S pressed this often gives
    ExportOptions sound;                    // fades and loudness, as the Save button's menu
    std::optional<MediaTime> from, to;      // a fixed segment instead of the suggestion
    // A notification is the song's most recognisable short phrase (HookFinder's
    // SuggestNotification) instead of the ringtone's suggestion, of its own length or of
    // notificationLength where one is given; a ringtone and an alarm are alike.
    ToneType type = ToneType::Ringtone;
    std::optional<MediaTime> notificationLength;
};

// Where a ringtone goes, and the title its tags give it.
struct RingtoneTarget {
    std::string path;
    std::string title;
};

// What is cut of a song, and why (empty for a fixed segment): "the chorus, heard 3 times,
// 16 bars at 128 BPM".
struct RingtoneCut {
    MediaTime begin;
    MediaTime end;
    std::string why;
    MediaTime fadeOut{};   // the end fades over this long (a notification that does not decay there)
};

// Why a song gets no ringtone, in one line: "not an audio file that Tallowick can read
// (...)", "The file "..." is write-protected.".
class RingtoneFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RingtoneOutcome {
    enum class Result {
        Written,   // the ringtone is at its target
        Kept,      // a file was at the target already and stays, and nothing was written
        Failed,    // reason says why
        Stopped,   // the run was stopped (ringtone/MakingStop.h): nothing was written
    };
    Result result = Result::Failed;
    RingtoneCut cut;       // with Written
    std::string reason;    // with Failed
};

class RingtoneMaker {
public:
    // The tool is run from workFolder, and only when the folder is trusted; stop, if
    // given, may end the run early.
    RingtoneMaker(const RingtoneRecipe& recipe, WorkFolder workFolder, MakingStop* stop = nullptr);

    // The part of the song the recipe takes; throws RingtoneFailure.
    RingtoneCut Cut(const std::string& song) const;

    // Cuts the song and writes it to the target. An existing target is kept unless
    // replace is given; it is looked at first, so that a song whose ringtone is there
    // already costs nothing, and again as the ringtone takes its name.
    RingtoneOutcome Make(const std::string& song, const RingtoneTarget& target, bool replace) const;

private:
    // The cut, with what the tags take from the song.
    struct Song {
        RingtoneCut cut;
        std::string artist;
    };
    Song Read(const std::string& song) const;
    RingtoneCut Suggested(const std::string& song, MediaTime songEnd) const;
    RingtoneCut Fixed(MediaTime songEnd) const;
    // Writes the cut to the target through a hidden file of its own.
    RingtoneOutcome Write(const std::string& song, const Song& read, const RingtoneTarget& target, bool replace) const;

    RingtoneRecipe recipe_;
    WorkFolder workFolder_;
    MakingStop* stop_;
};
