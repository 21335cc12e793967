#include "analysis/BeatGrid.h"

#include "analysis/OnsetEnvelope.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// Beat periods looked at: 200 down to 60 BPM.
constexpr double kShortestBeat = 0.3, kLongestBeat = 1.0;
// The tempo most music lies near, and how widely (octaves) the weighting spreads.
constexpr double kUsualBeat = 0.5, kUsualSpreadOctaves = 1.0;
// The onsets' own slow rise and fall is taken out over this long.
constexpr double kTrendSeconds = 1.0;
// A grid whose midpoints collect this share of its beats' onsets is doubled, where the
// doubled tempo stays this slow or slower (a slow grid with that much between its beats
// counts every other beat of the music).
constexpr double kHalfBeatShare = 0.3, kFastestDoubled = 160;
// Chords change mostly on the bar line: their change counts this much beside the onsets.
constexpr double kChordChangeWeight = 2;
// A grid accented about as much on its third beat as on its first, and clearly less
// between, may count every other beat of the music (a soft song without drums, whose
// notes fall mostly with the chords, found at half its tempo): its "bar" is then two bars
// of the music, and which of them the strongest accent picked is chance. Where the beat
// twice as fast lies nearer the usual tempo, its third beat is a bar line as well.
constexpr double kThirdBeatShare = 0.75, kBetweenShare = 0.7;
// A stretch shorter than this tells too few beats.
constexpr double kShortestStretch = 8;
// On-beat onsets this many times as strong as the average over all phases: a steady beat
// (music with a beat reaches 5 and more, notes at uneven times stay near 2).
constexpr double kSteadyContrast = 3.5;

// The sum of the values at phase, phase + period, ... within [first, end), each linearly
// between its neighbours. The inner loop of the tempo search, so kept free of calls.
double GridSum(const std::vector<float>& v, double period, double phase, double first, double end)
{
    const double last = double(v.size()) - 1;
    double sum = 0;
    for (double i = phase; i < end; i += period) {
        if (i < first || i < 0 || i > last)
            continue;
        const std::size_t k = std::size_t(i);
        const double frac = i - double(k);
        sum += k + 1 < v.size() ? v[k] * (1 - frac) + v[k + 1] * frac : v[k];
    }
    return sum;
}

// The phases a grid is tried at: quarters of a value.
constexpr int kPhasesPerValue = 4;

// The values at every quarter, linearly between the values around it: the same line as
// GridSum's, so that between two of its points the line is again the straight one.
std::vector<double> Quarters(const std::vector<float>& v)
{
    std::vector<double> quarters(v.empty() ? 0 : (v.size() - 1) * kPhasesPerValue + 1, 0.0);
    for (std::size_t i = 0; i < quarters.size(); ++i) {
        const std::size_t k = i / kPhasesPerValue;
        const double frac = double(i % kPhasesPerValue) / kPhasesPerValue;
        quarters[i] = k + 1 < v.size() ? v[k] * (1 - frac) + v[k + 1] * frac : v[k];
    }
    return quarters;
}

// GridSum over all of v for every phase 0, 1/4, 2/4, ... below the period, into sums,
// from v's quarters. The tempo search asks this of two hundred periods a stretch. Each
// beat of the grid adds its run of phases side by side: the positions beat + j/4 all lie
// the same fraction past a quarter point, so the run is one weighted sum of two runs of
// quarters, in order and without a division or a branch.
void PhaseSums(const std::vector<double>& quarters, double period, std::vector<double>& sums)
{
    std::size_t phases = 0;
    while (double(phases) < period * kPhasesPerValue)
        ++phases;
    sums.assign(phases, 0.0);
    if (quarters.empty())
        return;
    const double last = double(quarters.size() - 1);   // in quarters
    for (double beat = 0; beat * kPhasesPerValue <= last; beat += period) {
        const double at = beat * kPhasesPerValue;
        const std::size_t base = std::size_t(at);
        const double frac = at - double(base);
        // The phases whose position lies within the values.
        const std::size_t count = std::min(phases, std::size_t(last - at) + 1);
        const double* q = quarters.data() + base;
        double* sum = sums.data();
        if (frac == 0) {
            for (std::size_t j = 0; j < count; ++j)
                sum[j] += q[j];
        } else {
            for (std::size_t j = 0; j < count; ++j)
                sum[j] += q[j] * (1 - frac) + q[j + 1] * frac;
        }
    }
}

