// What the ringtone suggestion picks on real recordings: decodes each file as the window
// does (analysis/SongDecoder, mono at the hook finder's rate), finds its hook and prints
// every suggestion for the asked length with its reason, bars and tempo, and the loudness
// of its first and last second against the song's median (full strength: within 12 dB).
//
//   hook_probe [-length SECONDS] FILE...
#include "analysis/HookFinder.h"
#include "analysis/SongDecoder.h"
#include "analysis/SongSpans.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Mean power of the samples between from and to seconds, in dB. Negative times count as 0 and the
// end stops at the last sample. A span with no samples gives a sum of 0, so the 1e-12 floor makes
// it -120 dB rather than minus infinity.
double LevelDb(const std::vector<float>& samples, int rate, double from, double to)
{
    const auto first = std::size_t(std::max(0.0, from) * rate);
    const auto end = std::min(samples.size(), std::size_t(std::max(0.0, to) * rate));
    double sum = 0;
    for (std::size_t i = first; i < end; ++i)
        sum += double(samples[i]) * samples[i];
    return 10 * std::log10(sum / double(std::max<std::size_t>(1, end - first)) + 1e-12);
}

std::string Clock(double seconds)
{
    // Rounds to whole milliseconds before splitting, so 83.4567 s becomes 83457 ms, printed as
    // "01:23.457". Minutes keep counting past 59.
    const long ms = std::lround(seconds * 1000);
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld.%03ld", ms / 60000, ms / 1000 % 60, ms % 1000);
    return text;
}

const char* ReasonText(HookFinder::Reason reason)
{
    switch (reason) {
    case HookFinder::Reason::Chorus:
        return "chorus";
    case HookFinder::Reason::RepeatedPart:
        return "repeated part";
    // Loudest falls through to the return below, as does any value not listed.
    case HookFinder::Reason::Loudest:
        break;
    }
    return "loudest part";
}

}  // namespace

int main(int argc, char** argv)
{
    double length = 30;
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        // Each -length sets the length for the files after it. A final -length with no value is
        // taken as a file name, fails to decode, and sets status 1.
        if (std::strcmp(argv[i], "-length") == 0 && i + 1 < argc) {
            length = std::atof(argv[++i]);
            continue;
        }
        std::vector<float> samples;
        const int rate = HookFinder::kSampleRate;
        // Any outcome but Complete marks the file as failed. The remaining files are still
        // analysed.
        if (SongDecoder(argv[i], rate).Run(samples) != SongDecoder::Outcome::Complete) {
            std::printf("%s: cannot be decoded\n", argv[i]);
            status = 1;
            continue;
        }
        // The timing covers only the features, the hook search and the suggestions, not the
        // decoding.
        const auto start = std::chrono::steady_clock::now();
        SongFeatures features(rate);
        features.Add(samples.data(), samples.size());
        features.Finish();
        // The features are moved into the finder and are not used after this.
        const HookFinder finder(std::move(features), nullptr, SpansOfFile(argv[i]));
        const auto suggestions = finder.Suggestions(length);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::vector<double> levels;
        // Only whole half-second windows are measured, so a 3.2 s song gives 6 levels. With an
        // even count the median is the upper middle value.
        for (double at = 0; at + 0.5 <= finder.Duration(); at += 0.5)
            levels.push_back(LevelDb(samples, rate, at, at + 0.5));
        std::sort(levels.begin(), levels.end());
        const double median = levels.empty() ? 0 : levels[levels.size() / 2];
        std::printf("%s: %s long, median %.1f dB, analysed in %.2f s\n", argv[i], Clock(finder.Duration()).c_str(),
                    median, seconds);
        for (std::size_t k = 0; k < suggestions.size(); ++k) {
            const auto& s = suggestions[k];
            // A suggestion is at full strength only when both its first and last second are no
            // more than 12 dB below the median.
            const double head = LevelDb(samples, rate, s.begin, s.begin + 1);
            const double tail = LevelDb(samples, rate, s.end - 1, s.end);
            std::string timing = "in free time";
            if (s.timing == HookFinder::Timing::Bars) {
                char text[64];
                std::snprintf(text, sizeof text, "%d bars at %.1f BPM", s.bars, s.bpm);
                timing = text;
            } else if (s.timing == HookFinder::Timing::WholeSong) {
                timing = "the whole song";
            }
            std::printf("  %zu. %s - %s (%.3f s) %s, heard %d, %s; first second %+.1f dB, last %+.1f dB from median%s\n",
                        k + 1, Clock(s.begin).c_str(), Clock(s.end).c_str(), s.end - s.begin, ReasonText(s.reason),
                        s.heard, timing.c_str(), head - median, tail - median,
                        head >= median - 12 && tail >= median - 12 ? "" : "  NOT AT FULL STRENGTH");
        }
    }
    return status;
}
