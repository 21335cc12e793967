#pragma once
// Where a dragged marker settles so that the cut does not click: at the zero crossing of
// the song's wave that lies nearest the time the pointer asks for, on the whole
// millisecond (the precision a marker holds) within a few of it whose sample lies
// nearest zero.
#include <cstdint>
#include <vector>

#include "base/MediaTime.h"

// mono holds the song's samples (all channels mixed) from sample number firstSample on,
// at rate. Returns wanted itself when the span holds no crossing.
MediaTime QuietCutPoint(const std::vector<float>& mono, int rate, int64_t firstSample, MediaTime wanted);
