/*
 * Turns the words after "--ringtone" into RingtoneSettings and an Action. Read feeds copies of the
 * words to getopt_long, stores each value and records the options that --send refuses. Check then
 * tests how the options combine, but only when the action is still Run. Wrong keeps the first
 * message only, so the user sees the earliest problem. --help and --version are set after the
 * options are read and override any error found while reading.
 */
#include "cli/RingtoneCommandLine.h"

#include <algorithm>
#include <cctype>
#include <getopt.h>
#include <iterator>

#include "analysis/HookFinder.h"
#include "ringtone/SuggestedCut.h"

namespace {

// The codes start at 256 so that no long-only option can collide with a short option's character
// or with the '?' and ':' that getopt_long returns.
enum LongOnly { kFade = 256, kLoud, kFrom, kTo, kReplace, kSkipExisting, kPorcelain, kPick, kSend, kType };

// getopt_long needs the all-null entry to find the end of the table; OptionName walks past it
// because it checks known.name first.
const option kOptions[] = {
    {"format", required_argument, nullptr, 'f'},
    {"length", required_argument, nullptr, 'l'},
    {"type", required_argument, nullptr, kType},
    {"pick", required_argument, nullptr, kPick},
    {"fade", no_argument, nullptr, kFade},
    {"loud", no_argument, nullptr, kLoud},
    {"output-dir", required_argument, nullptr, 'o'},
    {"from", required_argument, nullptr, kFrom},
    {"to", required_argument, nullptr, kTo},
    {"replace", no_argument, nullptr, kReplace},
    {"skip-existing", no_argument, nullptr, kSkipExisting},
    {"recursive", no_argument, nullptr, 'r'},
    {"dry-run", no_argument, nullptr, 'n'},
    {"porcelain", no_argument, nullptr, kPorcelain},
    {"quiet", no_argument, nullptr, 'q'},
    {"jobs", required_argument, nullptr, 'j'},
    {"send", no_argument, nullptr, kSend},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};
// A leading ':' makes getopt tell a missing value apart from an unknown option.
const char* const kShortOptions = ":f:l:o:j:rnqhV";

// The -f values allowed, compared after lowercasing, so "M4R" matches "m4r".
const char* const kFormats[] = {"mp3", "amr", "m4r", "ogg"};
// What --send makes of its song: an M4R for an iPhone and an Ogg for the other phones.
const char* const kSendFormats[] = {"m4r", "ogg"};
// The options of a run that writes beside the songs, which --send does not take: it writes
// into the private work folder and offers one song's ringtone in the formats of its own.
const int kNotForSending[] = {'f', 'o', kReplace, kSkipExisting, 'r', 'n', kPorcelain, 'q', 'j'};
// The upper limit for -j; the message in Read quotes it, so the two stay in step.
constexpr int kMostJobs = 256;
// The upper limit for --pick; 1 is the first suggestion.
constexpr int kMostPicks = 9999;
// No ringtone is shorter: a phone has nothing to play in less.
constexpr MediaTime kShortestRingtone = MediaTime::FromSeconds(1);
// The longest ringtone an iPhone plays.
constexpr MediaTime kLongestRingtone = MediaTime::FromSeconds(std::int64_t(HookFinder::kLongestRingtone));
// Short tones (a notification, a message) may have any length up to this in MP3 and Ogg.
constexpr MediaTime kLongestShortTone = MediaTime::FromSeconds(10);
// A notification's length, in every format: a phone plays it whole for each message.
constexpr MediaTime kShortestNotification = MediaTime::FromSeconds(1);
// Check holds a notification's explicit length to the range from kShortestNotification to this,
// whatever the format.
constexpr MediaTime kLongestNotification = MediaTime::FromSeconds(5);

// The option as the user wrote it, for a message.
std::string OptionName(int code, const char* word)
{
    // Short options also have long entries, so a code such as 'f' is reported as "--format". Read
    // passes nullptr as word for notForSending_, so every code in kNotForSending needs an entry
    // here or it would show as "?".
    for (const option& known : kOptions)
        if (known.name && known.val == code)
            return std::string("--") + known.name;
    return word ? word : "?";
}

std::string InLowerCase(std::string text)
{
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A whole number from `least` to `most`, written as nothing else.
std::optional<int> WholeNumber(const std::string& value, int least, int most)
{
    // used counts the characters stoi consumed, so trailing text is caught below.
    std::size_t used = 0;
    int number = 0;
    try {
        // stoi throws on text that is not a number and on values outside int; both end in nullopt.
        number = std::stoi(value, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Example: with the range 1 to 256, "12" gives 12, while "12x" (used 2 of 3), "0" and "300"
    // give nullopt.
    if (used != value.size() || number < least || number > most)
        return std::nullopt;
    return number;
}

}  // namespace

RingtoneCommandLine::RingtoneCommandLine(const std::vector<std::string>& arguments, int cores)
{
    // The cores value is the default for --jobs and is raised to 1 when it is zero or negative.
    settings_.jobs = std::max(1, cores);
    Read(arguments);
    // Help and Version skip the checks, and a command line already wrong keeps its first message.
    if (action_ == Action::Run)
        Check();
}

void RingtoneCommandLine::Wrong(const std::string& why)
{
    // Later calls do nothing, so error_ always names the first problem found.
    if (action_ == Action::Wrong)
        return;
    action_ = Action::Wrong;
    error_ = why;
}

void RingtoneCommandLine::Read(const std::vector<std::string>& arguments)
{
    // getopt_long reorders the words it is given; it gets copies.
    std::vector<std::string> words{"tallowick --ringtone"};
    // The argument words follow it in their original order, as getopt_long expects.
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // argc counts the words only, not the trailing nullptr.
    const int argc = int(words.size());

    // optind 0 starts getopt afresh, so that a command line can be read more than once.
    optind = 0;
    // getopt_long prints nothing itself; every error goes through Wrong with the program's own
    // wording.
    opterr = 0;
    bool help = false, version = false;
    for (;;) {
        const int code = getopt_long(argc, argv.data(), kShortOptions, kOptions, nullptr);
        if (code == -1)
            break;
        // optarg is null for options without a value, which then read as "".
        const std::string value = optarg ? optarg : "";
        // Each use is recorded, repeats included; CheckSend reports only the first.
        if (std::find(std::begin(kNotForSending), std::end(kNotForSending), code) != std::end(kNotForSending))
            notForSending_.push_back(OptionName(code, nullptr));
        switch (code) {
        case 'f': {
            // "M4R" as well as "m4r": the names are those of the files' extensions.
            const std::string format = InLowerCase(value);
            // An unknown format is still stored, but the action is already Wrong, so it is never
            // used.
            if (std::find(std::begin(kFormats), std::end(kFormats), format) == std::end(kFormats))
                Wrong("unknown format '" + value + "' (choose mp3, amr, m4r or ogg)");
            settings_.format = format;
            break;
        }
        case 'l':
            // Zero and negative lengths are rejected here. The allowed range depends on the format
            // and type and is checked later in CheckLength and Check. lengthGiven_ separates an
            // explicit length from the default.
            if (const auto length = ParseTypedTime(value); length && length->milliseconds > 0) {
                settings_.length = *length;
                lengthGiven_ = true;
            } else {
                Wrong("'" + value + "' is not a length in seconds");
            }
            break;
        case kType:
            // ToneTypeFromWord gives nullopt for a word it does not know.
            if (const auto type = ToneTypeFromWord(value))
                settings_.type = *type;
            else
                Wrong("unknown tone type '" + value + "' (choose ringtone, notification or alarm)");
            break;
        case kPick:
            // Accepts 1 to kMostPicks; pickGiven_ lets Check reject --pick together with a
            // notification or with --from.
            if (const auto pick = WholeNumber(value, 1, kMostPicks)) {
                settings_.pick = *pick;
                pickGiven_ = true;
            } else {
                Wrong("'" + value + "' is not a number of presses of S (1 to " + std::to_string(kMostPicks) + ")");
            }
            break;
        case kFade:
            // Options without a value only set a flag; giving one twice changes nothing.
            settings_.sound.fadeInOut = true;
            break;
        case kLoud:
            settings_.sound.makeLoud = true;
            break;
        case 'o':
            // Catches "--output-dir=", which getopt_long accepts with an empty value.
            if (value.empty())
                Wrong("the output folder's name is empty");
            settings_.outputFolder = value;
            break;
        case kFrom:
        case kTo: {
            // --from and --to share one parser. Whichever was written last is stored, and an
            // unreadable value stores nullopt beside the error.
            const auto time = ParseTypedTime(value);
            if (!time)
                Wrong("'" + value + "' is not a time (83.456, 1:23.456 or 00:01:23.456)");
            (code == kFrom ? settings_.from : settings_.to) = time;
            break;
        }
        case kReplace:
            settings_.replace = true;
            break;
        case kSkipExisting:
            settings_.skipExisting = true;
            break;
        case 'r':
            settings_.recursive = true;
            break;
        case 'n':
            settings_.dryRun = true;
            break;
        case kPorcelain:
            settings_.porcelain = true;
            break;
        case 'q':
            settings_.quiet = true;
            break;
        case 'j':
            // Accepts 1 to kMostJobs; without -j the core count set in the constructor stays.
            if (const auto jobs = WholeNumber(value, 1, kMostJobs))
                settings_.jobs = *jobs;
            else
                Wrong("'" + value + "' is not a number of songs at once (1 to " + std::to_string(kMostJobs) + ")");
            break;
        case kSend:
            settings_.send = true;
            break;
        case 'h':
            // Only noted here; the action is set after the loop so that it overrides errors.
            help = true;
            break;
        case 'V':
            version = true;
            break;
        case ':':
            // The leading ':' in kShortOptions makes getopt_long return ':' here, and argv[optind
            // - 1] is the word of the option that lacks its value.
            Wrong("option " + OptionName(optopt, argv[optind - 1]) + " needs a value");
            break;
        default:
            // For an unknown short option optopt holds its character; when optopt is zero, the
            // word as written is shown instead.
            Wrong("unknown option " + (optopt ? std::string("-") + char(optopt) : std::string(argv[optind - 1])));
            break;
        }
    }
    // getopt_long has moved every non-option word, including those after "--", to the end, so the
    // songs are the words from optind onward.
    for (int i = optind; i < argc; ++i)
        settings_.songs.emplace_back(argv[i]);
    // --help and --version answer whatever else the command line holds.
    if (help)
        action_ = Action::Help;
    else if (version)
        action_ = Action::Version;
}

// The first rule that fails is the one reported. Example: m4r at 45 s fails the 40 s limit, while
// ogg at 7 s passes as a short tone of up to 10 s.
void RingtoneCommandLine::CheckLength(const std::string& format)
{
    const MediaTime length = settings_.length;
    const bool offered = std::any_of(std::begin(kSuggestedLengths), std::end(kSuggestedLengths),
                                     [length](int s) { return length == MediaTime::FromSeconds(s); });
    // Short tones are accepted only for mp3 and ogg; amr must be one of the suggested lengths.
    const bool shortTone = length <= kLongestShortTone;
    if (length < kShortestRingtone)
        Wrong("a ringtone is at least 1 second long");
    else if (format == "m4r" && length > kLongestRingtone)
        Wrong("an iPhone ringtone can be at most 40 seconds long");
    else if ((format == "mp3" || format == "ogg") && !shortTone && !offered)
        Wrong("the length of an " + format + " ringtone is 1 to 10, 20, 30 or 40 seconds");
    else if (format == "amr" && !offered)
        Wrong("the length of an amr ringtone is 20, 30 or 40 seconds");
}

void RingtoneCommandLine::Check()
{
    // It runs first so that its message wins over any later one.
    if (settings_.send)
        CheckSend();
    const std::string& format = settings_.format;
    const bool notification = settings_.type == ToneType::Notification;
    // A notification's explicit length is checked against the 1 to 5 s range instead of the format
    // rules, and is also stored as notificationLength.
    if (lengthGiven_ && notification) {
        if (settings_.length < kShortestNotification || settings_.length > kLongestNotification)
            Wrong("a notification is 1 to 5 seconds long");
        else
            settings_.notificationLength = settings_.length;
    } else if (lengthGiven_) {
        // --send makes both an M4R and an Ogg, so the length must suit each of them.
        if (settings_.send)
            for (const char* sent : kSendFormats)
                CheckLength(sent);
        else
            CheckLength(format);
    }
    // When --from is also given, the --from branch below reports --pick instead.
    if (notification && pickGiven_ && !settings_.from)
        Wrong("--pick is for a ringtone or an alarm: a notification has one suggestion");
    // Exactly one of the two given is wrong; with neither, the suggestion is used.
    if (settings_.from.has_value() != settings_.to.has_value())
        Wrong("--from and --to go together");
    if (settings_.from) {
        if (lengthGiven_)
            Wrong("--length is for a suggested ringtone, not with --from and --to");
        if (pickGiven_)
            Wrong("--pick is for a suggested ringtone, not with --from and --to");
        // The range checks below run only when the order is right, so there is one message per
        // fault.
        if (*settings_.to <= *settings_.from)
            Wrong("--to must come after --from");
        else if (*settings_.to - *settings_.from < kShortestRingtone)
            Wrong("a ringtone is at least 1 second long");
        else if ((format == "m4r" || settings_.send) && *settings_.to - *settings_.from > kLongestRingtone)
            Wrong("an iPhone ringtone can be at most 40 seconds long");
        // -r counts here too, since a folder can hold many songs.
        if (settings_.songs.size() > 1 || settings_.recursive)
            Wrong("--from and --to are for a single song");
    }
    if (settings_.replace && settings_.skipExisting)
        Wrong("--replace and --skip-existing exclude each other");
    // Checked last, so a problem found earlier is the one reported.
    if (settings_.songs.empty())
        Wrong("no song given");
}

void RingtoneCommandLine::CheckSend()
{
    // The first refused option, as written on the command line, is named. A missing song is left
    // to the "no song given" check in Check.
    if (!notForSending_.empty())
        Wrong("--send does not go with " + notForSending_.front() +
              " (it sends one song's ringtone, as M4R to an iPhone and as Ogg to other phones, and writes "
              "nothing beside the song)");
    else if (settings_.songs.size() > 1)
        Wrong("--send sends one song's ringtone: name a single song");
}

std::string RingtoneCommandLine::UsageHint()
{
    // Printed after the error of a wrong command line.
    return "Try 'tallowick --ringtone --help' for more information.";
}

std::string RingtoneCommandLine::HelpText()
{
    // The lengths, formats and exit statuses described here should match the checks in this file
    // and the statuses that RunSendCommand returns.
    return "Usage: tallowick --ringtone [OPTIONS] FILE...\n"
           "Make a ringtone of each song, without a window: the part the window would suggest\n"
           "(the chorus, on bar lines), written as '<song> (ringtone).<format>'. The whole\n"
           "song is analysed, however long.\n"
           "\n"
           "  -f, --format=FORMAT     mp3, amr, m4r (iPhone, the default) or ogg, in any case\n"
           "      --type=TYPE         ringtone (the default), notification or alarm: a\n"
           "                          notification is the song's most recognisable short\n"
           "                          phrase (1 to 5 s, from an attack to where the sound\n"
           "                          decays, else with a short fade-out), written as\n"
           "                          '<song> (notification).<format>'; an alarm is the\n"
           "                          ringtone's part, written as '<song> (alarm).<format>'\n"
           "  -l, --length=SECONDS    20, 30 (the default) or 40; for m4r any length from 1 to\n"
           "                          40, for mp3 and ogg also short tones of 1 to 10; for a\n"
           "                          notification 1 to 5 (default: the phrase's own length)\n"
           "      --pick=N            the N-th suggestion, as S pressed N times in the window\n"
           "      --fade              fade in and out over half a second\n"
           "      --loud              make it loud (-14 LUFS, peaks below -1 dBTP)\n"
           "  -o, --output-dir=FOLDER write the ringtones there (default: beside each song)\n"
           "      --from=TIME --to=TIME\n"
           "                          cut this segment of a single song instead of the\n"
           "                          suggestion; TIME is 83.456, 1:23.456 or 00:01:23.456\n"
           "  -r, --recursive         take the songs in folders and their subfolders\n"
           "      --replace           replace existing ringtones (default: keep them)\n"
           "      --skip-existing     skip the songs whose ringtone is there already\n"
           "  -n, --dry-run           tell the suggestions, write nothing\n"
           "      --porcelain         one line a song on standard output, for scripts:\n"
           "                          outcome, song, begin, end, what it is, target, with\n"
           "                          tabs between them\n"
           "  -q, --quiet             tell only what went wrong\n"
           "  -j, --jobs=N            songs at once (default: one per processor core)\n"
           "      --send              send one song's ringtone to a phone on this Wi-Fi:\n"
           "                          shows a QR code for the phone's camera and serves\n"
           "                          the ringtone (M4R to an iPhone, Ogg to the others)\n"
           "                          until the phone has it, for at most 15 minutes;\n"
           "                          takes --length, --pick, --fade, --loud, --from, --to\n"
           "  -h, --help              show this help and exit\n"
           "  -V, --version           show the version and exit\n"
           "\n"
           "Two songs that would share a ringtone's name get their own extension in it\n"
           "('song.mp3 (ringtone).m4r', 'song.ogg (ringtone).m4r'). Tallowick's own ringtones,\n"
           "notifications and alarms are skipped, unless one is the only file named.\n"
           "\n"
           "Each ringtone written gets one line on standard output; what went wrong, what was\n"
           "skipped and a last line with the counts go to standard error.\n"
           "Exit status: 0 when every song got its ringtone or was skipped, 1 when any song\n"
           "failed, 2 for a wrong command line, 3 when an existing ringtone was kept (and\n"
           "nothing failed), 128+N when signal N ended the program. With --send: 0 once a\n"
           "phone has the ringtone, 1 when it could not be made or served (no local\n"
           "network) or no phone took it within 15 minutes.\n";
}
