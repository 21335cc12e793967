#include "cli/RingtoneCommand.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "cli/RingtoneBatch.h"
#include "cli/RingtoneCommandLine.h"
#include "ringtone/RingtoneMaker.h"
#include "ringtone/WorkFolder.h"

namespace {

const char* const kRingtoneWord = "--ringtone";

void Tell(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

std::string Counted(std::size_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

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
        return 2;
    case RingtoneCommandLine::Action::Run:
        break;
    }

    const RingtoneSettings& settings = commandLine.settings();
    const WorkFolder workFolder = MakeWorkFolder();
    const RingtoneMaker maker(settings, settings.outputFolder, settings.replace, workFolder.path, workFolder.trusted);
    std::vector<RingtoneOutcome> outcomes(settings.songs.size());
    const std::size_t failed = RingtoneBatch(settings.jobs).Run(
        settings.songs.size(),
        [&](std::size_t song) {
            outcomes[song] = maker.Make(settings.songs[song]);
            return outcomes[song].written;
        },
        [&](std::size_t song, bool) { Tell(outcomes[song].line); });
    const std::size_t written = settings.songs.size() - failed;
    Tell(Counted(written, "ringtone written", "ringtones written") + ", " +
         Counted(failed, "song failed", "songs failed") + ".");
    return failed == 0 ? 0 : 1;
}
