#pragma once
// How the ringtone command tells what became of each song, as each ends, and the counts
// at the end.
//
// Standard output gets one line for each ringtone written, in the status bar's words:
//   song.mp3: 00:01:04.210 - 00:01:34.090, the chorus, heard 3 times, 16 bars at 128 BPM -> song (ringtone).m4r
// With porcelain, it gets one line for every song instead, whatever became of it, six
// fields with a tab between them: the outcome (written, planned, kept, skipped, failed),
// the song, the begin and the end (empty where nothing was cut), what it is (why the part
// was chosen; why the song was kept, skipped or failed) and the target (empty where none).
// Standard error gets why a song failed or was kept, what was skipped, and a last line
// with the counts; quiet leaves only the failures and the songs kept there, and no line
// on standard output but porcelain's. In every line a name's backslash is written "\\",
// and a tab, a newline, a carriage return or another control character as "\t", "\n",
// "\r" or "\xHH", so that no name splits a line or a field.
#include <cstdio>
#include <cstddef>
#include <string>

#include "ringtone/RingtoneMaker.h"
#include "ringtone/ToneType.h"

struct SongOutcome {
    enum class Kind {
        Written,   // the ringtone was written
        Planned,   // a dry run: it would be written
        Kept,      // its target exists and stays: nothing written
        Skipped,   // not made, by choice: told, not a failure
        Failed,
    };
    Kind kind = Kind::Failed;
    std::string song;
    std::string target;   // empty where none was planned
    RingtoneCut cut;      // with Written and Planned
    std::string note;     // why it was kept, skipped or failed
};

// The text with backslashes and control characters written as escapes (see above).
std::string EscapedForLine(const std::string& text);

class SongReport {
public:
    // The counts name what is made: ringtones, notifications or alarms.
    SongReport(bool porcelain, bool quiet, bool dryRun, std::FILE* output, std::FILE* messages,
               ToneType type = ToneType::Ringtone);

    void Tell(const SongOutcome& outcome);
    // The last line, with the counts.
    void TellCounts();
    // 0 when every song got its ringtone or was skipped, 1 when any failed, 3 when none
    // failed but a ringtone was kept.
    int ExitStatus() const;

private:
    void Line(std::FILE* stream, const std::string& line);

    bool porcelain_;
    bool quiet_;
    bool dryRun_;
    ToneType type_;
    std::FILE* output_;
    std::FILE* messages_;
    std::size_t made_ = 0;
    std::size_t kept_ = 0;
    std::size_t skipped_ = 0;
    std::size_t failed_ = 0;
};
