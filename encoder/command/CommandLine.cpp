/*
 * Turns av's argument list into a Request. Options come as option/value pairs before the final
 * target argument, and each value is checked as it is read, so the first bad one throws a
 * ToolError naming it. The kPairings table ties each encoder to its one container, their
 * command-line names and the extension that implies them, and it serves lookups both ways. After
 * the loop, the encoder is settled from -acodec, else from a ringtone container, else from the
 * target's extension. The container comes from -f, else from the encoder, and any mismatch is
 * refused.
 */
#include "encoder/command/CommandLine.h"

#include "encoder/command/ToolError.h"

#include "base/Utf8Text.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace av {

const char* const kUsage =
    "Usage: av -i SOURCE [-ss HH:MM:SS] [-t HH:MM:SS] [-f mp3|amr|ipod|ogg|wav] "
    "[-acodec mp3|amr_nb|aac|libvorbis|pcm_s16le] [-ab KBIT/S] [-ac CHANNELS] [-ar HZ] [-fade MS] [-fadeout MS] "
    "[-loudness LUFS] "
    "[-ceiling DBTP] [-metadata title=TEXT] [-metadata artist=TEXT] TARGET";

namespace {

// Upper bounds for the value readers; a value above its bound is refused like a malformed one.
constexpr double kMaxBitRateKbps = 10000;
constexpr int kMaxChannels = 8;
constexpr int kMaxSampleRate = 768000;
constexpr int kMaxFadeMs = 60000;
constexpr double kQuietestLoudness = -70;   // the absolute gate of a loudness measurement
constexpr double kLowestCeiling = -20;      // a ceiling lower than this is no ringtone's

// Each encoder with the one container that holds it.
struct Pairing {
    Codec codec;
    Container container;
    const char* codecName;
    const char* containerName;
    const char* extension;   // the target's extension that asks for them; null: none does
    bool ringtone;           // a ringtone output, which -f and -acodec name on their own
};
// Each codec and each container appears once, so every lookup by codec, container or name finds at
// most one entry.
constexpr Pairing kPairings[] = {
    {Codec::Mp3, Container::Mp3, "mp3", "mp3", ".mp3", true},
    {Codec::AmrNb, Container::Amr, "amr_nb", "amr", ".amr", true},
    {Codec::Aac, Container::Ipod, "aac", "ipod", ".m4r", true},
    {Codec::Vorbis, Container::Ogg, "libvorbis", "ogg", ".ogg", true},
    // The lossless preview: named by its encoder; its container only beside it.
    {Codec::Pcm16, Container::Wav, "pcm_s16le", "wav", nullptr, false},
};

// The fallback to entry 0 (mp3) is not reached, since all five Codec values have an entry.
const Pairing& PairingOf(Codec codec)
{
    for (const Pairing& p : kPairings)
        if (p.codec == codec)
            return p;
    return kPairings[0];
}

// All five Container values have an entry here as well.
const Pairing& PairingOf(Container container)
{
    for (const Pairing& p : kPairings)
        if (p.container == container)
            return p;
    return kPairings[0];
}

MediaTime ReadTime(const std::string& option, const std::string& value)
{
    auto time = ParseClockText(value);
    if (!time)
        throw ToolError("Bad time text " + Quoted(value) + " for " + option + ": expected HH:MM:SS or HH:MM:SS.mmm");
    return *time;
}

// A positive decimal number: digits with an optional fraction ("64", "12.2").
std::optional<double> ReadPositiveNumber(const std::string& text, double maximum)
{
    // Sixteen characters keep stod well within range. The scan allows digits and one point: "12.2"
    // passes, while "1.2.3", "-5" and "1e3" fail.
    if (text.empty() || text.size() > 16)
        return std::nullopt;
    bool seenDigit = false, seenPoint = false;
    for (char c : text) {
        if (c == '.' && !seenPoint)
            seenPoint = true;
        else if (c >= '0' && c <= '9')
            seenDigit = true;
        else
            return std::nullopt;
    }
    // A lone "." has no digit and is refused; "5." and ".5" pass and parse to 5 and 0.5.
    if (!seenDigit)
        return std::nullopt;
    double value = std::stod(text);
    // "0" and "0.00" are well formed but parse to 0 and are refused.
    if (value <= 0 || value > maximum)
        return std::nullopt;
    return value;
}

std::optional<int> ReadPositiveInteger(const std::string& text, int maximum)
{
    // Nine digits at most, so stoi cannot overflow an int (999999999 fits). No sign, space or
    // point is taken.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = std::stoi(text);
    if (value <= 0 || value > maximum)
        return std::nullopt;
    return value;
}

// A loudness in LUFS: a negative decimal number ("-14", "-23.5") above the absolute gate.
std::optional<double> ReadLoudness(const std::string& text)
{
    // The minus is required. For "-14", 14 is read with a bound of 70, giving -14. "-70" is the
    // quietest value accepted; "-0" and "-70.5" are refused.
    if (text.size() < 2 || text[0] != '-')
        return std::nullopt;
    const auto magnitude = ReadPositiveNumber(text.substr(1), -kQuietestLoudness);
    if (!magnitude)
        return std::nullopt;
    return -*magnitude;
}

// A peak ceiling in dBTP: a negative decimal number ("-0.5", "-1") down to kLowestCeiling.
std::optional<double> ReadCeiling(const std::string& text)
{
    // Same shape as ReadLoudness with a bound of 20: "-0.5" gives -0.5 and "-20" passes, while
    // "-21" and "0.5" are refused.
    if (text.size() < 2 || text[0] != '-')
        return std::nullopt;
    const auto magnitude = ReadPositiveNumber(text.substr(1), -kLowestCeiling);
    if (!magnitude)
        return std::nullopt;
    return -*magnitude;
}

// One "-metadata KEY=TEXT": the key names the tag that takes the text. Each tag is given
// once at most; keys holds those given so far.
void ReadTag(const std::string& value, Tags& tags, std::set<std::string>& keys)
{
    // Only the first '=' splits, so "title=a=b" gives the title "a=b". An empty text after '=' is
    // accepted.
    const std::size_t equals = value.find('=');
    if (equals == std::string::npos)
        throw ToolError("Bad tag " + Quoted(value) + " for -metadata: expected title=TEXT or artist=TEXT");
    const std::string key = value.substr(0, equals);
    std::string* text = key == "title" ? &tags.title : key == "artist" ? &tags.artist : nullptr;
    if (!text)
        throw ToolError("Unknown tag " + Quoted(key) + " for -metadata: expected title or artist");
    // keys records names, not texts, so a second "title=" is refused even when the first had an
    // empty text.
    if (!keys.insert(key).second)
        throw ToolError("Tag " + key + " is given twice");
    *text = value.substr(equals + 1);
    // The text is stored before this check, but the exception ends parsing, so no Request carrying
    // it is returned.
    if (!base::IsUtf8(*text))
        throw ToolError("The " + key + " given with -metadata is not UTF-8 text");
}

ToolError UnknownContainer(const std::string& name)
{
    return ToolError("Unknown container " + Quoted(name) + " for -f: expected mp3, amr, ipod or ogg");
}

std::string LowerExtension(const std::string& path)
{
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory. "/a.b/tone" has no extension, "Tone.M4R"
    // gives ".m4r", and "tone." gives ".".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

}  // namespace

const char* CodecName(Codec codec) { return PairingOf(codec).codecName; }
const char* ContainerName(Container container) { return PairingOf(container).containerName; }

Request ParseCommandLine(const std::vector<std::string>& args)
{
    // With no arguments at all, only the usage line is shown.
    if (args.empty())
        throw ToolError(kUsage);

    Request request;
    // The last argument is always the target, even one starting with "-".
    request.target = args.back();
    std::optional<std::string> source;
    std::optional<Codec> codec;
    std::optional<Container> container;
    std::set<std::string> seen;
    std::set<std::string> tagKeys;

    const std::size_t optionsEnd = args.size() - 1;
    // Steps two at a time through args[0, size-1): for {"-i", "x.mp3", "out.mp3"} the loop runs
    // once with i = 0.
    for (std::size_t i = 0; i < optionsEnd; i += 2) {
        const std::string& option = args[i];
        // An unlisted word starting with '-' is an unknown option; any other word is a stray
        // argument placed before the target.
        static const std::set<std::string> known = {"-i",  "-ss", "-t",    "-f",        "-acodec",  "-ab",
                                                    "-ac", "-ar", "-fade", "-fadeout", "-loudness", "-ceiling",
                                                    "-metadata"};
        if (!known.count(option)) {
            if (!option.empty() && option[0] == '-')
                throw ToolError("Unknown option " + option);
            throw ToolError("Unexpected argument " + Quoted(option) + ": options come before the target file");
        }
        // A value may not be the target. For {"-i", "out.mp3"}, optionsEnd is 1, so i + 1 = 1
        // fails here.
        if (i + 1 >= optionsEnd)
            throw ToolError("Missing value for " + option);
        // -metadata comes once for each tag; ReadTag refuses a tag given twice.
        if (option != "-metadata" && !seen.insert(option).second)
            throw ToolError("Option " + option + " is given twice");
        const std::string& value = args[i + 1];

        if (option == "-i") {
            source = value;
        } else if (option == "-ss") {
            request.start = ReadTime(option, value);
        } else if (option == "-t") {
            request.length = ReadTime(option, value);
        } else if (option == "-f") {
            // Container names are distinct, so at most one pairing matches. "wav" is taken here
            // and judged after the loop.
            for (const Pairing& p : kPairings)
                if (value == p.containerName)
                    container = p.container;
            if (!container)
                throw UnknownContainer(value);
        } else if (option == "-acodec") {
            // "pcm_s16le" is matched here like the ringtone encoders.
            for (const Pairing& p : kPairings)
                if (value == p.codecName)
                    codec = p.codec;
            if (!codec)
                throw ToolError("Unknown encoder " + Quoted(value) +
                                " for -acodec: expected mp3, amr_nb, aac or libvorbis");
        } else if (option == "-ab") {
            // -ab alone takes a fraction, such as 12.2; the options below take whole numbers only.
            request.bitRateKbps = ReadPositiveNumber(value, kMaxBitRateKbps);
            if (!request.bitRateKbps)
                throw ToolError("Bad bit rate " + Quoted(value) + " for -ab: expected kbit/s, such as 64");
        } else if (option == "-ac") {
            request.channels = ReadPositiveInteger(value, kMaxChannels);
            if (!request.channels)
                throw ToolError("Bad channel count " + Quoted(value) + " for -ac: expected 1 or 2");
        } else if (option == "-ar") {
            request.sampleRate = ReadPositiveInteger(value, kMaxSampleRate);
            if (!request.sampleRate)
                throw ToolError("Bad sample rate " + Quoted(value) + " for -ar: expected Hz, such as 8000");
        } else if (option == "-fade") {
            request.fadeMs = ReadPositiveInteger(value, kMaxFadeMs);
            if (!request.fadeMs)
                throw ToolError("Bad fade " + Quoted(value) + " for -fade: expected milliseconds, such as 500");
        } else if (option == "-fadeout") {
            request.fadeOutMs = ReadPositiveInteger(value, kMaxFadeMs);
            if (!request.fadeOutMs)
                throw ToolError("Bad fade " + Quoted(value) + " for -fadeout: expected milliseconds, such as 200");
        } else if (option == "-loudness") {
            request.loudnessLufs = ReadLoudness(value);
            if (!request.loudnessLufs)
                throw ToolError("Bad loudness " + Quoted(value) + " for -loudness: expected LUFS, such as -14");
        } else if (option == "-ceiling") {
            request.peakCeilingDb = ReadCeiling(value);
            if (!request.peakCeilingDb)
                throw ToolError("Bad ceiling " + Quoted(value) + " for -ceiling: expected dBTP, such as -0.5");
        } else if (option == "-metadata") {
            ReadTag(value, request.tags, tagKeys);
        }
    }

    if (!source)
        throw ToolError("No source file given: expected -i SOURCE");
    // A missing -i and an empty path after it get different messages.
    if (source->empty())
        throw ToolError("No source file given: the path after -i is empty");
    request.source = *source;
    if (request.target.empty())
        throw ToolError("No target file given: the last argument is empty");

    // The encoder follows -acodec, else the container, else the target's extension;
    // the container follows -f, else the encoder.
    if (!codec) {
        // Only a ringtone container implies its encoder, so "-f wav" alone leaves the codec unset.
        if (container && PairingOf(*container).ringtone)
            codec = PairingOf(*container).codec;
        // Tried only while no codec is set. The preview's null extension never matches, so
        // "out.wav" alone reaches the error below, while "Tone.M4R" gives aac.
        for (const Pairing& p : kPairings)
            if (!codec && p.extension && LowerExtension(request.target) == p.extension)
                codec = p.codec;
        if (!codec)
            throw ToolError("No encoder given: expected -acodec mp3, amr_nb, aac or libvorbis");
    }
    // The preview's container is no ringtone's: "-f wav" counts only beside its encoder.
    if (container && !PairingOf(*container).ringtone && PairingOf(*container).codec != *codec)
        throw UnknownContainer(ContainerName(*container));
    // With the codec settled, the container follows it: -acodec amr_nb alone gives amr.
    if (!container)
        container = PairingOf(*codec).container;
    // -f amr with -acodec mp3 stops here with "The amr container cannot hold mp3 audio".
    if (PairingOf(*container).codec != *codec)
        throw ToolError(std::string("The ") + ContainerName(*container) + " container cannot hold " +
                        CodecName(*codec) + " audio");
    request.codec = *codec;
    request.container = *container;
    return request;
}

}  // namespace av
