#pragma once
// The command line of av: options in any order, each followed by its value, and the
// target file as the last argument (even when it begins with "-").
//
//   av -i SOURCE [-ss TIME] [-t TIME] [-f mp3|amr|ipod|ogg|wav]
//      [-acodec mp3|amr_nb|aac|libvorbis|pcm_s16le] [-ab KBIT/S] [-ac CHANNELS] [-ar HZ]
//      [-fade MS] [-loudness LUFS] [-ceiling DBTP] [-metadata title=TEXT] [-metadata artist=TEXT] TARGET
//
// A TIME is "HH:MM:SS", or "HH:MM:SS.mmm" to the millisecond (see base/MediaTime.h).
//
// The lossless preview (16-bit PCM in a WAV file, what the window loops to let the user
// hear a ringtone before it is saved) is asked for by its encoder, -acodec pcm_s16le;
// "-f wav" is taken beside it, and a ".wav" target alone asks for no encoder, so that
// the ringtone lines never reach it.
//
// -ceiling keeps the true peak of the target, as it decodes, at or below DBTP (a negative
// number of dB, such as -0.5): the target is decoded once written and encoded again more
// quietly where it passes (encoder/target/PeakCeiling.h). Made loud, the lower of it and
// -1 dBTP holds.
//
// -metadata names the ringtone as a phone lists it, in ffmpeg's spelling: its title and
// its artist, each UTF-8 text. MP3, M4R and Ogg targets carry them; AMR has no tags and
// the WAV preview is no ringtone, so theirs are taken and left out.
#include "base/MediaTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace av {

enum class Codec { Mp3, AmrNb, Aac, Vorbis, Pcm16 };
// Ipod is an MPEG-4 audio file (brand "M4A "), as phones take for a ringtone; Wav holds
// the lossless preview.
enum class Container { Mp3, Amr, Ipod, Ogg, Wav };

// The names a phone lists a ringtone by; an empty text is not written.
struct Tags {
    std::string title;
    std::string artist;
    bool empty() const { return title.empty() && artist.empty(); }
};

struct Request {
    std::string source;
    MediaTime start;                              // may be negative: taken as 0, same end
    std::optional<MediaTime> length;              // none: up to the end of the source
    Codec codec = Codec::Mp3;
    Container container = Container::Mp3;
    std::optional<double> bitRateKbps;            // none: the codec's default
    std::optional<int> channels;                  // none: as the source, where the codec allows
    std::optional<int> sampleRate;                // none: as the source, where the codec allows
    std::optional<int> fadeMs;                    // none: no fades; else each end fades over this long
    std::optional<int> fadeOutMs;                 // none: the end as -fade has it; else it fades over this long
    std::optional<double> loudnessLufs;           // none: levels kept; else the selection made this loud
    std::optional<double> peakCeilingDb;          // none: the output's own ceiling, if any
    Tags tags;                                    // none: the target carries no tags
    std::string target;
};

// One line that shows how av is called.
extern const char* const kUsage;

// Reads the arguments that follow the program name. Throws ToolError with a message
// that names the offending option or value.
Request ParseCommandLine(const std::vector<std::string>& args);

// Names as the command line gives them: "mp3", "amr_nb", "aac", "libvorbis", "pcm_s16le";
// "mp3", "amr", "ipod", "ogg", "wav".
const char* CodecName(Codec codec);
const char* ContainerName(Container container);

}  // namespace av
