/*
 * Runs one SongPass that asks only for mono samples and appends each batch to the caller's vector,
 * so the whole decoded song is held at once.
 */
#include "analysis/SongDecoder.h"

#include <algorithm>

SongDecoder::SongDecoder(std::string path, int sampleRate, media::CancelFlag cancel)
    : path_(std::move(path)), sampleRate_(std::max(sampleRate, 1)), cancel_(std::move(cancel))
{
}

SongDecoder::Outcome SongDecoder::Run(std::vector<float>& samples)
{
    samples.clear();
    const Outcome outcome = SongPass(path_, cancel_)
                                .Mono(sampleRate_, [&samples](const float* more, std::size_t count, int) {
                                    samples.insert(samples.end(), more, more + count);
                                })
                                .Run();
    // A cancelled or failed pass leaves no partial song behind.
    if (outcome != Outcome::Complete)
        samples.clear();
    return outcome;
}
