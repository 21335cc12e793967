#pragma once
// The encoder tool's command lines, one for each kind of ringtone. Each template has four slots: the source, the
// start, the length and the target (in the template's double quotes). The command runs
// as an argument vector, the template's words with each slot one whole argument, so a
// path with blanks, quotes or any other character is never split and never reaches a
// shell; the text form is the same line as one string, for showing and comparing.
#include <string>
#include <vector>

// The tool's file name in the work folder, and the name it is given on its command line.
inline const char* const kToolFileName = "av";

extern const char* const kMp3CommandTemplate;
extern const char* const kAmrCommandTemplate;
extern const char* const kM4rCommandTemplate;
extern const char* const kOggCommandTemplate;
// The lossless preview of a selection, 16-bit PCM WAV at the song's own rate, with the
// export's fades and loudness: what the window loops. No Save target reaches it.
extern const char* const kPreviewCommandTemplate;

// What the user asked to be done to the sound besides cutting it. With neither, the
// command line is the template's alone.
struct ExportOptions {
    bool fadeInOut = false;   // each end fades over half a second
    bool makeLoud = false;    // the selection is made -14 LUFS loud
    // The ringtone, as it decodes, stays at or below -0.5 dBTP ("-ceiling -0.5"): what M4R
    // and Ogg keep of themselves, asked for MP3 and AMR by the ringtone command only, as
    // the window's described command lines stay as they are.
    bool keepBelowFullScale = false;
    // The end alone fades over this many milliseconds (0: not), where fadeInOut does not
    // fade it already: a notification that would otherwise stop mid-note.
    int fadeOutMs = 0;
};

// The names a phone lists a ringtone by, each UTF-8 text; an empty one is not passed.
// They reach the tool as "-metadata title=TEXT" and "-metadata artist=TEXT", each
// "KEY=TEXT" one whole argument whatever it holds.
struct ExportTags {
    std::string title;
    std::string artist;
};

// The tags of a ringtone written to target: the target's file name without its folder
// and extension as the title ("/t/My ring.m4r" gives "My ring"), never the song's own
// title, which would list it under the song's name; and the song's artist.
// Bytes of the name that are not UTF-8 are given as U+FFFD, as a tag must be UTF-8.
ExportTags RingtoneTags(const std::string& target, const std::string& artist);

struct ToolCommandLine {
    std::string text;
    std::vector<std::string> arguments;   // arguments[0] is the tool's name, "av"
};

// Fills the template's slots in order: source, start time, cut length, target. The
// options' own words ("-fade 500", "-loudness -14") and then the tags' come just before
// the target; the text form shows a tag's argument in double quotes, as the target's.
ToolCommandLine FillCommandTemplate(const char* commandTemplate, const std::string& source, const std::string& startTime,
                                 const std::string& cutLength, const std::string& target,
                                 const ExportOptions& options = {}, const ExportTags& tags = {});

// The template for a target, chosen by its extension in any case: ".mp3" (".MP3"),
// ".amr" (".Amr"), ".m4r" or ".ogg"; null for any other extension (".wav", none).
const char* CommandTemplateFor(const std::string& target);
