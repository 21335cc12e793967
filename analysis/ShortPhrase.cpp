#include "analysis/ShortPhrase.h"

#include "analysis/BeatGrid.h"
#include "analysis/CrossingCut.h"
#include "analysis/SongFeatures.h"

#include <algorithm>
#include <cmath>

namespace {

// The length compared, with a steady beat: a bar, doubled or halved into this range;
// in free time a fixed one.
constexpr double kShortestCompared = 1.5, kLongestCompared = 4, kFreeTimeCompared = 2.5;
// An onset is clear where the envelope reaches this many times its median, and the
// highest within this many values (about 35 ms) either side.
constexpr float kClearOverMedian = 4.0f;
constexpr long kPeakReach = 3;
// The most onsets tried as the phrase's start.
constexpr std::size_t kMostStarts = 24;
// A frame's chroma this close to the song's mean has no pitch of its own.
constexpr double kMinChromaDeviation = 0.02;
// The mean match of two stretches' pitch content for one to be the other heard again.
constexpr double kSameMatch = 0.8;
// Frames compared in steps of two: a stretch's chroma changes little from one to the next.
constexpr std::size_t kFrameStep = 2;
// The attack's steepest rise is looked for this close to the onset, and counts where it
// rises this much (dB over two fine steps); its start lies at most this far before the
// rise. An onset without such a rise sets in at the time the envelope reports: its
// frame's centre, which the new sound reaches as it first lifts the spectrum.
constexpr double kAttackReach = 0.03, kAttackStartReach = 0.02, kClearRiseDb = 3, kOnsetLead = 0.0;
// The begin lies on the whole millisecond from this far ahead of the attack's start to
// just after it where both ends lie nearest zero.
constexpr std::int64_t kLeadMostMs = 6, kLeadLeastMs = -1;
// The end's loudness is judged over this last stretch; an end this far (seconds) from
// the compared length costs this much (dB a second) against a quieter one.
constexpr double kEndWindow = 0.07, kEndDistanceDbPerSecond = 2;
// Of phrases heard as often: these weigh a strong attack, loudness against the part's,
// a start on a bar line, and lateness in the part.
constexpr double kHeardWeight = 10, kAttackWeight = 3, kBarLineBonus = 4, kLatePenalty = 2;
constexpr double kOnBarLine = 0.05;

double ToDb(double power)
{
    return 10.0 * std::log10(power + 1e-12);
}

}  // namespace

ShortPhraseFinder::ShortPhraseFinder(const SongFeatures& song, int rate, double soundBegin, double soundEnd)
    : song_(song), rate_(rate), soundBegin_(soundBegin), soundEnd_(soundEnd)
{
    const std::vector<float>& strength = song_.Onsets().Strength();
    if (!strength.empty()) {
        std::vector<float> sorted = strength;
        std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
        clearStrength_ = kClearOverMedian * sorted[sorted.size() / 2];
    }
    // Per frame: the chroma as shares of its pitch content, then centred on the song's mean.
    const std::vector<float>& chroma = song_.Frames().Chroma();
    const std::size_t frames = chroma.size() / 12;
    shareScale_.assign(frames, 0.0f);
    centredScale_.assign(frames, 0.0f);
    std::size_t counted = 0;
    for (std::size_t f = 0; f < frames; ++f) {
        double sum = 0;
        for (int i = 0; i < 12; ++i)
            sum += chroma[f * 12 + std::size_t(i)];
        if (sum <= 0)
            continue;
        shareScale_[f] = float(1.0 / sum);
        for (int i = 0; i < 12; ++i)
            meanChroma_[i] += chroma[f * 12 + std::size_t(i)] / sum;
        ++counted;
    }
    for (double& m : meanChroma_)
        m /= double(std::max<std::size_t>(counted, 1));
    for (std::size_t f = 0; f < frames; ++f) {
        if (shareScale_[f] == 0)
            continue;
        double length = 0;
        for (int i = 0; i < 12; ++i) {
            const double v = chroma[f * 12 + std::size_t(i)] * shareScale_[f] - meanChroma_[i];
            length += v * v;
        }
        length = std::sqrt(length);
        if (length > kMinChromaDeviation)
            centredScale_[f] = float(1.0 / length);
        else
            shareScale_[f] = 0;
    }
}

