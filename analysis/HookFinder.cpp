#include "analysis/HookFinder.h"

#include "analysis/BeatGrid.h"
#include "analysis/CrossingCut.h"
#include "analysis/ShortPhrase.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <memory>
#include <numeric>

namespace {

// A block is silent below this loudness, or this far below the song's loudest block.
constexpr double kSilenceDb = -60, kSilenceBelowLoudestDb = 45;
// Seconds: the smoothing along a diagonal, the shortest lag and the shortest stretch that
// count as a repetition, and how close two lags must be to be one repetition.
constexpr double kSmoothSeconds = 3, kMinLagSeconds = 6, kMinRepeatSeconds = 6, kLagClusterSeconds = 1.5;
// Smoothed similarity for a repetition, and raw similarity at its ends.
constexpr double kRepeatThreshold = 0.55, kEdgeThreshold = 0.4;
// How far a block's chroma (shares of its pitch content) and band energies (dB) must lie
// from the song's mean to tell anything about it.
constexpr double kMinChromaDeviation = 0.02, kMinTimbreDeviationDb = 1.0;
// The weight of chroma against timbre in the similarity of two blocks.
constexpr double kChromaWeight = 0.7;
// Onsets are looked for this far before and after a start found on the block grid. The
// block that starts a repetition holds its first attack or lies just before it, so the
// search reaches little back: a beat of the part before would be as strong.
constexpr double kSnapBefore = 0.5, kSnapAfter = 1.0;
// How far above the median flux an onset must rise to count as clear for a dragged marker.
constexpr float kClearOnsetOverMedian = 4.0f;
// A part counts as heard again only where some repetition of it lasts this long: chords
// or drums that match by chance do so for a few seconds, a part of the song that comes
// back does so for most of its length.
constexpr double kMinPartRepeatSeconds = 12;
// The share of a level's count that a block of the part needs.
constexpr double kLevelShare = 0.7;
// Occurrences of a part this close together are one.
constexpr double kMergeGapSeconds = 4;
// Starts closer than this are one suggestion.
constexpr double kSameStartSeconds = 2;
// The beat grid of a start is fitted over the ringtone and this much on either side.
constexpr double kGridMarginSeconds = 4;
// Full strength: the loudness of an end's second within this far of the song's median.
constexpr double kBelowMedianDb = 12;
// The song's fade-in lasts until a second first comes this close to the median loudness,
// its fade-out (or quiet outro) begins after the last such second; seconds are looked at
// in these steps.
constexpr double kFadeBelowMedianDb = 3, kFadeStepSeconds = 0.25;
// How far a start may move to find ends at full strength: bars, or steps in free time.
constexpr int kMostMoves = 6;
constexpr double kFreeTimeStepSeconds = 2;
// The score an occurrence loses for each move of its start.
constexpr double kMovePenalty = 3;
// An occurrence this far below the loudest of the song's candidates is a quiet return.
constexpr double kQuietReturnDb = 6;
// The begin lies on the whole millisecond from this far ahead of the attack to just after
// its start where both
// ends of the cut lie nearest zero.
constexpr std::int64_t kLeadMostMs = 14, kLeadLeastMs = -1;
// A bar line's attack is looked for this close to the grid; a rise this steep (dB over
// two fine steps) is a clear one.
constexpr double kBarAttackWithin = 0.03, kClearRiseDb = 6;
// A notification's phrase is looked for in the part a ringtone of this length would take.
constexpr double kNotificationPartSeconds = 20;
// A long song's start is placed on the detail of a span decoded again around it: this far
// before the start and after its end, for the onset snap, the beat grid's margin, the
// moves of the start by up to kMostMoves slow bars and the ends' loudness.
constexpr double kDetailMarginSeconds = kGridMarginSeconds + kMostMoves * 4.0 + 2;
// How many of a long song's best starts are placed (each on a span of its own); a drag
// settling near a time decodes this far around its reach.
constexpr std::size_t kLongSongStarts = 8;
constexpr double kAttackDetailSeconds = 1;

double ToDb(double power)
{
    return 10.0 * std::log10(power + 1e-12);
}

// Scales a vector to unit length; a vector shorter than minLength (no more than rounding
// noise) becomes all zeros.
void Normalise(float* v, int n, double minLength = 1e-9)
{
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += double(v[i]) * v[i];
    const double length = std::sqrt(sum);
    for (int i = 0; i < n; ++i)
        v[i] = length > minLength ? float(v[i] / length) : 0.0f;
}

double Dot(const float* a, const float* b, int n)
{
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += double(a[i]) * b[i];
    return sum;
}

// Takes the mean over the sounding blocks out of each of n dimensions, then normalises.
// A block that lies closer than minLength to the mean has nothing of its own (a steady
// tone throughout): it stays all zeros, alike to nothing.
void CentreAndNormalise(std::vector<float>& values, int n, const std::vector<char>& sounds, double minLength)
{
    std::vector<double> mean(std::size_t(n), 0.0);
    std::size_t counted = 0;
    for (std::size_t b = 0; b < sounds.size(); ++b) {
        if (!sounds[b])
            continue;
        for (int i = 0; i < n; ++i)
            mean[std::size_t(i)] += values[b * std::size_t(n) + std::size_t(i)];
        ++counted;
    }
    for (double& m : mean)
        m /= double(std::max<std::size_t>(counted, 1));
    for (std::size_t b = 0; b < sounds.size(); ++b) {
        float* v = &values[b * std::size_t(n)];
        for (int i = 0; i < n; ++i)
            v[i] = sounds[b] ? float(v[i] - mean[std::size_t(i)]) : 0.0f;
        Normalise(v, n, minLength);
    }
}

}  // namespace

