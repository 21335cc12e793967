#pragma once
// Finds the hook of a song (the part a ringtone should be cut from) in its mono samples.
//
// Method: repetition-based structure analysis on a self-similarity matrix, in the line of
// Foote's similarity matrices, Bartsch & Wakefield's chroma-based chorus finding and
// Goto's RefraiD (the chorus is the section that repeats most), simplified to what a
// ringtone needs: one good start and a ranked list of alternatives.
//  1. Per short frame (2048 samples at 11025 Hz, hop 512): a chroma vector (12 pitch
//     classes from the magnitude spectrum, 60 Hz - 2 kHz), the loudness, eight log-spaced
//     band energies (timbre and "fullness"), and the spectral flux (onset strength).
//  2. Frames are pooled into blocks of about half a second (longer for very long files, so
//     that the matrix never exceeds kMaxBlocks squared): a 10-minute song stays fast.
//  3. Similarity of two blocks: cosine of their chroma with the song's mean chroma taken
//     out (so that a shared key does not make everything alike), mixed with the cosine
//     of their centred band energies. The diagonals of the matrix are smoothed over a few
//     seconds; a stretch of a diagonal that stays similar for long enough is a repetition
//     (a "stripe"): a part of the song heard again at that lag. A part counts as heard
//     again only where one of its stripes lasts at least 12 s: chords or drums that match
//     by chance do so for a few seconds only.
//  4. Each block counts at how many other places of the song it is heard again. The
//     sections heard most often are the chorus; their occurrences are ranked by how
//     loud and full they are and by how typical they are of the others (the mean
//     similarity of their matches), and an occurrence in the first tenth of the song is
//     taken only after the others.
//  5. A start is snapped to the strongest onset from half a second before it to a second
//     after it (a note, chord or drum attack; reaching further back would find a beat of
//     the part before), placed to the sample by a fine energy envelope, so that the ringtone never
//     starts mid-note. Silence at the start or end is never part of a suggestion.
//  6. Where the music around a start keeps a steady beat (analysis/BeatGrid.h), the start
//     moves to the nearest bar line and the length becomes the whole number of bars
//     nearest the asked length (never over 40 s, an iPhone ringtone's most), so that a
//     phone looping the ringtone keeps the beat at the join. In free time, and for a
//     length under one bar, the onset snap and the asked length stay.
//  7. Both ends must lie where the music plays at full strength: the loudness of the
//     first and of the last second within 12 dB of the song's median (never in a break or
//     near silence), and after the song's fade-in and before its fade-out (the stretches
//     at its start and end that stay more than 3 dB below the median). A start that fails
//     moves by whole bars (in free time by two seconds) to the nearest one that passes.
//     Of the occurrences of a part, one clearly quieter than the loudest (an outro's
//     quiet return) comes after all others.
//  8. The begin, on a whole millisecond just ahead of the attack, is the one of a few
//     where both ends' samples lie nearest zero (analysis/CrossingCut.h): the cut does not
//     click, and its length stays exact.
//  A song without any repetition gets its loudest sustained segments instead.
//
// A song longer than SongFeatures::kDetailSeconds comes as its outline only: its structure
// is searched on the outline's blocks (pooled further, so that the matrix stays within
// kMaxBlocks squared), and the few places its suggestions start at are placed (5.-8.) on
// the detail of a span around each, decoded again from the file (DetailSource).
//
// A notification is a short phrase of the best ringtone's part (analysis/ShortPhrase.h):
// the one heard most often, from an attack to where the sound decays.
//
// The costly part (features and structure) runs once in the constructor; Suggestions()
// for a ringtone length is cheap and may be asked again for another length.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/SongFeatures.h"

class HookFinder {
public:
    // The analysis rate the samples are expected at (any rate works; this one is enough).
    static constexpr int kSampleRate = 11025;
    static constexpr std::size_t kMaxBlocks = 1500;

