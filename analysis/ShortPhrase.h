#pragma once
// Finds a song's most recognisable short phrase (1 to 5 s), for a notification tone, in
// the features the hook finder already holds (analysis/SongFeatures.h): no samples.
//
// Method, within a part of the song (the hook finder's best ringtone, on the chorus):
//  1. The phrase's length to compare: one bar where the part keeps a steady beat (doubled
//     or halved into 1.5 - 4 s), else 2.5 s.
//  2. Each clear onset of the part (a local peak of the onset envelope well above its
//     median) may start the phrase. Its pitch content over that length (frame chroma,
//     with the song's mean taken out) is compared with every other place of the song;
//     each place that matches closely is one more time the phrase is heard.
//  3. The phrase heard most often wins; among as often heard, a strong attack, a loud
//     phrase and one on a bar line or early in the part (the start of the hook's motif).
//  4. It begins at its attack's start: where the loudness rises clearly near the onset,
//     the fine envelope's low point just ahead of that rise, else (dense music) the
//     onset's own time; on the whole millisecond nearest zero (analysis/CrossingCut.h).
//  5. It ends where the sound decays: the quietest moment of the fine envelope from
//     1 s to 5 s after the begin, near the compared length. Where even that moment is not
//     clearly quieter than the phrase (music that never breathes), it ends there with a
//     short fade-out instead, so that it never stops mid-note.
#include <cstdint>
#include <optional>
#include <vector>

class SongFeatures;

struct ShortPhrase {
    double begin = 0;     // seconds, on a whole millisecond, at an attack's start
    double end = 0;       // seconds, on a whole millisecond; 1 to 5 s after begin
    double fadeOut = 0;   // seconds the end fades over; 0 where the sound has decayed there
    int heard = 1;        // how many places of the song play the phrase
};

class ShortPhraseFinder {
public:
    static constexpr double kShortest = 1, kLongest = 5;
    // The fade-out of a phrase whose end does not decay.
    static constexpr double kFadeOutSeconds = 0.2;
    // An end this far (dB) below the phrase's loudness has decayed: no fade is needed.
    static constexpr double kDecayedDb = 15;

    // The song's features (complete); rate is theirs. soundBegin and soundEnd bound the
    // song's sound in seconds.
    ShortPhraseFinder(const SongFeatures& song, int rate, double soundBegin, double soundEnd);

    // The phrase found within [from, to) seconds of the song, ending where it decays or,
    // with a length given, lasting exactly that long; nothing where the stretch is
    // shorter than the shortest phrase.
    std::optional<ShortPhrase> Find(double from, double to, std::optional<double> length = std::nullopt) const;

private:
    struct Start {
        double attack = 0;   // seconds
        float strength = 0;
    };
    // The clear onsets of [from, to), strongest first, at most a few dozen.
    std::vector<Start> ClearOnsets(double from, double to) const;
    // How many places of the song play what plays over [at, at + length).
    int TimesHeard(double at, double length) const;
    // The centred, normalised pitch content of two frames, multiplied.
    double ChromaMatch(std::size_t a, std::size_t b) const;
    // Where the attack reported near the time begins.
    double AttackStart(double seconds) const;
    // The loudness (dB) of [from, to) seconds, from the fine envelope.
    double Level(double from, double to) const;

    const SongFeatures& song_;
    int rate_;
    double soundBegin_, soundEnd_;
    float clearStrength_ = 0;
    // The song's mean pitch content, and per frame what turns a frame's chroma into its
    // share of the pitch content and the length of that share with the mean taken out;
    // a frame with no pitch of its own gets 0 and matches nothing.
    double meanChroma_[12] = {};
    std::vector<float> shareScale_;
    std::vector<float> centredScale_;
};
