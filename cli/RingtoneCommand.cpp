/*
 * Runs "tallowick --ringtone". It parses the arguments and checks the output folder before any
 * song is read. It then sets up the signal watch, whose callback stops every encoder tool through
 * the shared MakingStop. The songs are listed and their targets planned up front, each made on the
 * batch's threads into its own slot, reported as it ends, and summed into the exit status.
 */
#include "cli/RingtoneCommand.h"

#include <QCoreApplication>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "cli/EndingSignals.h"
#include "cli/RingtoneBatch.h"
#include "cli/RingtoneCommandLine.h"
#include "cli/SongList.h"
#include "cli/SongReport.h"
#include "cli/TargetPlan.h"
#include "ringtone/MakingStop.h"
#include "ringtone/RingtoneMaker.h"
#include "ringtone/WorkFolder.h"

namespace {

const char* const kRingtoneWord = "--ringtone";
// How long a signal waits for the encoder tools to end; each ends within moments of
// being told to.
constexpr std::chrono::seconds kToolsEndWithin{10};

// Flushed at once so that messages from several threads and a signal's last words are not lost in
// a buffer.
void Tell(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

// Why the output folder cannot take the ringtones, or nothing when it can be tried.
std::string OutputFolderFault(const std::string& folder)
{
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0)
        return "the output folder '" + EscapedForLine(folder) + "' " +
               (errno == ENOENT ? std::string("does not exist") : "cannot be used (" + std::string(std::strerror(errno)) + ")");
    if (!S_ISDIR(info.st_mode))
        return "the output folder '" + EscapedForLine(folder) + "' is not a folder";
    return {};
}

// lstat, so a dangling symbolic link at the target still counts as existing.
bool Exists(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// Every song of the run, each with its target, and what becomes of each.
class RingtoneRun {
public:
    RingtoneRun(const RingtoneSettings& settings, MakingStop& stop)
        : settings_(settings), listed_(ListSongs(settings.songs, settings.recursive))
    {
        std::vector<std::string> songs;
        for (const ListedSong& song : listed_)
            if (song.kind == ListedSong::Kind::Song)
                songs.push_back(song.path);
        const std::vector<RingtoneTarget> planned =
            PlanTargets(songs, settings.outputFolder, settings.format, settings.type);
        // Targets were planned for songs alone; this lines them back up with the list. Example:
        // [song a, skipped b, song c] gives [planned[0], empty, planned[1]].
        for (std::size_t i = 0, song = 0; i < listed_.size(); ++i)
            targets_.push_back(listed_[i].kind == ListedSong::Kind::Song ? planned[song++] : RingtoneTarget{});
        // A dry run writes nothing, not even the encoder tool.
        maker_.emplace(settings, settings.dryRun ? WorkFolder{} : MakeWorkFolder(), &stop);
        stop_ = &stop;
    }

    std::size_t Count() const { return listed_.size(); }

    // What becomes of the song at `item`; nothing when the run was stopped.
    std::optional<SongOutcome> Make(std::size_t item) const
    {
        const ListedSong& listed = listed_[item];
        const RingtoneTarget& target = targets_[item];
        // Starts as a failure carrying the listing's note, so a refused entry is returned
        // unchanged.
        SongOutcome outcome{SongOutcome::Kind::Failed, listed.path, target.path, {}, listed.note};
        switch (listed.kind) {
        case ListedSong::Kind::Refused:
            return outcome;
        case ListedSong::Kind::Skipped:
            outcome.kind = SongOutcome::Kind::Skipped;
            return outcome;
        case ListedSong::Kind::Song:
            break;
        }
        // A stop that came before this item starts leaves it unreported.
        if (stop_->Stopped())
            return std::nullopt;
        if (settings_.dryRun) {
            // In a dry run an existing target is judged here, as Make would judge it, and only the
            // cut is worked out.
            if (!settings_.replace && Exists(target.path))
                return Existing(outcome);
            try {
                outcome.cut = maker_->Cut(listed.path);
                outcome.kind = SongOutcome::Kind::Planned;
            } catch (const std::exception& failure) {
                outcome.note = failure.what();
            }
            return outcome;
        }
        const RingtoneOutcome made = maker_->Make(listed.path, target, settings_.replace);
        switch (made.result) {
        case RingtoneOutcome::Result::Written:
            outcome.kind = SongOutcome::Kind::Written;
            outcome.cut = made.cut;
            return outcome;
        case RingtoneOutcome::Result::Kept:
            return Existing(outcome);
        case RingtoneOutcome::Result::Failed:
            outcome.note = made.reason;
            return outcome;
        case RingtoneOutcome::Result::Stopped:
            break;
        }
        // A stopped item yields nothing, so it is neither reported nor counted.
        return std::nullopt;
    }

private:
    // A ringtone that is there already: skipped when asked, else kept.
    SongOutcome Existing(SongOutcome outcome) const
    {
        outcome.kind = settings_.skipExisting ? SongOutcome::Kind::Skipped : SongOutcome::Kind::Kept;
        outcome.note = settings_.skipExisting ? "its ringtone " + outcome.target + " exists, skipped" : "exists";
        return outcome;
    }

    const RingtoneSettings& settings_;
    std::vector<ListedSong> listed_;
    std::vector<RingtoneTarget> targets_;
    std::optional<RingtoneMaker> maker_;
    MakingStop* stop_ = nullptr;
};

}  // namespace

bool IsRingtoneCommand(int argc, char** argv)
{
    return argc > 1 && std::strcmp(argv[1], kRingtoneWord) == 0;
}

int RunRingtoneCommand(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("Tallowick");
    QCoreApplication::setApplicationVersion(TALLOWICK_VERSION);

    // Drops the program name and "--ringtone"; min guards against argc below 2.
    const std::vector<std::string> arguments(argv + std::min(argc, 2), argv + argc);
    const RingtoneCommandLine commandLine(arguments, int(std::thread::hardware_concurrency()));
    switch (commandLine.action()) {
    case RingtoneCommandLine::Action::Help:
        std::fputs(RingtoneCommandLine::HelpText().c_str(), stdout);
        return 0;
    case RingtoneCommandLine::Action::Version:
        std::printf("tallowick %s\n", TALLOWICK_VERSION);
        return 0;
    case RingtoneCommandLine::Action::Wrong:
        Tell("tallowick: " + commandLine.error());
        Tell(RingtoneCommandLine::UsageHint());
        // Status 2 marks a usage error, as does a bad output folder below.
        return 2;
    case RingtoneCommandLine::Action::Run:
        break;
    }
    const RingtoneSettings& settings = commandLine.settings();
    // Before the first song, so that a wrong folder costs no analysis.
    if (!settings.outputFolder.empty()) {
        if (const std::string fault = OutputFolderFault(settings.outputFolder); !fault.empty()) {
            Tell("tallowick: " + fault);
            return 2;
        }
    }

    MakingStop stop;
    // The callback runs on the watch thread. It waits up to kToolsEndWithin for the tools, then
    // tells the outcome before the program ends by the signal.
    const EndingSignals endingSignals([&stop](int signal) {
        const bool ended = stop.StopAll(kToolsEndWithin);
        Tell(std::string("tallowick: ended by SIG") + sigabbrev_np(signal) +
             (ended ? "; no ringtone was left half-written." : "; an encoder tool did not end in time."));
    });
    const RingtoneRun run(settings, stop);
    SongReport report(settings.porcelain, settings.quiet, settings.dryRun, stdout, stderr, settings.type);
    // Sized in advance so each worker writes only its own slot and no lock is needed for it.
    std::vector<std::optional<SongOutcome>> outcomes(run.Count());
    RingtoneBatch(settings.jobs).Run(
        run.Count(),
        [&](std::size_t item) {
            outcomes[item] = run.Make(item);
            // An item counts as a success only when it was made and did not fail.
            return outcomes[item] && outcomes[item]->kind != SongOutcome::Kind::Failed;
        },
        [&](std::size_t item, bool) {
            if (outcomes[item])
                report.Tell(*outcomes[item]);
        });
    report.TellCounts();
    // The report decides the exit status from what it was told.
    return report.ExitStatus();
}