namespace {

SongFeatures FeaturesOf(const std::vector<float>& samples, int sampleRate, const std::atomic<bool>* cancel)
{
    SongFeatures features(sampleRate);
    features.Add(samples.data(), samples.size(), cancel);
    features.Finish(cancel);
    return features;
}

}  // namespace

HookFinder::HookFinder(const std::vector<float>& samples, int sampleRate, const std::atomic<bool>* cancel)
    : HookFinder(FeaturesOf(samples, sampleRate, cancel), cancel)
{
}

HookFinder::HookFinder(SongFeatures&& features, const std::atomic<bool>* cancel, DetailSource details)
    : song_(std::move(features)), msLevels_(song_.msLevels_), onsets_(song_.onsets_), chroma_(song_.frames_.Chroma()),
      power_(song_.frames_.Power()), bands_(song_.frames_.Bands()), flux_(song_.frames_.Flux()),
      fineEnergy_(song_.frames_.FineEnergy()), rate_(song_.rate_), details_(std::move(details))
{
    duration_ = double(song_.sampleCount_) / rate_;
    if (cancel && cancel->load())
        return;
    // An onset stands out where the flux reaches several times its median.
    if (!song_.HasDetail()) {
        clearOnsetFlux_ = kClearOnsetOverMedian * song_.Outline().MedianFlux();
    } else if (!flux_.empty()) {
        std::vector<float> sorted = flux_;
        std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
        clearOnsetFlux_ = kClearOnsetOverMedian * sorted[sorted.size() / 2];
    }
    PoolBlocks();
    FindFades();
    FindRepetitions();
    FindCandidates();
}

std::size_t HookFinder::RetainedBytes() const
{
    return song_.RetainedBytes() +
           (blockChroma_.capacity() + blockTimbre_.capacity() + blockDb_.capacity() + blockFullness_.capacity() +
            matchStrength_.capacity()) * sizeof(float) +
           blockSounds_.capacity() + heardAt_.capacity() * sizeof(int) +
           longestRepeat_.capacity() * sizeof(std::size_t) + candidates_.capacity() * sizeof(Candidate);
}