double ShortPhraseFinder::ChromaMatch(std::size_t a, std::size_t b) const
{
    if (shareScale_[a] == 0 || shareScale_[b] == 0)
        return 0;
    const float* ca = &song_.Frames().Chroma()[a * 12];
    const float* cb = &song_.Frames().Chroma()[b * 12];
    double sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (ca[i] * shareScale_[a] - meanChroma_[i]) * (cb[i] * shareScale_[b] - meanChroma_[i]);
    return sum * centredScale_[a] * centredScale_[b];
}

double ShortPhraseFinder::Level(double from, double to) const
{
    const std::vector<float>& fine = song_.Frames().FineEnergy();
    const double step = double(HookFrames::kFineHop) / rate_;
    const std::size_t first = std::size_t(std::max(0.0, from) / step);
    const std::size_t end = std::min(fine.size(), std::size_t(std::max(0.0, to) / step));
    if (end <= first)
        return ToDb(0);
    double sum = 0;
    for (std::size_t i = first; i < end; ++i)
        sum += fine[i];
    return ToDb(sum / double(end - first));
}

std::vector<ShortPhraseFinder::Start> ShortPhraseFinder::ClearOnsets(double from, double to) const
{
    const OnsetEnvelope& onsets = song_.Onsets();
    const std::vector<float>& strength = onsets.Strength();
    const long first = std::max(0L, long(std::ceil(onsets.IndexOf(from))));
    const long end = std::min(long(strength.size()), long(std::floor(onsets.IndexOf(to))) + 1);
    std::vector<Start> starts;
    for (long i = first; i < end; ++i) {
        const float s = strength[std::size_t(i)];
        if (clearStrength_ <= 0 || s < clearStrength_)
            continue;
        bool peak = true;
        const long last = std::min(long(strength.size()) - 1, i + kPeakReach);
        for (long j = std::max(0L, i - kPeakReach); j <= last && peak; ++j)
            peak = j == i || strength[std::size_t(j)] < s || (strength[std::size_t(j)] == s && j > i);
        if (peak)
            starts.push_back({onsets.TimeOf(double(i)), s});
    }
    std::stable_sort(starts.begin(), starts.end(),
                     [](const Start& a, const Start& b) { return a.strength > b.strength; });
    if (starts.size() > kMostStarts)
        starts.resize(kMostStarts);
    return starts;
}

int ShortPhraseFinder::TimesHeard(double at, double length) const
{
    const std::size_t frames = shareScale_.size();
    const double frameSeconds = double(HookFrames::kHop) / rate_;
    const std::size_t first =
        std::size_t(std::max(0L, std::lround((at - 0.5 * HookFrames::kFrame / rate_) / frameSeconds)));
    const std::size_t count = std::max<std::size_t>(4, std::size_t(std::lround(length / frameSeconds)));
    if (first + count > frames)
        return 1;
    const std::size_t compared = (count + kFrameStep - 1) / kFrameStep;
    int heard = 1;
    std::size_t lastPlace = 0;
    bool placed = false;
    for (std::size_t g = 0; g + count <= frames; g += kFrameStep) {
        // The phrase itself and what overlaps it are not another place.
        if (g + count > first && g < first + count)
            continue;
        if (placed && g < lastPlace + count)
            continue;
        double sum = 0;
        std::size_t done = 0;
        for (std::size_t k = 0; k < count; k += kFrameStep) {
            sum += ChromaMatch(first + k, g + k);
            ++done;
            // Give up as soon as even perfect matches from here on could not reach it.
            if ((sum + double(compared - done)) < kSameMatch * double(compared))
                break;
        }
        if (done == compared && sum >= kSameMatch * double(compared)) {
            ++heard;
            lastPlace = g;
            placed = true;
        }
    }
    return heard;
}

