/*
 * Answers the command line before any window exists. The ringtone command takes over entirely when
 * argv[1] asks for it. Otherwise help or version is printed if asked anywhere before "--", and
 * nothing returned means the window opens.
 */
#include "cli/ProgramCommand.h"

#include <cstdio>
#include <cstring>

#include "cli/RingtoneCommand.h"

namespace {

bool IsOneOf(const char* argument, const char* shortName, const char* longName)
{
    return std::strcmp(argument, shortName) == 0 || std::strcmp(argument, longName) == 0;
}

}  // namespace

std::optional<int> AnswerWithoutWindow(int argc, char** argv)
{
    // Checked first, so "--ringtone --help" gets the ringtone command's own help rather than this
    // one.
    if (IsRingtoneCommand(argc, argv))
        return RunRingtoneCommand(argc, argv);
    // "--" ends the options: what follows is a file's name.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        // The first of -h or -V found wins; "tallowick -V -h" prints the version.
        if (IsOneOf(argv[i], "-h", "--help")) {
            std::fputs(ProgramHelpText().c_str(), stdout);
            return 0;
        }
        if (IsOneOf(argv[i], "-V", "--version")) {
            std::printf("tallowick %s\n", TALLOWICK_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

std::string ProgramHelpText()
{
    return "Usage: tallowick [FILE]\n"
           "  or:  tallowick --ringtone [OPTIONS] FILE...\n"
           "Cut a ringtone out of a song.\n"
           "\n"
           "Without --ringtone, Tallowick opens its window, with FILE in it if one is named:\n"
           "place the begin and end markers (or press S for a suggestion), listen, and save\n"
           "the ringtone as M4R, MP3, AMR or Ogg.\n"
           "\n"
           "With --ringtone, it makes a ringtone of each FILE without a window or a display;\n"
           "with --ringtone --send, it sends one song's ringtone to a phone on this Wi-Fi\n"
           "by a QR code. 'tallowick --ringtone --help' lists the options.\n"
           "\n"
           "  -h, --help       show this help and exit\n"
           "  -V, --version    show the version and exit\n";
}
