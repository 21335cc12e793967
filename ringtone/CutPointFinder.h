#pragma once
// Where a dragged marker settles: on a clear attack of the song within reach (from the
// song's hook analysis, once it has run), then on the quietest whole millisecond at the
// nearest zero crossing of the song's wave (a few milliseconds of it decoded around the
// point), so that a cut made there starts or ends without a click. A suggested cut's
// begin is settled the same way, its end moving with it.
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

    // Where a cut of the given length that should begin near `begin` begins so that both
    // of its ends lie nearest a zero crossing of the song's own wave: the whole millisecond
    // from `earlier` before `begin` up to `begin` (a suggestion's begin lies just ahead of
    // an attack, which it must not cut into) where the louder of the two end samples is
    // the quietest. `begin` itself when the song cannot be read there.
    MediaTime QuietBeginOfCut(MediaTime begin, MediaTime length, MediaTime earlier);

private:
    MediaTime NearestQuietCrossing(MediaTime wanted);
    // The decoder of the open song, made anew for another song; null when there is none.
    SpanDecoder* Decoder();

    std::function<std::string()> song_;
    std::function<const HookFinder*()> attacks_;
    std::string decodedSong_;
    std::unique_ptr<SpanDecoder> decoder_;
};