double ShortPhraseFinder::AttackStart(double seconds) const
{
    // Where the loudness itself rises clearly near the onset (a note or a beat over
    // quieter music), the attack is that rise; in dense music, whose loudness hides a new
    // sound's rise, the onset envelope's own time is the attack.
    const std::vector<float>& fine = song_.Frames().FineEnergy();
    const double step = double(HookFrames::kFineHop) / rate_;
    const long first = std::max(2L, long(std::floor((seconds - kAttackReach) / step)));
    const long end = std::min(long(fine.size()), long(std::ceil((seconds + kAttackReach) / step)));
    long rise = -1;
    double steepest = kClearRiseDb;
    for (long i = first; i < end; ++i) {
        const double by = ToDb(fine[std::size_t(i)]) - ToDb(fine[std::size_t(i - 2)]);
        if (by > steepest) {
            steepest = by;
            rise = i;
        }
    }
    if (rise < 0)
        return std::max(0.0, seconds - kOnsetLead);
    // Back from the rise to the low point just ahead of it: where the new sound begins.
    long start = rise - 2;
    const long earliest = std::max(0L, start - long(std::lround(kAttackStartReach / step)));
    while (start > earliest && fine[std::size_t(start - 1)] < fine[std::size_t(start)])
        --start;
    return (double(start) + 0.5) * step;
}

std::optional<ShortPhrase> ShortPhraseFinder::Find(double from, double to, std::optional<double> length) const
{
    from = std::max(from, soundBegin_);
    to = std::min(to, soundEnd_);
    if (to - from < kShortest)
        return std::nullopt;
    const std::optional<BeatGrid> grid = BeatGrid::Fit(song_.Onsets(), from, to);
    double compared = kFreeTimeCompared;
    if (grid) {
        compared = grid->BarSeconds();
        while (compared < kShortestCompared)
            compared *= 2;
        while (compared > kLongestCompared)
            compared /= 2;
    }
    compared = std::min(compared, to - from);

    // The phrase heard most often, of those that start on a clear onset of the part.
    std::vector<Start> starts = ClearOnsets(from, to - kShortest);
    if (starts.empty())
        starts.push_back({from, clearStrength_});
    const double partDb = Level(from, to);
    double bestScore = -1e300;
    Start best = starts.front();
    int bestHeard = 1;
    for (const Start& start : starts) {
        const int heard = TimesHeard(start.attack, compared);
        double score = kHeardWeight * heard;
        score += kAttackWeight * std::min(3.0, double(start.strength) / std::max(clearStrength_, 1e-12f)) / 3;
        score += std::clamp(Level(start.attack, start.attack + compared) - partDb, -6.0, 3.0);
        if (grid && std::fabs(start.attack - grid->DownbeatNear(start.attack)) < kOnBarLine)
            score += kBarLineBonus;
        score -= kLatePenalty * (start.attack - from) / (to - from);
        if (score > bestScore) {
            bestScore = score;
            best = start;
            bestHeard = heard;
        }
    }

    const double begin = std::max(soundBegin_, AttackStart(best.attack));
    // The end where the sound is quietest, near the compared length.
    const double step = double(HookFrames::kFineHop) / rate_;
    const double latest = std::min(begin + kLongest, soundEnd_);
    double end = std::min(begin + kShortest, latest);
    double endCost = 1e300;
    for (double at = begin + std::max(kShortest, 0.6 * compared); !length && at <= latest + 1e-9; at += step) {
        const double cost = Level(at - kEndWindow, at) + kEndDistanceDbPerSecond * std::fabs(at - (begin + compared));
        if (cost < endCost) {
            endCost = cost;
            end = at;
        }
    }
    if (length)
        end = begin + std::clamp(*length, kShortest, kLongest);
    const double phraseDb = Level(begin, std::max(begin + step, std::min(begin + compared, end - kEndWindow)));
    const bool decayed = Level(end - kEndWindow, end) <= phraseDb - kDecayedDb;

    const std::int64_t lengthMs =
        std::clamp<std::int64_t>(std::llround((end - begin) * 1000), std::llround(kShortest * 1000),
                                 std::llround(kLongest * 1000));
    const std::int64_t startMs = std::llround(begin * 1000);
    const std::int64_t beginMs = std::max<std::int64_t>(
        0, QuietCutBeginAtLevels(song_.MillisecondLevels(), std::max<std::int64_t>(0, startMs - kLeadMostMs),
                                 std::max<std::int64_t>(0, startMs - kLeadLeastMs), lengthMs));
    return ShortPhrase{double(beginMs) / 1000, double(beginMs + lengthMs) / 1000, decayed ? 0.0 : kFadeOutSeconds,
                       bestHeard};
}
