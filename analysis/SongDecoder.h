#pragma once
// Decodes a song's audio for the hook finder: mixed to mono and resampled (to
// HookFinder::kSampleRate, 11025 Hz, by default) as floats, by a pass over the file
// (analysis/SongPass.h) that asks for nothing else. The whole song is decoded and held:
// for tests and measurements (the window and the command line find the features as the
// song is decoded instead). Samples that are not numbers are made silent and values
// beyond full scale are clamped. A cancel flag set from any thread ends the decoding between two packets.
//
// One thread at a time may use an object.
#include <string>
#include <vector>

#include "analysis/SongPass.h"

class SongDecoder {
public:
    using Outcome = SongPass::Outcome;

    SongDecoder(std::string path, int sampleRate, media::CancelFlag cancel = nullptr);

    // Decodes the file into samples (emptied first; empty again unless complete).
    Outcome Run(std::vector<float>& samples);

private:
    std::string path_;
    int sampleRate_;
    media::CancelFlag cancel_;
};