void HookFinder::PoolBlocks()
{
    const bool fromOutline = !song_.HasDetail();
    const std::vector<SongOutline::Block>& outline = song_.Outline().Blocks();
    const std::size_t frames = fromOutline ? song_.Outline().FrameCount() : power_.size();
    if (frames == 0)
        return;
    // About half a second; longer when the song is so long that the matrix would grow. A
    // long song's blocks are whole blocks of its outline.
    const std::size_t outlinePerBlock = std::max<std::size_t>(1, (outline.size() + kMaxBlocks - 1) / kMaxBlocks);
    if (fromOutline)
        blockFrames_ = outlinePerBlock * SongOutline::kBlockFrames;
    else
        blockFrames_ = std::max<std::size_t>(std::size_t(std::lround(0.5 * rate_ / kHop)),
                                             (frames + kMaxBlocks - 1) / kMaxBlocks);
    blocks_ = (frames + blockFrames_ - 1) / blockFrames_;
    blockChroma_.assign(blocks_ * 12, 0.0f);
    blockTimbre_.assign(blocks_ * kBands, 0.0f);
    blockDb_.assign(blocks_, 0.0f);
    blockFullness_.assign(blocks_, 0.0f);
    blockSounds_.assign(blocks_, 0);
    std::vector<double> bandPower(kBands);
    for (std::size_t b = 0; b < blocks_; ++b) {
        const std::size_t first = b * blockFrames_, end = std::min(frames, first + blockFrames_);
        double power = 0;
        std::fill(bandPower.begin(), bandPower.end(), 0.0);
        if (fromOutline) {
            const std::size_t firstPooled = b * outlinePerBlock;
            for (std::size_t o = firstPooled; o < std::min(outline.size(), firstPooled + outlinePerBlock); ++o) {
                power += outline[o].power;
                for (int c = 0; c < 12; ++c)
                    blockChroma_[b * 12 + std::size_t(c)] += outline[o].chroma[std::size_t(c)];
                for (int i = 0; i < kBands; ++i)
                    bandPower[std::size_t(i)] += outline[o].bands[std::size_t(i)];
            }
        }
        for (std::size_t f = first; f < end && !fromOutline; ++f) {
            power += power_[f];
            for (int c = 0; c < 12; ++c)
                blockChroma_[b * 12 + std::size_t(c)] += chroma_[f * 12 + std::size_t(c)];
            for (int i = 0; i < kBands; ++i)
                bandPower[std::size_t(i)] += bands_[f * kBands + std::size_t(i)];
        }
        blockDb_[b] = float(ToDb(power / double(end - first)));
        const double loudestBand = ToDb(*std::max_element(bandPower.begin(), bandPower.end()));
        int full = 0;
        for (int i = 0; i < kBands; ++i) {
            const double db = ToDb(bandPower[std::size_t(i)]);
            blockTimbre_[b * kBands + std::size_t(i)] = float(db);
            full += db >= loudestBand - 20 ? 1 : 0;
        }
        blockFullness_[b] = float(full) / kBands;
        // Chroma as shares of the block's pitch content.
        float* c = &blockChroma_[b * 12];
        const float sum = std::accumulate(c, c + 12, 0.0f);
        for (int i = 0; i < 12; ++i)
            c[i] = sum > 0 ? c[i] / sum : 0.0f;
    }
    const float loudest = *std::max_element(blockDb_.begin(), blockDb_.end());
    for (std::size_t b = 0; b < blocks_; ++b)
        blockSounds_[b] = blockDb_[b] > kSilenceDb && blockDb_[b] > loudest - kSilenceBelowLoudestDb;
    soundFirst_ = blocks_;
    for (std::size_t b = 0; b < blocks_; ++b)
        if (blockSounds_[b]) {
            soundFirst_ = std::min(soundFirst_, b);
            soundEnd_ = b + 1;
        }
    std::vector<float> sounding;
    for (std::size_t b = 0; b < blocks_; ++b)
        if (blockSounds_[b])
            sounding.push_back(blockDb_[b]);
    if (!sounding.empty()) {
        std::nth_element(sounding.begin(), sounding.begin() + long(sounding.size() / 2), sounding.end());
        medianDb_ = sounding[sounding.size() / 2];
    }
    CentreAndNormalise(blockChroma_, 12, blockSounds_, kMinChromaDeviation);
    CentreAndNormalise(blockTimbre_, kBands, blockSounds_, kMinTimbreDeviationDb);
}

double HookFinder::Similarity(std::size_t a, std::size_t b) const
{
    if (!blockSounds_[a] || !blockSounds_[b])
        return 0;
    return kChromaWeight * Dot(&blockChroma_[a * 12], &blockChroma_[b * 12], 12) +
           (1 - kChromaWeight) * Dot(&blockTimbre_[a * kBands], &blockTimbre_[b * kBands], kBands);
}

