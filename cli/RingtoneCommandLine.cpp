#include "cli/RingtoneCommandLine.h"

#include <algorithm>
#include <getopt.h>
#include <iterator>

#include "analysis/HookFinder.h"
#include "ringtone/SuggestedCut.h"

namespace {

enum LongOnly { kFade = 256, kLoud, kFrom, kTo, kReplace };

const option kOptions[] = {
    {"format", required_argument, nullptr, 'f'},
    {"length", required_argument, nullptr, 'l'},
    {"fade", no_argument, nullptr, kFade},
    {"loud", no_argument, nullptr, kLoud},
    {"output-dir", required_argument, nullptr, 'o'},
    {"from", required_argument, nullptr, kFrom},
    {"to", required_argument, nullptr, kTo},
    {"replace", no_argument, nullptr, kReplace},
    {"jobs", required_argument, nullptr, 'j'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};
// A leading ':' makes getopt tell a missing value apart from an unknown option.
const char* const kShortOptions = ":f:l:o:j:hV";

const char* const kFormats[] = {"mp3", "amr", "m4r", "ogg"};
constexpr int kMostJobs = 256;
// The longest ringtone an iPhone plays.
constexpr MediaTime kLongestRingtone = MediaTime::FromSeconds(std::int64_t(HookFinder::kLongestRingtone));

// The option as the user wrote it, for a message.
std::string OptionName(int code, const char* word)
{
    for (const option& known : kOptions)
        if (known.name && known.val == code)
            return std::string("--") + known.name;
    return word ? word : "?";
}

}  // namespace

RingtoneCommandLine::RingtoneCommandLine(const std::vector<std::string>& arguments, int cores)
{
    settings_.jobs = std::max(1, cores);
    Read(arguments);
    if (action_ == Action::Run)
        Check();
}

void RingtoneCommandLine::Wrong(const std::string& why)
{
    if (action_ == Action::Wrong)
        return;
    action_ = Action::Wrong;
    error_ = why;
}

void RingtoneCommandLine::Read(const std::vector<std::string>& arguments)
{
    // getopt_long reorders the words it is given; it gets copies.
    std::vector<std::string> words{"tallowick --ringtone"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const int argc = int(words.size());

    // optind 0 starts getopt afresh, so that a command line can be read more than once.
    optind = 0;
    opterr = 0;
    bool help = false, version = false;
    for (;;) {
        const int code = getopt_long(argc, argv.data(), kShortOptions, kOptions, nullptr);
        if (code == -1)
            break;
        const std::string value = optarg ? optarg : "";
        switch (code) {
        case 'f':
            if (std::find(std::begin(kFormats), std::end(kFormats), value) == std::end(kFormats))
                Wrong("unknown format '" + value + "' (choose mp3, amr, m4r or ogg)");
            settings_.format = value;
            break;
        case 'l':
            if (const auto length = ParseTypedTime(value); length && length->milliseconds > 0) {
                settings_.length = *length;
                lengthGiven_ = true;
            } else {
                Wrong("'" + value + "' is not a length in seconds");
            }
            break;
        case kFade:
            settings_.sound.fadeInOut = true;
            break;
        case kLoud:
            settings_.sound.makeLoud = true;
            break;
        case 'o':
            if (value.empty())
                Wrong("the output folder's name is empty");
            settings_.outputFolder = value;
            break;
        case kFrom:
        case kTo: {
            const auto time = ParseTypedTime(value);
            if (!time)
                Wrong("'" + value + "' is not a time (83.456, 1:23.456 or 00:01:23.456)");
            (code == kFrom ? settings_.from : settings_.to) = time;
            break;
        }
        case kReplace:
            settings_.replace = true;
            break;
        case 'j': {
            std::size_t used = 0;
            int jobs = 0;
            try {
                jobs = std::stoi(value, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != value.size() || jobs < 1 || jobs > kMostJobs)
                Wrong("'" + value + "' is not a number of songs at once (1 to " + std::to_string(kMostJobs) + ")");
            settings_.jobs = jobs;
            break;
        }
        case 'h':
            help = true;
            break;
        case 'V':
            version = true;
            break;
        case ':':
            Wrong("option " + OptionName(optopt, argv[optind - 1]) + " needs a value");
            break;
        default:
            Wrong("unknown option " + (optopt ? std::string("-") + char(optopt) : std::string(argv[optind - 1])));
            break;
        }
    }
    for (int i = optind; i < argc; ++i)
        settings_.songs.emplace_back(argv[i]);
    // --help and --version answer whatever else the command line holds.
    if (help)
        action_ = Action::Help;
    else if (version)
        action_ = Action::Version;
}

void RingtoneCommandLine::Check()
{
    const bool m4r = settings_.format == "m4r";
    if (lengthGiven_) {
        const bool offered = std::any_of(std::begin(kSuggestedLengths), std::end(kSuggestedLengths), [this](int s) {
            return settings_.length == MediaTime::FromSeconds(s);
        });
        if (m4r && settings_.length > kLongestRingtone)
            Wrong("an iPhone ringtone can be at most 40 seconds long");
        else if (!m4r && !offered)
            Wrong("the length of an " + settings_.format + " ringtone is 20, 30 or 40 seconds");
    }
    if (settings_.from.has_value() != settings_.to.has_value())
        Wrong("--from and --to go together");
    if (settings_.from) {
        if (lengthGiven_)
            Wrong("--length is for a suggested ringtone, not with --from and --to");
        if (*settings_.to <= *settings_.from)
            Wrong("--to must come after --from");
        else if (m4r && *settings_.to - *settings_.from > kLongestRingtone)
            Wrong("an iPhone ringtone can be at most 40 seconds long");
        if (settings_.songs.size() > 1)
            Wrong("--from and --to are for a single song");
    }
    if (settings_.songs.empty())
        Wrong("no song given");
}

std::string RingtoneCommandLine::UsageHint()
{
    return "Try 'tallowick --ringtone --help' for more information.";
}

std::string RingtoneCommandLine::HelpText()
{
    return "Usage: tallowick --ringtone [OPTIONS] FILE...\n"
           "Make a ringtone of each song, without a window: the part the window would suggest\n"
           "(the chorus, on bar lines), written as '<song> (ringtone).<format>'.\n"
           "\n"
           "  -f, --format=FORMAT     mp3, amr, m4r (iPhone, the default) or ogg\n"
           "  -l, --length=SECONDS    20, 30 (the default) or 40; for m4r any length up to 40\n"
           "      --fade              fade in and out over half a second\n"
           "      --loud              make it loud (-14 LUFS, peaks below -1 dBTP)\n"
           "  -o, --output-dir=FOLDER write the ringtones there (default: beside each song)\n"
           "      --from=TIME --to=TIME\n"
           "                          cut this segment of a single song instead of the\n"
           "                          suggestion; TIME is 83.456, 1:23.456 or 00:01:23.456\n"
           "      --replace           replace existing ringtones (default: keep them)\n"
           "  -j, --jobs=N            songs at once (default: one per processor core)\n"
           "  -h, --help              show this help and exit\n"
           "  -V, --version           show the version and exit\n"
           "\n"
           "Each song gets one line on standard error; a last line counts them.\n"
           "Exit status: 0 when every ringtone was written, 1 when any song failed,\n"
           "2 for a wrong command line.\n";
}
