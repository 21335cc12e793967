#include "cli/SendCommand.h"

#include <chrono>
#include <csignal>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "cli/EndingSignals.h"
#include "cli/RingtoneCommandLine.h"
#include "cli/SongReport.h"
#include "cli/TargetPlan.h"
#include "phone/PhoneSending.h"
#include "phone/QrCode.h"
#include "platform/RunFolder.h"
#include "ringtone/MakingStop.h"
#include "ringtone/RingtoneMaker.h"
#include "ringtone/WorkFolder.h"

namespace {

// How long a signal waits for the encoder tools to end, as the ringtone command waits.
constexpr std::chrono::seconds kToolsEndWithin{10};

void Line(std::FILE* stream, const std::string& line)
{
    std::fprintf(stream, "%s\n", line.c_str());
    std::fflush(stream);
}

void Tell(const std::string& line)
{
    Line(stderr, line);
}

std::string SentLine(const phone::PhoneDownload& download)
{
    switch (download.kind) {
    case phone::PhoneKind::iPhone:
        return "Sent to an iPhone (" + download.peerAddress + ")";
    case phone::PhoneKind::Android:
        return "Sent to an Android phone (" + download.peerAddress + ")";
    case phone::PhoneKind::Other:
        break;
    }
    return "Sent to a phone (" + download.peerAddress + ")";
}

// The whole minutes of a serving time, for the messages: "15 minutes".
std::string MinutesText(std::chrono::steady_clock::duration time)
{
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(time + std::chrono::seconds(30)).count();
    return std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes");
}

// The ringtone's two files, in a run folder of this process.
struct SendingPaths {
    std::string apple;
    std::string other;

    explicit SendingPaths(const RunFolder& folder)
        : apple(folder.path() + "ringtone.m4r"), other(folder.path() + "ringtone.ogg")
    {
    }
};

// The downloads that the server's threads report, for the main thread to tell.
class DownloadsSeen {
public:
    void Add(const phone::PhoneDownload& download)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            downloads_.push_back(download);
        }
        arrived_.notify_all();
    }
    // Waits until the first download or the deadline; the downloads seen by then.
    std::vector<phone::PhoneDownload> WaitUntil(std::chrono::steady_clock::time_point deadline)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        arrived_.wait_until(lock, deadline, [this] { return !downloads_.empty(); });
        return downloads_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<phone::PhoneDownload> downloads_;
};

// Cuts the song's part once and writes it as both files; the cut, or nothing when the run
// was stopped or failed (told on standard error).
std::optional<RingtoneCut> MakeBoth(const RingtoneSettings& settings, const WorkFolder& work,
                                    const SendingPaths& paths, const std::string& title, MakingStop& stop)
{
    const std::string& song = settings.songs.front();
    RingtoneRecipe recipe = settings;
    RingtoneCut cut;
    try {
        cut = RingtoneMaker(recipe, work, &stop).Cut(song);
    } catch (const std::exception& failure) {
        Tell(EscapedForLine(song) + ": " + EscapedForLine(failure.what()));
        return std::nullopt;
    }
    // Both files are this very part, whatever each format's own rules would choose.
    recipe.from = cut.begin;
    recipe.to = cut.end;
    recipe.fixedFadeOut = cut.fadeOut;
    for (const auto& [format, path] : {std::pair{"m4r", paths.apple}, std::pair{"ogg", paths.other}}) {
        recipe.format = format;
        const RingtoneOutcome made = RingtoneMaker(recipe, work, &stop).Make(song, {path, title}, true);
        if (made.result == RingtoneOutcome::Result::Written)
            continue;
        if (made.result == RingtoneOutcome::Result::Failed)
            Tell(EscapedForLine(song) + ": " + EscapedForLine(made.reason));
        return std::nullopt;
    }
    return cut;
}

void ShowWhereToScan(const std::string& url, std::chrono::steady_clock::duration servingTime)
{
    if (const std::optional<phone::QrMatrix> code = phone::EncodeQr(url))
        std::fputs(phone::QrTerminalText(*code).c_str(), stdout);
    Line(stdout, url);
    Line(stdout, "Scan the code with the phone's camera, or open the address on the phone (on the same Wi-Fi).");
    Line(stdout, "Served for at most " + MinutesText(servingTime) + ", until a phone has the ringtone; press Ctrl+C to stop.");
}

}  // namespace

int RunSendCommand(const RingtoneSettings& settings)
{
    const std::string& song = settings.songs.front();
    const WorkFolder work = MakeWorkFolder();
    // The ringtones are written there, so only a folder that no one else can change will do.
    if (!work.trusted) {
        Tell("tallowick: the work folder " + EscapedForLine(work.path) +
             " is not private (a folder of yours that no one else can write to), so the ringtone is not made there");
        return 1;
    }
    // The files go into a folder of this run's own, which goes with it; what a run killed
    // by SIGKILL leaves there, the next start removes (MakeWorkFolder).
    const RunFolder folder(work.path);
    if (!folder.valid()) {
        Tell("tallowick: no folder for the ringtone's files can be made in the work folder " + EscapedForLine(work.path));
        return 1;
    }
    const SendingPaths paths(folder);
    MakingStop making;
    phone::PhoneSending sending;
    // Made after the folder, so that it ends first: the signal's thread is done with the
    // folder before the folder goes.
    const EndingSignals endingSignals([&](int signal) {
        const bool ended = making.StopAll(kToolsEndWithin);
        sending.Stop();
        folder.RemoveNow();
        Tell(std::string("tallowick: ended by SIG") + sigabbrev_np(signal) +
             (ended ? "; the ringtone is no longer served and its files are removed."
                    : "; an encoder tool did not end in time."));
    });

    const std::string title = TargetFor(song, "", "m4r").title;
    const std::optional<RingtoneCut> cut = MakeBoth(settings, work, paths, title, making);
    if (!cut)
        return 1;
    const std::string why = cut->why.empty() ? "" : ", " + EscapedForLine(cut->why);
    Line(stdout, EscapedForLine(song) + ": " + ClockText(cut->begin) + " - " + ClockText(cut->end) + why);

    // Standard output may be a pipe that its reader closes (`| head`): the offer goes on
    // and ends as usual rather than being killed with its files left behind. The encoder
    // tools have ended by now, so none of them inherits this.
    std::signal(SIGPIPE, SIG_IGN);
    DownloadsSeen downloads;
    std::string error;
    const phone::SendingFiles files{title, (cut->end - cut->begin).milliseconds, paths.apple, paths.other};
    const auto start = std::chrono::steady_clock::now();
    switch (sending.Begin(files, [&downloads](const phone::PhoneDownload& download) { downloads.Add(download); }, error)) {
    case phone::PhoneSending::Start::Serving:
        break;
    case phone::PhoneSending::Start::NoLocalNetwork:
        sending.Stop();
        Tell("tallowick: this computer is on no local network (no Wi-Fi or wired network with a private address), "
             "so no phone can reach it; the ringtone was not sent");
        return 1;
    case phone::PhoneSending::Start::Failed:
        sending.Stop();
        Tell("tallowick: the ringtone cannot be offered on the local network: " + error);
        return 1;
    }
    ShowWhereToScan(sending.PageUrl(), sending.Deadline() - start);

    const std::vector<phone::PhoneDownload> seen = downloads.WaitUntil(sending.Deadline());
    for (const phone::PhoneDownload& download : seen)
        Line(stdout, SentLine(download));
    sending.Stop();
    if (seen.empty()) {
        Tell("tallowick: no phone took the ringtone within " + MinutesText(sending.Deadline() - start) +
             "; it is no longer served");
        return 1;
    }
    return 0;
}
