/*
 * Turns a file path into the hook finder's detail source: each call decodes the asked seconds anew
 * through SpanDecoder and resamples the mono pieces, as they arrive, into one vector.
 */
#include "analysis/SongSpans.h"

#include <cmath>

#include "analysis/MonoResampler.h"
#include "analysis/SpanDecoder.h"

HookFinder::DetailSource SpansOfFile(std::string path)
{
    return [path = std::move(path)](double fromSeconds, double toSeconds, int rate) {
        // Both bounds are rounded outward, so the span covers at least the asked seconds.
        const MediaTime from{std::llround(std::floor(fromSeconds * MediaTime::kPerSecond))};
        const MediaTime to{std::llround(std::ceil(toSeconds * MediaTime::kPerSecond))};
        // Brought to the rate as they are decoded: the span is never held at the song's
        // own rate.
        SpanDecoder decoder(path);
        std::vector<float> samples;
        MonoResampler resampler(rate);
        bool converted = true;
        const bool whole = decoder.DecodePieces(from, to, [&](const float* piece, std::size_t count) {
            converted = resampler.AddMono(piece, int(count), decoder.SampleRate(), samples);
            return converted;
        });
        // A span broken off, or a piece the resampler refused, comes back empty, never partial.
        if (!whole || !converted)
            return std::vector<float>{};
        resampler.Flush(samples);
        return samples;
    };
}