// The onset strength with its slow trend taken out, slightly smoothed: what stands out.
std::vector<float> Peaks(const std::vector<float>& raw, std::size_t first, std::size_t end, std::size_t trend)
{
    const std::size_t n = end - first;
    std::vector<double> sums(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        sums[i + 1] = sums[i] + raw[first + i];
    std::vector<float> out(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t a = i > trend / 2 ? i - trend / 2 : 0, b = std::min(n, i + trend / 2 + 1);
        const double mean = (sums[b] - sums[a]) / double(b - a);
        out[i] = float(std::max(0.0, raw[first + i] - mean));
    }
    std::vector<float> smooth(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i)
        smooth[i] = 0.5f * out[i] + 0.25f * (i > 0 ? out[i - 1] : out[i]) + 0.25f * (i + 1 < n ? out[i + 1] : out[i]);
    return smooth;
}

// How much the pitch classes of the beat after value i differ from those of the beat
// before it (0: alike, 1: nothing in common), each beat `beat` values long.
double ChordChange(const std::vector<float>& chroma, std::size_t i, std::size_t beat)
{
    const std::size_t values = chroma.size() / 12;
    if (i < beat || i + beat > values || beat == 0)
        return 0;
    double before[12] = {}, after[12] = {};
    for (std::size_t k = 0; k < beat; ++k)
        for (int c = 0; c < 12; ++c) {
            before[c] += chroma[(i - beat + k) * 12 + std::size_t(c)];
            after[c] += chroma[(i + k) * 12 + std::size_t(c)];
        }
    double dot = 0, a = 0, b = 0;
    for (int c = 0; c < 12; ++c) {
        dot += before[c] * after[c];
        a += before[c] * before[c];
        b += after[c] * after[c];
    }
    return a > 0 && b > 0 ? 1 - dot / std::sqrt(a * b) : 0;
}

}  // namespace

