#include "ringtone/RingtoneMaker.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "ringtone/CutPointFinder.h"
#include "ringtone/ExportTimes.h"
#include "ringtone/MakingStop.h"
#include "ringtone/SuggestedCut.h"
#include "ringtone/TargetCommit.h"
#include "analysis/HookFinder.h"
#include "analysis/SongFeatures.h"
#include "analysis/SongSpans.h"
#include "analysis/SongPass.h"
#include "audio/AudioDecoder.h"
#include "base/FileIdentity.h"
#include "base/Utf8Text.h"
#include "base/WriteProtection.h"
#include "export/RunAndWait.h"
#include "export/ToolExport.h"
#include "media/FfmpegPtr.h"
#include "platform/FileExtension.h"

namespace {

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

// A text as the middle of a line: first letter small, no full stop at its end.
std::string InLine(std::string text)
{
    while (!text.empty() && text.back() == '.')
        text.pop_back();
    if (!text.empty())
        text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// What the ringtone takes from the song besides its sound: its length as the window's
// player tells it, to the millisecond, and its artist (empty where it names none).
struct SongFacts {
    MediaTime length;
    std::string artist;
};

SongFacts ReadSongFacts(const std::string& song)
{
    struct stat info {};
    if (stat(song.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0)
        throw RingtoneFailure("the file is empty");
    try {
        const AudioDecoder decoder(song);
        return {MediaTime{std::clamp<std::int64_t>(decoder.DurationMs(), 0, std::numeric_limits<std::int32_t>::max())},
                decoder.SourceArtist()};
    } catch (const AudioDecoderError& error) {
        // The reason in brackets, as the window's message has it. A demuxer that cannot
        // make sense of a file's data may say so with the system's "invalid argument",
        // which would send the user looking at the command line.
        std::string reason = InLine(error.what());
        if (error.IsDecoderReason() && reason == InLine(media::ErrorText(AVERROR(EINVAL))))
            reason = "no audio found in it";
        throw RingtoneFailure((error.IsDecoderReason() ? "not an audio file that Tallowick can read ("
                                                       : "cannot be read (") +
                              reason + ")");
    }
}

// A name in the target's folder that no other file has: hidden, of this process and
// numbered, with the target's extension, which chooses the tool's command line.
std::string HiddenNameBeside(const std::string& target)
{
    static std::atomic<unsigned> next{0};
    const std::size_t dot = target.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : target.substr(dot);
    return FolderOf(target) + "/.tallowick-" + std::to_string(getpid()) + "-" + std::to_string(next++) + extension;
}

}  // namespace

RingtoneMaker::RingtoneMaker(const RingtoneRecipe& recipe, WorkFolder workFolder, MakingStop* stop)
    : recipe_(recipe), workFolder_(std::move(workFolder)), stop_(stop)
{
}

RingtoneCut RingtoneMaker::Cut(const std::string& song) const
{
    return Read(song).cut;
}

RingtoneOutcome RingtoneMaker::Make(const std::string& song, const RingtoneTarget& target, bool replace) const
{
    try {
        if (!replace && Exists(target.path))
            return {RingtoneOutcome::Result::Kept, {}, {}};
        // A folder whose mode denies writing is left alone even where the user could write
        // into it all the same (root), as a write-protected file is.
        const std::string folder = FolderOf(target.path);
        if (base::IsWriteProtected(folder))
            throw RingtoneFailure("The folder \"" + folder + "\" is write-protected.");
        if (replace && base::IsSameFile(song, target.path))
            throw RingtoneFailure("The ringtone cannot replace the file it is cut from.");
        // Renaming over a file ignores the file's own mode, so the protection that the user
        // gave it is kept here.
        if (replace && base::IsWriteProtected(target.path))
            throw RingtoneFailure("The file \"" + target.path + "\" is write-protected.");
        return Write(song, Read(song), target, replace);
    } catch (const std::exception& failure) {
        std::string reason = failure.what();
        std::replace(reason.begin(), reason.end(), '\n', ' ');
        return {RingtoneOutcome::Result::Failed, {}, reason};
    }
}

RingtoneMaker::Song RingtoneMaker::Read(const std::string& song) const
{
    const SongFacts facts = ReadSongFacts(song);
    return {recipe_.from ? Fixed(facts.length) : Suggested(song, facts.length), facts.artist};
}

RingtoneOutcome RingtoneMaker::Write(const std::string& song, const Song& read, const RingtoneTarget& target,
                                     bool replace) const
{
    const RingtoneCut& cut = read.cut;
    // The Save command's times: whole seconds where both ends lie on one, else to the
    // millisecond.
    const ExportTimes times =
        ExportTimesOf(cut.begin, cut.end - cut.begin, !cut.begin.IsWholeSecond() || !cut.end.IsWholeSecond());
    // The tool runs in its work folder: it is given whole paths. Every format that has
    // tags gets the ringtone's name as its title and the song's artist, so that a phone
    // lists it by that name (the window leaves its MP3 untagged, as it always has); bytes
    // of the name that are not UTF-8 are given as U+FFFD, as a tag must be UTF-8.
    // Its MP3 and AMR keep below full scale as its M4R and Ogg do of themselves.
    ExportOptions sound = recipe_.sound;
    sound.fadeOutMs = int(cut.fadeOut.milliseconds);
    sound.keepBelowFullScale = HasExtension(target.path, ".mp3") || HasExtension(target.path, ".amr");
    const std::string hidden = std::filesystem::absolute(HiddenNameBeside(target.path)).string();
    const ExportRequest request{std::filesystem::absolute(song).string(), hidden, times.start, times.length,
                                sound, ExportTags{base::WithReplacementCharacters(target.title), read.artist}};
    ToolStop tool;
    if (stop_ && !stop_->Begin(tool, hidden))
        return {RingtoneOutcome::Result::Stopped, {}, {}};
    const std::string failure = RunExport(request, workFolder_.path, workFolder_.trusted, {}, &tool);
    if (stop_)
        stop_->ToolEnded(tool);

    int placed = 0;
    const auto putInPlace = [&] { placed = failure.empty() ? PutInPlace(hidden, target.path, replace) : 0; };
    const bool running = stop_ ? stop_->Finish(hidden, putInPlace) : (putInPlace(), true);
    if (!running || !failure.empty() || placed != 0)
        unlink(hidden.c_str());
    if (!running)
        return {RingtoneOutcome::Result::Stopped, {}, {}};
    if (!failure.empty())
        throw RingtoneFailure(failure);
    // The target appeared while the ringtone was being made: it stays.
    if (placed == EEXIST)
        return {RingtoneOutcome::Result::Kept, {}, {}};
    if (placed != 0)
        throw RingtoneFailure("The ringtone could not be put in place at " + target.path + " (" +
                              InLine(std::strerror(placed)) + ").");
    return {RingtoneOutcome::Result::Written, cut, {}};
}

RingtoneCut RingtoneMaker::Suggested(const std::string& song, MediaTime songEnd) const
{
    // The features are found as the song is decoded, so that its samples are never held
    // whole: a job costs the features of its song, whatever the song's length.
    SongFeatures features(HookFinder::kSampleRate);
    const SongPass::Outcome decoded = SongPass(song)
                                          .Mono(HookFinder::kSampleRate,
                                                [&features](const float* samples, std::size_t count, int) {
                                                    features.Add(samples, count);
                                                })
                                          .Run();
    if (decoded != SongPass::Outcome::Complete)
        throw RingtoneFailure("the song could not be decoded to the end");
    features.Finish();
    const HookFinder finder(std::move(features), nullptr, SpansOfFile(song));
    CutPointFinder cutPoints([&song] { return song; }, [&finder] { return &finder; });
    if (recipe_.type == ToneType::Notification) {
        const std::optional<double> length =
            recipe_.notificationLength
                ? std::optional<double>(double(recipe_.notificationLength->milliseconds) / MediaTime::kPerSecond)
                : std::nullopt;
        const std::optional<HookFinder::Notification> notification = finder.SuggestNotification(length);
        if (!notification)
            throw RingtoneFailure("no notification can be suggested for this file");
        const PlacedNotification placed = PlaceNotification(*notification, songEnd, &cutPoints);
        return {placed.cut.begin, placed.cut.end, NotificationReasonText(*notification).toStdString(), placed.fadeOut};
    }
    const double seconds = double(recipe_.length.milliseconds) / MediaTime::kPerSecond;
    const std::vector<HookFinder::Suggestion> suggestions = finder.Suggestions(seconds);
    if (suggestions.empty())
        throw RingtoneFailure("no ringtone can be suggested for this file");
    // As S pressed again and again: each press the next suggestion, after the last the
    // first again.
    const HookFinder::Suggestion& picked = suggestions[std::size_t(std::max(1, recipe_.pick) - 1) % suggestions.size()];
    const SuggestedCut placed = PlaceSuggestion(picked, songEnd, &cutPoints);
    return {placed.begin, placed.end, SuggestionReasonText(picked).toStdString(), {}};
}

RingtoneCut RingtoneMaker::Fixed(MediaTime songEnd) const
{
    if (*recipe_.to > songEnd)
        throw RingtoneFailure("--to " + ClockText(*recipe_.to) + " lies beyond the song's end (" + ClockText(songEnd) +
                              ")");
    return {*recipe_.from, *recipe_.to, {}, recipe_.fixedFadeOut};
}
