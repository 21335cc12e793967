#include "app/RingtoneMaker.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

#include "analysis/HookFinder.h"
#include "analysis/SongDecoder.h"
#include "app/CutPointFinder.h"
#include "app/ExportTimes.h"
#include "app/SuggestedCut.h"
#include "audio/AudioDecoder.h"
#include "base/Utf8Text.h"
#include "base/WriteProtection.h"
#include "export/ToolExport.h"
#include "platform/FileExtension.h"

namespace {

// Why a song gets no ringtone, in the words of its line.
class SongFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

const char* const kTargetSuffix = " (ringtone)";

bool Exists(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// The folder a path lies in ("." for a bare name).
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The song's length as the window's player tells it, to the millisecond.
// What the ringtone takes from the song besides its sound.
struct SongFacts {
    MediaTime length;
    std::string artist;   // empty where the song names none
};

SongFacts ReadSong(const std::string& song)
{
    try {
        const AudioDecoder decoder(song);
        return {MediaTime{std::clamp<std::int64_t>(decoder.DurationMs(), 0, std::numeric_limits<std::int32_t>::max())},
                decoder.SourceArtist()};
    } catch (const AudioDecoderError& error) {
        // The reason in brackets, as the window's message has it.
        std::string reason = error.what();
        while (!reason.empty() && reason.back() == '.')
            reason.pop_back();
        if (!reason.empty())
            reason[0] = char(std::tolower(static_cast<unsigned char>(reason[0])));
        throw SongFailure((error.IsDecoderReason() ? "not an audio file that Tallowick can read ("
                                                   : "cannot be read (") +
                          reason + ")");
    }
}

}  // namespace

RingtoneMaker::RingtoneMaker(const RingtoneSettings& settings, std::string workDir, bool workDirTrusted)
    : settings_(settings), workDir_(std::move(workDir)), workDirTrusted_(workDirTrusted)
{
}

RingtoneMaker::Target RingtoneMaker::TargetFor(const std::string& song, const std::string& outputFolder,
                                               const std::string& format)
{
    const std::size_t slash = song.rfind('/');
    const std::string name = slash == std::string::npos ? song : song.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    const std::string base = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    std::string folder = outputFolder.empty() ? (slash == std::string::npos ? "" : song.substr(0, slash + 1))
                                              : outputFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::string title = base + kTargetSuffix;
    return {folder + title + "." + format, title};
}

RingtoneOutcome RingtoneMaker::Make(const std::string& song) const
{
    const Target named = TargetFor(song, settings_.outputFolder, settings_.format);
    const std::string& target = named.path;
    try {
        // An existing ringtone stays unless replacing it was asked; checked first, so that
        // a song whose ringtone is there already costs nothing.
        if (!settings_.replace && Exists(target))
            throw SongFailure(target + " exists and is kept (--replace replaces it)");
        // A folder whose mode denies writing is left alone even where the user could write
        // into it all the same (root), as a write-protected file is.
        const std::string folder = FolderOf(target);
        if (base::IsWriteProtected(folder))
            throw SongFailure("The folder \"" + folder + "\" is write-protected.");
        const SongFacts facts = ReadSong(song);
        const MediaTime songEnd = facts.length;
        const Cut cut = settings_.from ? Fixed(songEnd) : Suggested(song, songEnd);
        // The Save command's times: whole seconds where both ends lie on one, else to the
        // millisecond.
        const MediaTime length = cut.end - cut.begin;
        const ExportTimes times =
            ExportTimesOf(cut.begin, length, !cut.begin.IsWholeSecond() || !cut.end.IsWholeSecond());
        // The tool runs in its work folder: it is given whole paths. Every format that has
        // tags gets the ringtone's name as its title and the song's artist, so that a phone
        // lists it by that name (the window leaves its MP3 untagged, as it always has); bytes
        // of the name that are not UTF-8 are given as U+FFFD, as a tag must be UTF-8.
        // Its MP3 and AMR keep below full scale as its M4R and Ogg do of themselves.
        ExportOptions sound = settings_.sound;
        sound.keepBelowFullScale = HasExtension(target, ".mp3") || HasExtension(target, ".amr");
        const ExportRequest request{std::filesystem::absolute(song).string(), std::filesystem::absolute(target).string(),
                                    times.start, times.length, sound,
                                    ExportTags{base::WithReplacementCharacters(named.title), facts.artist}};
        const std::string failure = RunExport(request, workDir_, workDirTrusted_);
        if (!failure.empty())
            throw SongFailure(failure);
        const std::string why = cut.why.empty() ? "" : ", " + cut.why;
        return {true, song + ": " + ClockText(cut.begin) + " - " + ClockText(cut.end) + why + " -> " + target};
    } catch (const std::exception& failure) {
        std::string reason = failure.what();
        std::replace(reason.begin(), reason.end(), '\n', ' ');
        return {false, song + ": " + reason};
    }
}

RingtoneMaker::Cut RingtoneMaker::Suggested(const std::string& song, MediaTime songEnd) const
{
    std::vector<float> samples;
    if (SongDecoder(song, HookFinder::kSampleRate).Run(samples) != SongDecoder::Outcome::Complete)
        throw SongFailure("the song could not be decoded to the end");
    const HookFinder finder(samples, HookFinder::kSampleRate);
    samples = {};
    const double seconds = double(settings_.length.milliseconds) / MediaTime::kPerSecond;
    const std::vector<HookFinder::Suggestion> suggestions = finder.Suggestions(seconds);
    if (suggestions.empty())
        throw SongFailure("no ringtone can be suggested for this file");
    const HookFinder::Suggestion& first = suggestions.front();
    CutPointFinder cutPoints([&song] { return song; }, [&finder] { return &finder; });
    const SuggestedCut placed = PlaceSuggestion(first, songEnd, &cutPoints);
    return {placed.begin, placed.end, SuggestionReasonText(first).toStdString()};
}

RingtoneMaker::Cut RingtoneMaker::Fixed(MediaTime songEnd) const
{
    if (*settings_.to > songEnd)
        throw SongFailure("--to " + ClockText(*settings_.to) + " lies beyond the song's end (" + ClockText(songEnd) +
                          ")");
    return {*settings_.from, *settings_.to, {}};
}