    enum class Reason {
        Chorus,        // the part heard most often
        RepeatedPart,  // a part heard again, less often than the chorus
        Loudest,       // no repetition to go by: the loudest sustained part
    };
    enum class Timing {
        Bars,       // on the bar lines of a steady beat, a whole number of bars long
        FreeTime,   // no steady beat: on an onset, the asked length
        WholeSong,  // the song is no longer than the asked length: all of its sound
    };
    struct Suggestion {
        double begin = 0;   // seconds, on a whole millisecond
        double end = 0;     // seconds, on a whole millisecond
        Reason reason = Reason::Loudest;
        int heard = 1;      // how many times the part is heard in the song
        Timing timing = Timing::FreeTime;
        int bars = 0;       // with Timing::Bars: how many bars long, at that tempo
        double bpm = 0;
    };
    // The longest ringtone suggested: an iPhone plays no longer one.
    static constexpr double kLongestRingtone = 40;
    // The song's mono samples at the rate asked for, from one time up to another, decoded
    // again from its file; none where they cannot be.
    using DetailSource = std::function<std::vector<float>(double fromSeconds, double toSeconds, int rate)>;

    // Analyses the song; samples are mono at the given rate. A cancel check, if given, is
    // asked now and then and ends the analysis early (nothing useful is found then).
    HookFinder(const std::vector<float>& samples, int sampleRate, const std::atomic<bool>* cancel = nullptr);
    // Analyses the song whose features are complete (SongFeatures::Finish was called). A
    // song that came as its outline only needs the source of its spans to be placed.
    explicit HookFinder(SongFeatures&& features, const std::atomic<bool>* cancel = nullptr,
                        DetailSource details = {});
    // It refers into its own song's features.
    HookFinder(const HookFinder&) = delete;
    HookFinder& operator=(const HookFinder&) = delete;

    // The suggestions for a ringtone of about the given length, best first; none for a song
    // that is silent throughout. A song no longer than the length gets one: all of its sound.
    std::vector<Suggestion> Suggestions(double lengthSeconds) const;

    // A notification tone: the song's most recognisable short phrase, 1 to 5 s.
    struct Notification {
        double begin = 0;     // seconds, on a whole millisecond, at an attack's start
        double end = 0;       // seconds, on a whole millisecond
        double fadeOut = 0;   // seconds the end fades over; 0 where the sound decays there
        Reason reason = Reason::Loudest;   // the part the phrase is taken from
        int heard = 1;        // how many times the phrase (or its part) is heard in the song
    };
    // The notification for the song, of the phrase's own length or of the given one (1 to
    // 5 s); nothing for a song that is silent throughout. A song whose sound lasts no
    // longer than the notification gets all of its sound.
    std::optional<Notification> SuggestNotification(std::optional<double> lengthSeconds = std::nullopt) const;

    double Duration() const { return duration_; }
    // The bytes of what the finder holds of the song: its features and its structure.
    std::size_t RetainedBytes() const;

    // The attack of a clear onset (a note or a beat standing out of the song's usual
    // change) within `within` seconds of the time, if there is one: where a marker
    // dragged near it settles.
    std::optional<double> AttackNear(double seconds, double within) const;

private:
    // The detail of a stretch of the song: the song's own features, or those of a span
    // decoded again, which begins `origin` seconds (a whole millisecond) into the song.
    struct Detail {
        const SongFeatures* song = nullptr;
        double origin = 0;
    };
    struct Candidate {
        std::size_t block = 0;   // start block
        std::size_t endBlock = 0;
        int level = 0;           // how many other places the part is heard at
        int heard = 1;
        double typicality = 0;
    };

