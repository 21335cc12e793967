#include "audio/LoopedDecoding.h"

void DecodeLooped(AudioDecoder& decoder, int64_t startMs, int64_t endMs, const AudioDecoder::Sink& sink,
                  const std::function<void(int64_t frames)>& passDecoded)
{
    bool firstPass = true;
    for (;;) {
        int64_t frames = 0;
        const bool goOn = decoder.DecodeRange(startMs, endMs, [&](const int16_t* samples, size_t count) {
            frames += int64_t(count);
            return sink(samples, count);
        });
        if (!goOn || frames == 0)
            return;
        if (firstPass && passDecoded)
            passDecoded(frames);
        firstPass = false;
    }
}
