#pragma once
// What the short-frame analyses (analysis/HookFrames.h, analysis/OnsetEnvelope.h) look up
// for every frame: the Hann window that tapers a frame, and the pitch class of each bin of
// its magnitudes.
#include <vector>

namespace analysis {

// The Hann window of the given size.
std::vector<float> HannWindow(int size);

// For each bin 0 .. frameSize/2 of a frame at rate: its pitch class (0 = C .. 11 = B, the
// nearest note's) where its frequency lies in [lowHz, highHz], else -1.
std::vector<int> PitchClassesOfBins(int frameSize, int rate, double lowHz, double highHz);

}  // namespace analysis