    // A start and length that pass the checks of a suggestion (see 6.-8. above).
    struct Placement {
        double begin = 0;
        double end = 0;
        Timing timing = Timing::FreeTime;
        int bars = 0;
        double bpm = 0;
        int moves = 0;   // how many bars (or steps in free time) the start moved to pass
    };
    // Places a ringtone of about lengthSeconds that should start near roughStart, within
    // the song's sound [soundBegin, soundEnd). With checked, only a placement whose ends lie
    // at full strength; without, the first that fits.
    std::optional<Placement> Place(const Detail& detail, double roughStart, double lengthSeconds, double soundBegin,
                                   double soundEnd, bool checked) const;
    // The begin on a whole millisecond just ahead of an attack at the given time, where
    // both ends of a cut of lengthMs lie nearest zero.
    std::int64_t QuietBeginMs(const Detail& detail, double attack, std::int64_t lengthMs) const;
    // The attack of a bar line at about the given time: the steepest clear rise of the
    // fine envelope close to it, or the time itself where nothing clearly sets in.
    double AttackAtBarLine(const Detail& detail, double seconds) const;
    // The loudness (dB) of [from, to) seconds, from the fine envelope.
    double Level(const Detail& detail, double from, double to) const;
    // The loudness (dB) of [from, to) seconds, from the outline's blocks (a long song).
    double OutlineLevel(double from, double to) const;
    // Whether the music plays at full strength over the first and the last second.
    bool BeginsAtFullStrength(const Detail& detail, double begin) const;
    bool EndsAtFullStrength(const Detail& detail, double end) const;
    // Where the song's fade-in ends and its fade-out begins.
    void FindFades();
    // Where the sound begins and ends, to the fine envelope's step.
    std::pair<double, double> SoundSpan() const;

    void PoolBlocks();
    void FindRepetitions();
    void FindCandidates();
    double Similarity(std::size_t a, std::size_t b) const;
    // The start time of a part that begins near the given block: the strongest onset
    // shortly before or after it.
    double SnapToOnset(const Detail& detail, double seconds) const;
    // The frame of the strongest onset among frames whose windows centre on
    // [from, to) seconds; -1 when there is none.
    long StrongestOnsetFrame(const Detail& detail, double from, double to) const;
    // The attack within a frame: the steepest rise of the fine envelope, a little ahead of it.
    double AttackInFrame(const Detail& detail, long frame) const;
    // The detail of the song from one time to another: the song's own when it holds it,
    // else features of the span decoded again (none where it cannot be).
    std::optional<SongFeatures> DecodedDetail(double from, double to, double* origin) const;
    double BlockSeconds() const { return double(blockFrames_) * kHop / rate_; }
    // The mean loudness (dB) and fullness of blocks [first, end).
    double MeanLoudness(std::size_t first, std::size_t end) const;
    double MeanFullness(std::size_t first, std::size_t end) const;

    static constexpr int kFrame = HookFrames::kFrame;
    static constexpr int kHop = HookFrames::kHop;
    static constexpr int kBands = HookFrames::kBands;
    static constexpr int kFineHop = HookFrames::kFineHop;

    // The song's features: the magnitude of its sample at each whole millisecond (to place
    // the cut's ends at zero crossings), its frames and its onsets every 128 samples (for
    // the beat grid around a start).
    SongFeatures song_;
    const std::vector<float>& msLevels_;
    const OnsetEnvelope& onsets_;
    // Per frame (see HookFrames.h).
    const std::vector<float>& chroma_;
    const std::vector<float>& power_;
    const std::vector<float>& bands_;
    const std::vector<float>& flux_;
    // A fine loudness envelope (kFineHop samples per value), to place onsets exactly.
    const std::vector<float>& fineEnergy_;
    int rate_;
    DetailSource details_;
    double duration_ = 0;
    // The median loudness (dB) of the sounding blocks.
    double medianDb_ = 0;
    double fadeInEnd_ = 0, fadeOutStart_ = 0;
    float clearOnsetFlux_ = 0;       // a flux this strong stands out of the song's usual change
    // Per block.
    std::size_t blockFrames_ = 1;
    std::size_t blocks_ = 0;
    std::vector<float> blockChroma_;   // 12 per block, centred and normalised
    std::vector<float> blockTimbre_;   // kBands per block, centred and normalised
    std::vector<float> blockDb_;       // loudness in dB
    std::vector<float> blockFullness_;
    std::vector<char> blockSounds_;
    std::size_t soundFirst_ = 0, soundEnd_ = 0;   // blocks with sound: [first, end)
    // Per block: how many other places of the song it is heard at, and how alike the
    // matches are on average.
    std::vector<int> heardAt_;
    std::vector<float> matchStrength_;
    // Per block: the longest repetition (in blocks) it is part of.
    std::vector<std::size_t> longestRepeat_;
    std::vector<Candidate> candidates_;
};