void HookFinder::FindRepetitions()
{
    heardAt_.assign(blocks_, 0);
    matchStrength_.assign(blocks_, 0.0f);
    longestRepeat_.assign(blocks_, 0);
    if (blocks_ == 0)
        return;
    const double seconds = BlockSeconds();
    const std::size_t smooth = std::max<std::size_t>(2, std::size_t(std::lround(kSmoothSeconds / seconds)));
    const std::size_t minLag = std::max<std::size_t>(2, std::size_t(std::lround(kMinLagSeconds / seconds)));
    const std::size_t minRepeat = std::max<std::size_t>(2, std::size_t(std::lround(kMinRepeatSeconds / seconds)));
    const int lagCluster = std::max(1, int(std::lround(kLagClusterSeconds / seconds)));

    std::vector<std::vector<int>> lags(blocks_);
    std::vector<double> strengthSum(blocks_, 0.0);
    std::vector<double> diagonal, sums;
    for (std::size_t lag = minLag; lag < blocks_; ++lag) {
        const std::size_t n = blocks_ - lag;
        diagonal.resize(n);
        sums.assign(n + 1, 0.0);
        for (std::size_t i = 0; i < n; ++i) {
            diagonal[i] = Similarity(i, i + lag);
            sums[i + 1] = sums[i] + diagonal[i];
        }
        auto smoothed = [&](std::size_t i) {
            const std::size_t end = std::min(n, i + smooth);
            return (sums[end] - sums[i]) / double(end - i);
        };
        for (std::size_t i = 0; i < n;) {
            if (smoothed(i) < kRepeatThreshold) {
                ++i;
                continue;
            }
            std::size_t runEnd = i;
            while (runEnd < n && smoothed(runEnd) >= kRepeatThreshold)
                ++runEnd;
            // The smoothing reaches ahead: the repetition lies where the raw similarity
            // is high at its edges.
            std::size_t first = i;
            while (first + 1 < std::min(n, i + smooth) && diagonal[first] < kEdgeThreshold)
                ++first;
            std::size_t end = std::min(n, runEnd + smooth - 1);
            while (end > runEnd && diagonal[end - 1] < kEdgeThreshold)
                --end;
            if (end > first && end - first >= minRepeat) {
                const std::size_t length = end - first;
                for (std::size_t b = first; b < end; ++b) {
                    lags[b].push_back(int(lag));
                    lags[b + lag].push_back(-int(lag));
                    strengthSum[b] += diagonal[b];
                    strengthSum[b + lag] += diagonal[b];
                    longestRepeat_[b] = std::max(longestRepeat_[b], length);
                    longestRepeat_[b + lag] = std::max(longestRepeat_[b + lag], length);
                }
            }
            i = runEnd;
        }
    }
    // Neighbouring lags are one repetition (a held chord is alike at a range of lags).
    for (std::size_t b = 0; b < blocks_; ++b) {
        std::vector<int>& l = lags[b];
        if (l.empty())
            continue;
        std::sort(l.begin(), l.end());
        int places = 1;
        for (std::size_t i = 1; i < l.size(); ++i)
            places += l[i] - l[i - 1] > lagCluster ? 1 : 0;
        heardAt_[b] = places;
        matchStrength_[b] = float(strengthSum[b] / double(l.size()));
    }
    // A single block's count that differs from both neighbours is noise.
    std::vector<int> counts = heardAt_;
    for (std::size_t b = 1; b + 1 < blocks_; ++b) {
        int three[3] = {counts[b - 1], counts[b], counts[b + 1]};
        std::sort(three, three + 3);
        heardAt_[b] = three[1];
    }
}

void HookFinder::FindCandidates()
{
    candidates_.clear();
    if (blocks_ == 0)
        return;
    const double seconds = BlockSeconds();
    const std::size_t minSection = std::max<std::size_t>(2, std::size_t(std::lround(kMinRepeatSeconds / seconds)));
    const std::size_t sameStart = std::size_t(std::lround(kSameStartSeconds / seconds));
    const std::size_t mergeGap = std::size_t(std::lround(kMergeGapSeconds / seconds));
    const std::size_t minPartRepeat = std::size_t(std::lround(kMinPartRepeatSeconds / seconds));
    const int most = *std::max_element(heardAt_.begin(), heardAt_.end());
    // A part that repeats within itself (a chorus that plays its chords twice) has counts
    // that vary over its length: a part spans the blocks heard at least a share of the
    // level's count.
    for (int level = int(std::ceil(kLevelShare * most)); level >= 1;
         level = std::min(level - 1, int(std::ceil(kLevelShare * level)))) {
        std::vector<Candidate> runs;
        for (std::size_t b = 0; b < blocks_;) {
            if (heardAt_[b] < level || !blockSounds_[b]) {
                ++b;
                continue;
            }
            std::size_t end = b;
            double strength = 0;
            while (end < blocks_ && heardAt_[end] >= level && blockSounds_[end])
                strength += matchStrength_[end++];
            runs.push_back({b, end, level, 1, strength / double(end - b)});
            b = end;
        }
        // A short dip inside an occurrence (a bar that differs) does not split it.
        std::vector<Candidate> merged;
        for (const Candidate& run : runs) {
            if (!merged.empty() && run.block - merged.back().endBlock <= mergeGap) {
                Candidate& last = merged.back();
                const double blocks = double(last.endBlock - last.block), more = double(run.endBlock - run.block);
                last.typicality = (last.typicality * blocks + run.typicality * more) / (blocks + more);
                last.endBlock = run.endBlock;
            } else {
                merged.push_back(run);
            }
        }
        runs.clear();
        std::copy_if(merged.begin(), merged.end(), std::back_inserter(runs), [&](const Candidate& run) {
            return run.endBlock - run.block >= minSection &&
                   *std::max_element(longestRepeat_.begin() + std::ptrdiff_t(run.block),
                                     longestRepeat_.begin() + std::ptrdiff_t(run.endBlock)) >= minPartRepeat;
        });
        for (Candidate& run : runs) {
            run.heard = runs.size() >= 2 ? int(runs.size()) : level + 1;
            const bool known = std::any_of(candidates_.begin(), candidates_.end(), [&](const Candidate& c) {
                return (c.block > run.block ? c.block - run.block : run.block - c.block) <= sameStart;
            });
            if (!known)
                candidates_.push_back(run);
        }
    }
}

