// The peak limiter of "Make it loud" on its own: reads a float WAV file of a cut (at the
// ringtone's rate and channels, as av hands the limiter its samples), limits it with a
// gain and a ceiling as av's first round would, and prints its time and how much it
// lowered the samples: the median processor seconds of RUNS runs. bench/encoder/
// loud_ringtones.sh runs it beside av.
//
//   limiter_bench CUT.wav GAIN_DB CEILING_DB [RUNS]
//   -> seconds=0.041 lowered=0.23 median_db=0.00 p90_db=0.71 max_db=3.31
#include "encoder/shaping/PeakLimiter.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: limiter_bench CUT.wav GAIN_DB CEILING_DB [RUNS]\n");
        return 2;
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(argv[1], SFM_READ, &info);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<float> samples(std::size_t(info.frames) * std::size_t(info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    const double gain = std::pow(10.0, std::atof(argv[2]) / 20);
    const double ceilingDb = std::atof(argv[3]);
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 5;

    std::vector<double> seconds;
    av::GainReduction reduction;
    std::int64_t out = 0;
    for (int run = 0; run < runs; ++run) {
        // Processor time, as the shared machines these run on are seldom idle; the first
        // run includes loading the filter library.
        const std::clock_t start = std::clock();
        av::PeakLimiter limiter(info.samplerate, info.channels, gain, ceilingDb);
        out = 0;
        const auto count = [&](const float*, int frames) { out += frames; };
        constexpr int kBlock = 4096;   // about what the decoders hand on at a time
        for (sf_count_t at = 0; at < info.frames; at += kBlock)
            limiter.Push(samples.data() + at * info.channels, int(std::min<sf_count_t>(kBlock, info.frames - at)), count);
        limiter.Flush(count);
        seconds.push_back(double(std::clock() - start) / CLOCKS_PER_SEC);
        reduction = limiter.reduction();
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("seconds=%.4f lowered=%.3f median_db=%.2f p90_db=%.2f max_db=%.2f frames_in=%lld frames_out=%lld\n",
                seconds[seconds.size() / 2], reduction.LoweredShare(), reduction.QuantileDb(0.5),
                reduction.QuantileDb(0.9), reduction.MostDb(), (long long)info.frames, (long long)out);
    return out == info.frames ? 0 : 1;
}
