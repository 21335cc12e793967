#pragma once
// Where a dragged marker settles: on a clear attack of the song within reach (from the
// song's hook analysis, once it has run), then on the quietest whole millisecond at the
// nearest zero crossing of the song's wave (a few milliseconds of it decoded around the
// point), so that a cut made there starts or ends without a click.
#include <functional>
#include <memory>
#include <string>

#include "base/MediaTime.h"

class HookFinder;
class SpanDecoder;

class CutPointFinder {
public:
    // song: the open song's path (empty: none); attacks: the hook analysis's finder of the
    // open song, null until it has finished.
    CutPointFinder(std::function<std::string()> song, std::function<const HookFinder*()> attacks);
    ~CutPointFinder();

    MediaTime Settle(MediaTime wanted, MediaTime attackReach);

private:
    MediaTime NearestQuietCrossing(MediaTime wanted);

    std::function<std::string()> song_;
    std::function<const HookFinder*()> attacks_;
    std::string decodedSong_;
    std::unique_ptr<SpanDecoder> decoder_;
};
