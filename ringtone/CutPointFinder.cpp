#include "ringtone/CutPointFinder.h"

#include "analysis/CrossingCut.h"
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

SpanDecoder* CutPointFinder::Decoder()
{
    const std::string song = song_();
    if (song.empty())
        return nullptr;
    // The song's decoder is kept from one drag step to the next.
    if (!decoder_ || decodedSong_ != song) {
        decoder_.reset();
        decoder_ = std::make_unique<SpanDecoder>(song);
        decodedSong_ = song;
    }
    return decoder_.get();
}

MediaTime CutPointFinder::NearestQuietCrossing(MediaTime wanted)
{
    try {
        SpanDecoder* decoder = Decoder();
        if (!decoder)
            return wanted;
        const MediaTime from = std::max(MediaTime{}, wanted - kCrossingReach);
        const auto span = decoder->Decode(from, wanted + kCrossingReach);
        if (!span)
            return wanted;
        return QuietCutPoint(span->Samples(), span->SampleRate(), span->FirstSample(), wanted);
    } catch (const std::exception&) {
        // A song that cannot be read here any more: the marker goes where it was dragged.
        decoder_.reset();
        return wanted;
    }
}

MediaTime CutPointFinder::QuietBeginOfCut(MediaTime begin, MediaTime length, MediaTime earlier)
{
    try {
        SpanDecoder* decoder = Decoder();
        if (!decoder)
            return begin;
        const MediaTime earliest = std::max(MediaTime{}, begin - earlier);
        // One millisecond more than the ends can be at, so that the last one's sample is in.
        const auto begins = decoder->Decode(earliest, begin + MediaTime{1});
        const auto ends = decoder->Decode(earliest + length, begin + length + MediaTime{1});
        if (!begins || !ends)
            return begin;
        return MediaTime{QuietCutBegin(*begins, *ends, earliest.milliseconds, begin.milliseconds, length.milliseconds)};
    } catch (const std::exception&) {
        decoder_.reset();
        return begin;
    }
}
