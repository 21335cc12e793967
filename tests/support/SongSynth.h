#pragma once
// Makes test songs with a known structure: sections of bars in 4/4, each kind of section
// with its own chord progression and melody (the same each time the kind comes back), the
// chorus louder and fuller (a pad and a bass under it, busier drums), in any key, tempo
// and timbre, with or without drums. A plan whose sections are all Unique gives a song
// without any repetition: every section has a progression and melody of its own, and one
// of them (the "loud" one) is louder than the rest.
//
// A plan may also fade the song out at its end, play some sections softer than others
// (a chorus that returns quietly), or play in free time: the same sections, their notes
// and chords at uneven times with no beat and no drums.
//
// Plain C++ so that anyone can make more cases; WriteWav stores a song as a 16-bit WAV.
#include <cstdint>
#include <string>
#include <vector>

namespace songs {

enum class Section { Intro, Verse, Chorus, Bridge, Outro, Unique, LoudUnique };

struct SongPlan {
    std::string name;
    double bpm = 120;
    int key = 0;        // semitones above C
    int timbre = 0;     // 0..3: from a soft, nearly pure tone to a bright, buzzy one
    bool drums = true;
    std::vector<Section> sections;
    // Bars of a verse, chorus or bridge; intro and outro get half. 0: 8 below 110 BPM, else 16.
    int bars = 0;
    // Seconds of silence before the first and after the last section.
    double leadingSilence = 0, trailingSilence = 0;
    // Seconds at the end of the music over which it fades out (falling evenly in decibels
    // to -48 dB); 0: none.
    double fadeOutSeconds = 0;
    // A gain for each section in the plan's order (1: as loud as its kind is); empty: all 1.
    std::vector<double> sectionGains;
    // No beat: notes and chord changes at uneven times.
    bool freeTime = false;
    // Every note stops at half its length, so that the music falls silent before the
    // next strikes, as a plucked or staccato piece does.
    bool detached = false;
};

struct Song {
    std::vector<float> samples;   // mono
    int rate = 0;
    // Where each section begins, in seconds, in the plan's order.
    std::vector<double> starts;
    std::vector<double> ends;
    std::vector<Section> sections;
    double bar = 0;         // seconds a bar lasts
    double fadeStart = 0;   // where the fade-out begins; the music's end without one
    // Every time a note, chord or drum sets in, in order.
    std::vector<double> attacks;

    // The bar lines of the music (every section starts on one).
    std::vector<double> Downbeats() const;
    // The starts of every section of one kind.
    std::vector<double> StartsOf(Section kind) const;
    // The nearest time a note, chord or drum sets in.
    double NearestAttack(double seconds) const;
    double Duration() const { return double(samples.size()) / rate; }
};

// The usual structure: intro, verse, chorus, verse, chorus, bridge, chorus, outro.
std::vector<Section> PopStructure();

Song Synthesise(const SongPlan& plan, int rate);

// Writes mono 16-bit PCM; false when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate);

}  // namespace songs
