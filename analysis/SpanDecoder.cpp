/*
 * Wraps the player's AudioDecoder, set to one channel at the source rate, and turns its int16
 * samples into floats. The samples are either gathered into one SampleSpan or handed on piece by
 * piece; DecodeSpan does this in one call with a decoder of its own.
 */
#include "analysis/SpanDecoder.h"

#include <algorithm>

namespace {

// Dividing by 32768 maps int16 -32768 to exactly -1.0 and 32767 to just under 1.0.
constexpr float kInt16FullScale = 32768.0f;

}  // namespace

SpanDecoder::SpanDecoder(const std::string& path, media::CancelFlag cancel) : decoder_(path, std::move(cancel))
{
    // One channel at the song's own rate: channels are mixed, no sample is moved in time.
    decoder_.SetOutputFormat(decoder_.SourceSampleRate(), 1);
}

std::int64_t SpanDecoder::FirstSampleAt(MediaTime time) const
{
    // Times before zero are clamped, so a negative start gives sample 0.
    return decoder_.MsToSourceFrames(std::max<std::int64_t>(time.milliseconds, 0));
}

std::optional<SampleSpan> SpanDecoder::Decode(MediaTime from, MediaTime to, const std::function<bool()>& keepGoing)
{
    const std::int64_t first = FirstSampleAt(from);
    std::vector<float> samples;
    // Reserved from the number of samples the span should hold; an end before the start reserves
    // nothing.
    samples.reserve(std::size_t(std::max<std::int64_t>(0, FirstSampleAt(to) - first)));
    const bool complete = decoder_.DecodeRange(from.milliseconds, to.milliseconds, [&](const int16_t* pcm, size_t frames) {
        for (size_t i = 0; i < frames; ++i)
            samples.push_back(float(pcm[i]) / kInt16FullScale);
        // Without keepGoing, the decoding always goes on.
        return !keepGoing || keepGoing();
    });
    if (!complete)
        return std::nullopt;
    return SampleSpan(SampleRate(), first, std::move(samples));
}

bool SpanDecoder::DecodePieces(MediaTime from, MediaTime to, const std::function<bool(const float*, std::size_t)>& piece)
{
    std::vector<float> converted;
    return decoder_.DecodeRange(from.milliseconds, to.milliseconds, [&](const int16_t* pcm, size_t frames) {
        // The buffer is reused, so the pointer handed to piece holds only until it returns.
        converted.resize(frames);
        for (size_t i = 0; i < frames; ++i)
            converted[i] = float(pcm[i]) / kInt16FullScale;
        return piece(converted.data(), converted.size());
    });
}

std::vector<float> DecodeSpan(const std::string& path, MediaTime from, MediaTime to, int* sampleRate,
                              std::int64_t* firstSample)
{
    SpanDecoder decoder(path);
    std::optional<SampleSpan> span = decoder.Decode(from, to);
    if (sampleRate)
        *sampleRate = decoder.SampleRate();
    if (firstSample)
        *firstSample = decoder.FirstSampleAt(from);
    return span ? span->Samples() : std::vector<float>{};
}
