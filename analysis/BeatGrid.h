#pragma once
// The beat and the bar lines of a stretch of a song, where it keeps a steady tempo.
//
// Method, on the onset envelope (analysis/OnsetEnvelope.h) of the stretch: the tempo from the
// autocorrelation of the onset strength (lags of 60 to 200 BPM, weighted towards 120 BPM
// so that neither half nor double the tempo wins on a tie), then the exact beat period
// and phase as the grid of evenly spaced beats that collects the most onset strength.
// The beat counts as steady only where the grid's beats stand clearly out of the onsets
// between them in each third of the stretch; music in free time has no such grid. Bars
// are four beats; the downbeat is the beat of the four whose onsets (the low band's
// counted twice: kick drum and bass) are strongest over the stretch.
#include <optional>

class OnsetEnvelope;

class BeatGrid {
public:
    // The grid of the steady beat over [from, to) seconds; nothing where the beat is not
    // steady there or the stretch is too short to tell.
    static std::optional<BeatGrid> Fit(const OnsetEnvelope& onsets, double from, double to);

    double BeatSeconds() const { return beat_; }
    double BarSeconds() const { return 4 * beat_; }
    double Bpm() const { return 60.0 / beat_; }
    // How clearly the beats stand out of the onsets between them (the weakest third of the
    // stretch): 1 for onsets that ignore the grid.
    double Steadiness() const { return steadiness_; }
    // The bar line nearest the time (the third beat counts as one where it is accented as
    // much as the first: see HalfBars).
    double DownbeatNear(double seconds) const;
    // Whether the third beat of the bar is accented about as much as its first and the
    // others clearly less: the grid may run at half the music's tempo, each of its bars
    // two of the music's.
    bool HalfBars() const { return halfBars_; }

private:
    BeatGrid(double beat, double downbeat, double steadiness, bool halfBars)
        : beat_(beat), downbeat_(downbeat), steadiness_(steadiness), halfBars_(halfBars)
    {
    }

    double beat_;
    double downbeat_;
    double steadiness_;
    bool halfBars_;
};
