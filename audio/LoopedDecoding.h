#pragma once
// Decodes one stretch of a file again and again into one sink, each pass straight after
// the one before, so that what the sink receives is the stretch repeated with no gap and
// no overlap: what a looped playback hears. Between two passes the loop may go over to
// another stretch (of another decoder), again with no gap: an edited selection takes
// effect from the next pass.
#include "audio/AudioDecoder.h"

#include <cstdint>
#include <functional>
#include <optional>

// A stretch to loop from the next pass on: startMs..endMs of decoder, which must deliver
// the same sample format as the stretch before it.
struct LoopStretch {
    AudioDecoder* decoder = nullptr;
    int64_t startMs = 0;
    int64_t endMs = 0;
};

// Decodes startMs..endMs (as AudioDecoder::DecodeRange does) over and over into sink
// until the sink asks to stop. passDecoded is called once for each stretch, after its
// first pass, with the number of frames a pass of it holds. nextStretch, when given, is
// asked at the end of every pass and a stretch it returns is looped from then on.
// Returns when the sink asked to stop, or when a pass delivered nothing (a stretch that
// cannot be decoded ends the loop rather than spinning). Throws AudioDecoderError as
// DecodeRange does.
void DecodeLooped(AudioDecoder& decoder, int64_t startMs, int64_t endMs, const AudioDecoder::Sink& sink,
                  const std::function<void(int64_t frames)>& passDecoded = {},
                  const std::function<std::optional<LoopStretch>()>& nextStretch = {});