double HookFinder::MeanLoudness(std::size_t first, std::size_t end) const
{
    end = std::min(end, blocks_);
    if (end <= first)
        return kSilenceDb;
    double sum = 0;
    for (std::size_t b = first; b < end; ++b)
        sum += blockDb_[b];
    return sum / double(end - first);
}

double HookFinder::MeanFullness(std::size_t first, std::size_t end) const
{
    end = std::min(end, blocks_);
    if (end <= first)
        return 0;
    double sum = 0;
    for (std::size_t b = first; b < end; ++b)
        sum += blockFullness_[b];
    return sum / double(end - first);
}

long HookFinder::StrongestOnsetFrame(const Detail& detail, double from, double to) const
{
    const std::vector<float>& flux = detail.song->Frames().Flux();
    from -= detail.origin;
    to -= detail.origin;
    const double frameSeconds = double(kHop) / rate_;
    const double centre = 0.5 * kFrame / rate_;
    // A frame's window is centred on the attack it reports.
    const long firstFrame = std::max(0L, std::lround((from - centre) / frameSeconds));
    const long endFrame = std::min(long(flux.size()), std::lround((to - centre) / frameSeconds) + 1);
    long best = -1;
    for (long f = firstFrame; f < endFrame; ++f)
        if (best < 0 || flux[std::size_t(f)] > flux[std::size_t(best)])
            best = f;
    return best;
}

double HookFinder::AttackInFrame(const Detail& detail, long frame) const
{
    const std::vector<float>& fine = detail.song->Frames().FineEnergy();
    // The attack itself: the steepest rise of the fine envelope within that frame's window.
    const std::size_t fineFirst = std::size_t(frame) * kHop / kFineHop + 2;
    const std::size_t fineEnd = std::min(fine.size(), (std::size_t(frame) * kHop + kFrame) / kFineHop);
    std::size_t attack = fineFirst;
    double steepest = -1e9;
    for (std::size_t i = fineFirst; i < fineEnd; ++i) {
        const double rise = ToDb(fine[i]) - ToDb(fine[i - 2]);
        if (rise > steepest) {
            steepest = rise;
            attack = i - 1;
        }
    }
    // A few milliseconds ahead of the attack, so that it is heard whole.
    return detail.origin + std::max(0.0, double(attack * kFineHop) / rate_ - 0.01);
}

double HookFinder::SnapToOnset(const Detail& detail, double seconds) const
{
    const long best = StrongestOnsetFrame(detail, seconds - kSnapBefore, seconds + kSnapAfter);
    if (best < 0)
        return std::max(0.0, seconds);
    return AttackInFrame(detail, best);
}

std::optional<SongFeatures> HookFinder::DecodedDetail(double from, double to, double* origin) const
{
    if (!details_)
        return std::nullopt;
    *origin = std::floor(std::max(0.0, from) * 1000) / 1000;
    to = std::min(to, duration_);
    if (to <= *origin)
        return std::nullopt;
    std::vector<float> samples;
    try {
        samples = details_(*origin, to, rate_);
    } catch (const std::exception&) {
        // The file cannot be read here any more: nothing is placed there.
        return std::nullopt;
    }
    if (samples.empty())
        return std::nullopt;
    SongFeatures detail(rate_);
    detail.Add(samples.data(), samples.size());
    detail.Finish();
    return detail;
}

std::optional<double> HookFinder::AttackNear(double seconds, double within) const
{
    std::optional<SongFeatures> decoded;
    Detail detail{&song_, 0};
    if (!song_.HasDetail()) {
        decoded = DecodedDetail(seconds - within - kAttackDetailSeconds, seconds + within + kAttackDetailSeconds,
                                &detail.origin);
        if (!decoded)
            return std::nullopt;
        detail.song = &*decoded;
    }
    const long best = StrongestOnsetFrame(detail, seconds - within, seconds + within);
    if (best < 0 || detail.song->Frames().Flux()[std::size_t(best)] < clearOnsetFlux_ || clearOnsetFlux_ <= 0)
        return std::nullopt;
    const double attack = AttackInFrame(detail, best);
    if (std::fabs(attack - seconds) > within)
        return std::nullopt;
    return attack;
}

double HookFinder::Level(const Detail& detail, double from, double to) const
{
    const std::vector<float>& fine = detail.song->Frames().FineEnergy();
    from -= detail.origin;
    to -= detail.origin;
    const std::size_t first = std::size_t(std::max(0.0, from) * rate_ / kFineHop);
    const std::size_t end = std::min(fine.size(), std::size_t(std::max(0.0, to) * rate_ / kFineHop));
    if (end <= first)
        return ToDb(0);
    double sum = 0;
    for (std::size_t i = first; i < end; ++i)
        sum += fine[i];
    return ToDb(sum / double(end - first));
}

