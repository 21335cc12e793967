#pragma once
// Decodes one stretch of a file again and again into one sink, each pass straight after
// the one before, so that what the sink receives is the stretch repeated with no gap and
// no overlap: what a looped playback hears.
#include "audio/AudioDecoder.h"

#include <cstdint>
#include <functional>

// Decodes startMs..endMs (as AudioDecoder::DecodeRange does) over and over into sink
// until the sink asks to stop. passDecoded is called once, after the first pass, with
// the number of frames a pass holds. Returns when the sink asked to stop, or when a pass
// delivered nothing (a stretch that cannot be decoded ends the loop rather than spinning).
// Throws AudioDecoderError as DecodeRange does.
void DecodeLooped(AudioDecoder& decoder, int64_t startMs, int64_t endMs, const AudioDecoder::Sink& sink,
                  const std::function<void(int64_t frames)>& passDecoded = {});
