/*
 * Reports what became of each song and keeps a count for each outcome. Tell is called once for
 * each song as the song ends: it bumps one counter and writes either a readable line or a
 * porcelain line of tab-separated fields, and it escapes every name first. TellCounts and
 * ExitStatus read those counters afterwards, so they are meaningful only once every song has been
 * told.
 */
#include "cli/SongReport.h"

#include <cstdio>

namespace {

std::string Counted(std::size_t count, const char* one, const char* many)
{
    // Counted(1, "song failed", "songs failed") gives "1 song failed", and a count of 0 gives "0
    // songs failed".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

const char* OutcomeWord(SongOutcome::Kind kind)
{
    switch (kind) {
    case SongOutcome::Kind::Written:
        return "written";
    case SongOutcome::Kind::Planned:
        return "planned";
    case SongOutcome::Kind::Kept:
        return "kept";
    case SongOutcome::Kind::Skipped:
        return "skipped";
    case SongOutcome::Kind::Failed:
        break;
    }
    // Failed breaks out of the switch to this return, which also answers for any value outside the
    // enum.
    return "failed";
}

}  // namespace

std::string EscapedForLine(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            // Any other control byte becomes four characters, for example 0x1B gives "\x1B", so
            // five bytes leave room for the terminator. Bytes from 0x80 up pass unchanged, so
            // UTF-8 names stay as they are.
            if (byte < 0x20 || byte == 0x7f) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                escaped += hex;
            } else {
                escaped += c;
            }
        }
    }
    return escaped;
}

SongReport::SongReport(bool porcelain, bool quiet, bool dryRun, std::FILE* output, std::FILE* messages, ToneType type)
    : porcelain_(porcelain), quiet_(quiet), dryRun_(dryRun), type_(type), output_(output), messages_(messages)
{
}

void SongReport::Line(std::FILE* stream, const std::string& line)
{
    std::fprintf(stream, "%s\n", line.c_str());
    // Each line as it is made: a script reads it at once, and a signal that ends the
    // program loses none.
    std::fflush(stream);
}

void SongReport::Tell(const SongOutcome& outcome)
{
    const std::string song = EscapedForLine(outcome.song);
    const std::string target = EscapedForLine(outcome.target);
    const std::string note = EscapedForLine(outcome.note);
    // Only Written and Planned carry a cut with a begin and an end.
    const bool cut = outcome.kind == SongOutcome::Kind::Written || outcome.kind == SongOutcome::Kind::Planned;
    switch (outcome.kind) {
    case SongOutcome::Kind::Written:
    case SongOutcome::Kind::Planned:
        // A dry run's Planned counts as made, so TellCounts reports it under "to write" instead of
        // "written".
        ++made_;
        if (!porcelain_ && !quiet_) {
            const std::string why = outcome.cut.why.empty() ? "" : ", " + EscapedForLine(outcome.cut.why);
            Line(output_, song + ": " + ClockText(outcome.cut.begin) + " - " + ClockText(outcome.cut.end) + why + " -> " +
                              target);
        }
        break;
    case SongOutcome::Kind::Kept:
        ++kept_;
        // Kept and Failed lines are written even with quiet, so a script still learns why the exit
        // status is not 0.
        Line(messages_, song + ": " + target + " exists and is kept (--replace replaces it)");
        break;
    case SongOutcome::Kind::Skipped:
        ++skipped_;
        if (!quiet_)
            Line(messages_, song + ": " + note);
        break;
    case SongOutcome::Kind::Failed:
        ++failed_;
        Line(messages_, song + ": " + note);
        break;
    }
    if (porcelain_) {
        // The porcelain fifth field holds why the part was chosen for a cut song, and the note for
        // any other outcome.
        const std::string what = cut ? EscapedForLine(outcome.cut.why) : note;
        Line(output_, std::string(OutcomeWord(outcome.kind)) + "\t" + song + "\t" +
                          (cut ? ClockText(outcome.cut.begin) : "") + "\t" + (cut ? ClockText(outcome.cut.end) : "") +
                          "\t" + what + "\t" + target);
    }
}

void SongReport::TellCounts()
{
    if (quiet_)
        return;
    const std::string one = ToneTypeWord(type_), many = one + "s";
    // For example, with ToneTypeWord giving "ringtone", two written, one kept and none failed give
    // "2 ringtones written, 1 kept, 0 songs failed.".
    std::string line = dryRun_ ? Counted(made_, (one + " to write").c_str(), (many + " to write").c_str())
                               : Counted(made_, (one + " written").c_str(), (many + " written").c_str());
    if (kept_ > 0)
        line += ", " + std::to_string(kept_) + " kept";
    if (skipped_ > 0)
        line += ", " + std::to_string(skipped_) + " skipped";
    line += ", " + Counted(failed_, "song failed", "songs failed");
    line += dryRun_ ? "; nothing written (--dry-run)." : ".";
    Line(messages_, line);
}

int SongReport::ExitStatus() const
{
    // A failure outranks a kept file: one of each still gives 1.
    if (failed_ > 0)
        return 1;
    return kept_ > 0 ? 3 : 0;
}
