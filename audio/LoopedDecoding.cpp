/*
 * Runs DecodeRange passes back to back into the caller's sink, counting each pass's frames through
 * a wrapping sink. After the first pass of each stretch, that count goes to passDecoded. At the
 * end of every pass, nextStretch may hand over a new stretch, and its first pass is reported in
 * turn. The loop stops when the sink refuses or a pass is empty.
 */
#include "audio/LoopedDecoding.h"

void DecodeLooped(AudioDecoder& decoder, int64_t startMs, int64_t endMs, const AudioDecoder::Sink& sink,
                  const std::function<void(int64_t frames)>& passDecoded,
                  const std::function<std::optional<LoopStretch>()>& nextStretch)
{
    LoopStretch stretch{&decoder, startMs, endMs};
    bool firstPass = true;
    for (;;) {
        int64_t frames = 0;
        const bool goOn = stretch.decoder->DecodeRange(stretch.startMs, stretch.endMs,
                                                       [&](const int16_t* samples, size_t count) {
                                                           frames += int64_t(count);
                                                           return sink(samples, count);
                                                       });
        if (!goOn || frames == 0)
            return;
        if (firstPass && passDecoded)
            passDecoded(frames);
        firstPass = false;
        if (nextStretch) {
            // A returned stretch without a decoder is ignored, and the current stretch keeps
            // looping.
            if (std::optional<LoopStretch> next = nextStretch(); next && next->decoder) {
                stretch = *next;
                firstPass = true;
            }
        }
    }
}
