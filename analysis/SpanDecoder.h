#pragma once
// Decodes a time span of a song to mono samples (floats, full scale -1 .. 1) at the
// song's own rate: what a fine view of the strip draws, and what a search near a point
// of the song reads (a zero crossing a few milliseconds around a marker).
//
// It decodes through the player's decoder (audio/AudioDecoder.h), so its samples lie on
// the player's timeline: sample n is heard n / rate seconds into the song. The decoder
// seeks straight to the span (the demuxer's seek, then 100 ms decoded ahead of the span
// and dropped, for MP3's bit reservoir and the overlap of its frames) and stops at its
// end, so a span costs the same near the start and the end of a long file. (An MP3 file
// without a table of contents is placed by its bit rate far from the packets read so
// far, as the player places it.)
//
// One thread at a time may use an object; it may move between threads.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioDecoder.h"
#include "base/MediaTime.h"
#include "base/SampleSpan.h"

class SpanDecoder {
public:
    // Opens the file; throws AudioDecoderError with a message that says why it cannot.
    // Setting cancel (from any thread) breaks the opening off.
    explicit SpanDecoder(const std::string& path, media::CancelFlag cancel = nullptr);

    int SampleRate() const { return decoder_.SourceSampleRate(); }
    // The sample at which a span from this time starts: the time's samples, rounded down.
    std::int64_t FirstSampleAt(MediaTime time) const;

    // The samples from `from` up to `to` (excluded; at most the song's end). keepGoing,
    // asked between decoded pieces, breaks the decoding off: then nothing. Throws
    // AudioDecoderError when decoding cannot start.
    std::optional<SampleSpan> Decode(MediaTime from, MediaTime to, const std::function<bool()>& keepGoing = {});
    // The same samples handed to `piece` as they are decoded, a few thousand at a time,
    // without holding them all; false from it breaks the decoding off. True when the span
    // was decoded to its end. Throws AudioDecoderError when decoding cannot start.
    bool DecodePieces(MediaTime from, MediaTime to, const std::function<bool(const float*, std::size_t)>& piece);

private:
    AudioDecoder decoder_;
};

// The samples of the file at path from `from` up to `to` (excluded), in one call: the
// song's rate goes to *sampleRate and the number of the first sample (the time's
// samples, rounded down) to *firstSample, where given. Throws AudioDecoderError.
std::vector<float> DecodeSpan(const std::string& path, MediaTime from, MediaTime to, int* sampleRate,
                              std::int64_t* firstSample = nullptr);