double HookFinder::OutlineLevel(double from, double to) const
{
    const std::vector<SongOutline::Block>& outline = song_.Outline().Blocks();
    const double blockSeconds = double(SongOutline::kBlockFrames) * kHop / rate_;
    // The outline's blocks that begin within the stretch; the one it lies in when none does.
    std::size_t first = std::size_t(std::ceil(std::max(0.0, from) / blockSeconds));
    std::size_t end = std::min(outline.size(), std::size_t(std::ceil(std::max(0.0, to) / blockSeconds)));
    if (end <= first) {
        first = std::size_t(std::max(0.0, from) / blockSeconds);
        end = std::min(outline.size(), first + 1);
    }
    double power = 0;
    int frames = 0;
    for (std::size_t b = first; b < end; ++b) {
        power += outline[b].power;
        frames += outline[b].frames;
    }
    return frames > 0 ? ToDb(power / frames) : ToDb(0);
}

void HookFinder::FindFades()
{
    // The song fades in until its loudness first comes near the median, and fades out
    // (or ends in a quiet outro) from where it last does.
    const double full = medianDb_ - kFadeBelowMedianDb;
    const Detail whole{&song_, 0};
    fadeInEnd_ = duration_;
    fadeOutStart_ = 0;
    for (double at = 0; at + 1 <= duration_; at += kFadeStepSeconds)
        if ((song_.HasDetail() ? Level(whole, at, at + 1) : OutlineLevel(at, at + 1)) >= full) {
            fadeInEnd_ = std::min(fadeInEnd_, at);
            fadeOutStart_ = at + 1;
        }
}

bool HookFinder::BeginsAtFullStrength(const Detail& detail, double begin) const
{
    return begin >= fadeInEnd_ - kFadeStepSeconds && Level(detail, begin, begin + 1) >= medianDb_ - kBelowMedianDb;
}

bool HookFinder::EndsAtFullStrength(const Detail& detail, double end) const
{
    return end <= fadeOutStart_ + kFadeStepSeconds && Level(detail, end - 1, end) >= medianDb_ - kBelowMedianDb;
}

double HookFinder::AttackAtBarLine(const Detail& detail, double seconds) const
{
    const std::vector<float>& fine = detail.song->Frames().FineEnergy();
    seconds -= detail.origin;
    const double fineSeconds = double(kFineHop) / rate_;
    const long first = std::max(2L, long(std::floor((seconds - kBarAttackWithin) / fineSeconds)));
    const long end = std::min(long(fine.size()), long(std::ceil((seconds + kBarAttackWithin) / fineSeconds)));
    long attack = -1;
    double steepest = kClearRiseDb;
    for (long i = first; i < end; ++i) {
        const double rise = ToDb(fine[std::size_t(i)]) - ToDb(fine[std::size_t(i - 2)]);
        if (rise > steepest) {
            steepest = rise;
            attack = i - 1;
        }
    }
    return detail.origin + (attack < 0 ? seconds : double(attack) * fineSeconds);
}

std::int64_t HookFinder::QuietBeginMs(const Detail& detail, double attack, std::int64_t lengthMs) const
{
    const std::int64_t originMs = std::llround(detail.origin * 1000);
    const std::int64_t at = std::llround(attack * 1000) - originMs;
    return originMs +
           QuietCutBeginAtLevels(detail.song->MillisecondLevels(), at - kLeadMostMs, at - kLeadLeastMs, lengthMs);
}

std::optional<HookFinder::Placement> HookFinder::Place(const Detail& detail, double roughStart, double lengthSeconds,
                                                       double soundBegin, double soundEnd, bool checked) const
{
    const double onset = SnapToOnset(detail, roughStart);
    const std::optional<BeatGrid> grid =
        BeatGrid::Fit(detail.song->Onsets(), std::max(soundBegin, onset - kGridMarginSeconds) - detail.origin,
                      std::min(soundEnd, onset + lengthSeconds + kGridMarginSeconds) - detail.origin);
    Placement placed;
    double step = kFreeTimeStepSeconds;
    // A length under one bar is cut in free time: no whole number of bars comes near it.
    const bool onBars = grid && lengthSeconds >= grid->BarSeconds();
    if (onBars) {
        // The whole number of bars nearest the asked length, the shorter of two as near,
        // and never longer than a ringtone may be.
        const double bar = grid->BarSeconds();
        int bars = std::max(1, int(std::ceil(lengthSeconds / bar - 0.5)));
        while (bars > 1 && bars * bar > kLongestRingtone)
            --bars;
        placed.timing = Timing::Bars;
        placed.bars = bars;
        placed.bpm = grid->Bpm();
        step = bar;
    }
    const std::int64_t lengthMs = std::llround((onBars ? placed.bars * grid->BarSeconds() : lengthSeconds) * 1000);
    const double start = onBars ? detail.origin + grid->DownbeatNear(onset - detail.origin) : onset;
    // The start as it is, then moved back and forth by a step at a time.
    for (int move = 0; move <= 2 * kMostMoves; ++move) {
        const int by = move % 2 == 1 ? -(move + 1) / 2 : move / 2;
        const double shifted = start + by * step;
        // In free time the moved start snaps to an onset of its own.
        const double attack =
            onBars ? AttackAtBarLine(detail, shifted) : (by == 0 ? onset : SnapToOnset(detail, shifted)) + 0.01;
        const std::int64_t beginMs = QuietBeginMs(detail, attack, lengthMs);
        placed.begin = double(beginMs) / 1000;
        placed.end = double(beginMs + lengthMs) / 1000;
        placed.moves = std::abs(by);
        if (placed.begin < soundBegin - 0.02 || placed.end > soundEnd + 0.02)
            continue;
        if (!checked || (BeginsAtFullStrength(detail, placed.begin) && EndsAtFullStrength(detail, placed.end)))
            return placed;
    }
    return std::nullopt;
}

