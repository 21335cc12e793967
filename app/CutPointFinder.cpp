#include "app/CutPointFinder.h"

#include "analysis/HookFinder.h"
#include "analysis/SpanDecoder.h"
#include "strip/CutPoint.h"

#include <cmath>

namespace {

// The song decoded around the wanted time, for its nearest zero crossing.
constexpr MediaTime kCrossingReach{8};

}  // namespace

CutPointFinder::CutPointFinder(std::function<std::string()> song, std::function<const HookFinder*()> attacks)
    : song_(std::move(song)), attacks_(std::move(attacks))
{
}

CutPointFinder::~CutPointFinder() = default;

MediaTime CutPointFinder::Settle(MediaTime wanted, MediaTime attackReach)
{
    if (const HookFinder* finder = attacks_()) {
        const double reach = double(attackReach.milliseconds) / MediaTime::kPerSecond;
        if (const auto attack = finder->AttackNear(double(wanted.milliseconds) / MediaTime::kPerSecond, reach))
            wanted = MediaTime{std::llround(*attack * MediaTime::kPerSecond)};
    }
    return NearestQuietCrossing(wanted);
}

MediaTime CutPointFinder::NearestQuietCrossing(MediaTime wanted)
{
    const std::string song = song_();
    if (song.empty())
        return wanted;
    try {
        // The song's decoder is kept from one drag step to the next.
        if (!decoder_ || decodedSong_ != song) {
            decoder_.reset();
            decoder_ = std::make_unique<SpanDecoder>(song);
            decodedSong_ = song;
        }
        const MediaTime from = std::max(MediaTime{}, wanted - kCrossingReach);
        const auto span = decoder_->Decode(from, wanted + kCrossingReach);
        if (!span)
            return wanted;
        return QuietCutPoint(span->Samples(), span->SampleRate(), span->FirstSample(), wanted);
    } catch (const std::exception&) {
        // A song that cannot be read here any more: the marker goes where it was dragged.
        decoder_.reset();
        return wanted;
    }
}