std::optional<BeatGrid> BeatGrid::Fit(const OnsetEnvelope& onsets, double from, double to)
{
    const std::vector<float>& strength = onsets.Strength();
    const double hop = onsets.HopSeconds();
    const long firstIndex = std::max(0L, long(std::ceil(onsets.IndexOf(from))));
    const long endIndex = std::min(long(strength.size()), long(std::floor(onsets.IndexOf(to))));
    if (endIndex - firstIndex < long(kShortestStretch / hop))
        return std::nullopt;
    const std::size_t first = std::size_t(firstIndex), end = std::size_t(endIndex), n = end - first;
    const std::size_t trend = std::size_t(kTrendSeconds / hop);
    const std::vector<float> peaks = Peaks(strength, first, end, trend);
    const std::vector<float> low = Peaks(onsets.Low(), first, end, trend);
    const double total = std::accumulate(peaks.begin(), peaks.end(), 0.0);
    if (total <= 1e-6)
        return std::nullopt;

    // The tempo: the lag whose autocorrelation, with that of twice the lag, is highest.
    const std::size_t shortestLag = std::size_t(std::floor(kShortestBeat / hop));
    const std::size_t longestLag = std::size_t(std::ceil(kLongestBeat / hop));
    auto correlation = [&](std::size_t lag) {
        double sum = 0;
        for (std::size_t i = 0; i + lag < n; ++i)
            sum += double(peaks[i]) * peaks[i + lag];
        return lag < n ? sum / double(n - lag) : 0.0;
    };
    std::size_t bestLag = 0;
    double bestScore = 0;
    for (std::size_t lag = shortestLag; lag <= longestLag; ++lag) {
        const double octaves = std::log2(double(lag) * hop / kUsualBeat) / kUsualSpreadOctaves;
        const double score = std::exp(-0.5 * octaves * octaves) * (correlation(lag) + 0.5 * correlation(2 * lag));
        if (score > bestScore) {
            bestScore = score;
            bestLag = lag;
        }
    }
    if (bestLag == 0)
        return std::nullopt;

    // The exact period and phase: the grid that collects the most onset strength. Over a
    // stretch of a hundred beats, a period a hundredth of a value off drifts by one value.
    const double last = double(n - 1);
    double period = double(bestLag), phase = 0, collected = -1;
    const std::vector<double> quarters = Quarters(peaks);
    std::vector<double> sums;
    for (double p = double(bestLag) - 1.0; p <= double(bestLag) + 1.0; p += 0.01) {
        PhaseSums(quarters, p, sums);
        for (std::size_t j = 0; j < sums.size(); ++j)
            if (sums[j] > collected) {
                collected = sums[j];
                period = p;
                phase = double(j) / kPhasesPerValue;
            }
    }
    for (double f = phase - 0.25; f <= phase + 0.25; f += 0.02) {
        const double sum = GridSum(peaks, period, f, 0, last + 1);
        if (f >= 0 && sum > collected) {
            collected = sum;
            phase = f;
        }
    }

    // A slow grid whose midpoints collect much as well counts every other beat (chords on
    // one and three, the melody on every beat): the beat is twice as fast.
    const double midpoints = GridSum(peaks, period, phase + period / 2, 0, last + 1);
    if (midpoints > kHalfBeatShare * collected && 60.0 / (period / 2 * hop) <= kFastestDoubled) {
        period /= 2;
        phase = std::fmod(phase, period);
    }

    // Steady where, in each third of the stretch, the grid's beats collect clearly more
    // than grids of the same period at other phases do on average.
    double steadiness = 1e9;
    for (int third = 0; third < 3; ++third) {
        const double a = last * third / 3, b = last * (third + 1) / 3;
        const double onGrid = GridSum(peaks, period, phase, a, b);
        double anyPhase = 0;
        int phases = 0;
        for (double f = 0; f < period; f += 0.5, ++phases)
            anyPhase += GridSum(peaks, period, f, a, b);
        anyPhase /= std::max(phases, 1);
        steadiness = std::min(steadiness, anyPhase > 0 ? onGrid / anyPhase : 0.0);
    }
    if (steadiness < kSteadyContrast)
        return std::nullopt;

    // The downbeat: of the four beats of a bar, the one with the strongest accents: the
    // onsets (the low band's twice) and the change of chords, each as its share of the four.
    double onsetAccent[4], chordChange[4];
    for (int beat = 0; beat < 4; ++beat) {
        const double at = phase + beat * period;
        onsetAccent[beat] = GridSum(peaks, 4 * period, at, 0, last + 1) + 2 * GridSum(low, 4 * period, at, 0, last + 1);
        chordChange[beat] = 0;
        for (double i = at; i < last + 1; i += 4 * period)
            chordChange[beat] += ChordChange(onsets.Chroma(), first + std::size_t(std::lround(i)), std::size_t(std::lround(period)));
    }
    const double onsetSum = std::max(1e-9, onsetAccent[0] + onsetAccent[1] + onsetAccent[2] + onsetAccent[3]);
    const double changeSum = std::max(1e-9, chordChange[0] + chordChange[1] + chordChange[2] + chordChange[3]);
    int downbeat = 0;
    double accent[4];
    for (int beat = 0; beat < 4; ++beat) {
        accent[beat] = onsetAccent[beat] / onsetSum + kChordChangeWeight * chordChange[beat] / changeSum;
        if (accent[beat] > accent[downbeat])
            downbeat = beat;
    }
    const double onThree = accent[(downbeat + 2) % 4];
    const double between = std::max(accent[(downbeat + 1) % 4], accent[(downbeat + 3) % 4]);
    const bool slow = std::fabs(std::log2(period / 2 * hop / kUsualBeat)) < std::fabs(std::log2(period * hop / kUsualBeat));
    const bool halfBars = slow && onThree >= kThirdBeatShare * accent[downbeat] && between < kBetweenShare * onThree;
    return BeatGrid(period * hop, onsets.TimeOf(double(first) + phase + downbeat * period), steadiness, halfBars);
}

double BeatGrid::DownbeatNear(double seconds) const
{
    const double step = halfBars_ ? BarSeconds() / 2 : BarSeconds();
    return downbeat_ + std::round((seconds - downbeat_) / step) * step;
}