std::pair<double, double> HookFinder::SoundSpan() const
{
    const double loudestDb = *std::max_element(blockDb_.begin(), blockDb_.end());
    const double floorDb = std::max(kSilenceDb, loudestDb - kSilenceBelowLoudestDb);
    double soundBegin = 0, soundEnd = 0;
    if (song_.HasDetail()) {
        std::size_t fineFirst = 0, fineEnd = fineEnergy_.size();
        while (fineFirst < fineEnd && ToDb(fineEnergy_[fineFirst]) <= floorDb)
            ++fineFirst;
        while (fineEnd > fineFirst && ToDb(fineEnergy_[fineEnd - 1]) <= floorDb)
            --fineEnd;
        soundBegin = double(fineFirst * kFineHop) / rate_;
        soundEnd = std::min(duration_, double(fineEnd * kFineHop) / rate_);
    } else {
        // A long song's, to the step of its outline.
        const std::vector<SongOutline::Block>& outline = song_.Outline().Blocks();
        auto sounds = [&](const SongOutline::Block& b) { return b.frames > 0 && ToDb(b.power / b.frames) > floorDb; };
        const auto first = std::find_if(outline.begin(), outline.end(), sounds);
        const auto last = std::find_if(outline.rbegin(), outline.rend(), sounds);
        const double blockSeconds = double(SongOutline::kBlockFrames) * kHop / rate_;
        soundBegin = double(first - outline.begin()) * blockSeconds;
        soundEnd = std::min(duration_, double(outline.rend() - last) * blockSeconds);
    }
    return {soundBegin, soundEnd};
}

std::vector<HookFinder::Suggestion> HookFinder::Suggestions(double lengthSeconds) const
{
    std::vector<Suggestion> found;
    if (blocks_ == 0 || soundEnd_ <= soundFirst_)
        return found;
    lengthSeconds = std::min(lengthSeconds, kLongestRingtone);
    const double seconds = BlockSeconds();
    const double loudestDb = *std::max_element(blockDb_.begin(), blockDb_.end());
    const auto [soundBegin, soundEnd] = SoundSpan();
    if (soundEnd - soundBegin <= lengthSeconds) {
        found.push_back({soundBegin, soundEnd, Reason::Loudest, 1, Timing::WholeSong, 0, 0});
        return found;
    }

    // The places a suggestion may start at, each with its reason and standing.
    struct Start {
        double at;
        Reason reason;
        int heard;
        double score;
    };
    std::vector<Start> starts;
    const std::size_t lengthBlocks = std::max<std::size_t>(1, std::size_t(std::lround(lengthSeconds / seconds)));
    const int most = candidates_.empty() ? 0 : candidates_.front().level;
    double loudestCandidate = -1e9;
    for (const Candidate& c : candidates_)
        loudestCandidate = std::max(loudestCandidate, MeanLoudness(c.block, std::min(c.endBlock, c.block + lengthBlocks)));
    for (const Candidate& c : candidates_) {
        const double at = double(c.block) * seconds;
        const std::size_t judged = std::min(c.endBlock, c.block + lengthBlocks);
        const double loudness = MeanLoudness(c.block, judged);
        double score = 100.0 * c.level;
        score += loudness - loudestDb;   // 0 for the loudest, below 0 for others
        score += 20.0 * MeanFullness(c.block, judged);
        score += 20.0 * c.typicality;
        if (at < 0.1 * duration_)
            score -= 60;   // the song's opening only when nothing later repeats as often
        if (loudness < loudestCandidate - kQuietReturnDb)
            score -= 1000;   // a quiet return (an outro) only after every louder occurrence
        starts.push_back({at, c.level == most ? Reason::Chorus : Reason::RepeatedPart, c.heard, score});
    }
    // The loudest sustained stretches: the answer for a song without repetition, and
    // further choices after the repeated parts.
    std::vector<std::pair<double, std::size_t>> windows;
    for (std::size_t b = soundFirst_; b + lengthBlocks <= soundEnd_; ++b)
        windows.push_back({MeanLoudness(b, b + lengthBlocks), b});
    std::stable_sort(windows.begin(), windows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::size_t> taken;
    for (const auto& [loudness, b] : windows) {
        if (taken.size() >= 3)
            break;
        const bool overlaps = std::any_of(taken.begin(), taken.end(), [&, b = b](std::size_t t) {
            return (t > b ? t - b : b - t) < lengthBlocks;
        });
        if (overlaps)
            continue;
        taken.push_back(b);
        starts.push_back({double(b) * seconds, Reason::Loudest, 1, -2000.0 - double(taken.size())});
    }

    // A long song's best starts only: each is placed on a span decoded again.
    if (!song_.HasDetail()) {
        std::stable_sort(starts.begin(), starts.end(), [](const Start& a, const Start& b) { return a.score > b.score; });
        starts.resize(std::min(starts.size(), kLongSongStarts));
    }

    // Each start placed on the beat with both ends at full strength; a start that cannot
    // be is dropped, unless none can: then the best starts as they fit.
    struct Ranked {
        Suggestion suggestion;
        double score;
    };
    std::vector<Ranked> ranked;
    for (bool checked : {true, false}) {
        for (const Start& s : starts) {
            Detail detail{&song_, 0};
            std::optional<SongFeatures> decoded;
            if (!song_.HasDetail()) {
                decoded = DecodedDetail(s.at - kDetailMarginSeconds, s.at + lengthSeconds + kDetailMarginSeconds,
                                        &detail.origin);
                if (!decoded)
                    continue;
                detail.song = &*decoded;
            }
            const auto placed = Place(detail, s.at, lengthSeconds, soundBegin, soundEnd, checked);
            if (placed)
                ranked.push_back({{placed->begin, placed->end, s.reason, s.heard, placed->timing, placed->bars, placed->bpm},
                                  s.score - kMovePenalty * placed->moves});
        }
        if (!ranked.empty())
            break;
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.score > b.score; });
    // One suggestion per start.
    for (const Ranked& r : ranked) {
        const bool known = std::any_of(found.begin(), found.end(), [&](const Suggestion& d) {
            return std::fabs(d.begin - r.suggestion.begin) < kSameStartSeconds;
        });
        if (!known)
            found.push_back(r.suggestion);
    }
    return found;
}

std::optional<HookFinder::Notification> HookFinder::SuggestNotification(std::optional<double> lengthSeconds) const
{
    if (blocks_ == 0 || soundEnd_ <= soundFirst_)
        return std::nullopt;
    if (lengthSeconds)
        lengthSeconds = std::clamp(*lengthSeconds, ShortPhraseFinder::kShortest, ShortPhraseFinder::kLongest);
    const auto [soundBegin, soundEnd] = SoundSpan();
    if (soundEnd - soundBegin <= lengthSeconds.value_or(ShortPhraseFinder::kLongest)) {
        const double begin = std::floor(soundBegin * 1000) / 1000, end = std::ceil(soundEnd * 1000) / 1000;
        return Notification{begin, std::min(end, std::floor(duration_ * 1000) / 1000), 0, Reason::Loudest, 1};
    }
    // The phrase is looked for in the part a ringtone would take.
    const std::vector<Suggestion> parts = Suggestions(kNotificationPartSeconds);
    if (parts.empty())
        return std::nullopt;
    const Suggestion& part = parts.front();
    // A long song keeps only its outline: the phrase is looked for on the detail of a span
    // around the part, decoded again, and heard within that span.
    Detail detail{&song_, 0};
    std::optional<SongFeatures> decoded;
    if (!song_.HasDetail()) {
        decoded = DecodedDetail(part.begin - kDetailMarginSeconds, part.end + kDetailMarginSeconds, &detail.origin);
        if (!decoded)
            return std::nullopt;
        detail.song = &*decoded;
    }
    const double origin = detail.origin;
    std::optional<ShortPhrase> phrase =
        ShortPhraseFinder(*detail.song, rate_, std::max(0.0, soundBegin - origin), soundEnd - origin)
            .Find(part.begin - origin, part.end - origin, lengthSeconds);
    if (!phrase)
        return std::nullopt;
    phrase->begin += origin;
    phrase->end += origin;
    // A phrase of a repeated part is heard at least as often as its part.
    const int heard = part.reason == Reason::Loudest ? phrase->heard : std::max(phrase->heard, part.heard);
    return Notification{phrase->begin, phrase->end, phrase->fadeOut, part.reason, heard};
}
