/*
 * Synthesises test songs in memory and writes them as WAV. A SongPlan's sections are laid out bar
 * by bar; MusicOf gives each section repeatable chords and a melody, and Mixer adds notes, kicks
 * and noise into one float buffer while recording every onset time. Synthesise then sorts and
 * dedupes those onsets into Song::attacks, applies an optional fade-out and normalises the peak.
 * The Song query methods (StartsOf, NearestAttack, Downbeats) read the starts, ends, bar and
 * attacks that Synthesise filled in, and WriteWav stores the samples as 16-bit mono PCM.
 */
#include "support/SongSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>

namespace songs {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTableSize = 2048;
// Major scale steps, and the triads on its degrees.
constexpr int kScale[7] = {0, 2, 4, 5, 7, 9, 11};

// One cycle of a tone of the timbre: harmonics falling off more slowly for brighter timbres.
std::vector<float> WaveTable(int timbre)
{
    // For timbre 0 there are two harmonics, the second at 1/2^2.5, about 0.18 of the first; timbre
    // 3 keeps fourteen harmonics with a slow 1/h^0.8 fall-off.
    const int harmonics[4] = {2, 5, 9, 14};
    const double rolloff[4] = {2.5, 1.6, 1.1, 0.8};
    const int t = std::clamp(timbre, 0, 3);
    std::vector<float> table(kTableSize, 0.0f);
    double peak = 0;
    for (int i = 0; i < kTableSize; ++i) {
        double v = 0;
        for (int h = 1; h <= harmonics[t]; ++h)
            v += std::sin(2 * kPi * h * i / kTableSize) / std::pow(h, rolloff[t]);
        table[std::size_t(i)] = float(v);
        peak = std::max(peak, std::fabs(v));
    }
    // Dividing by the peak makes every table span exactly -1 to 1, whatever the timbre.
    for (float& v : table)
        v = float(v / peak);
    return table;
}

double NoteHz(int midi)
{
    // Equal temperament around MIDI 69 = 440 Hz: for example 81 gives 880 Hz and 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The MIDI note of a scale degree (any integer; 7 is the octave) above the key's root.
int DegreeNote(int root, int degree)
{
    // Floor division for negatives: degree -1 gives octave -1 and scale step 11, so root - 1;
    // degree 9 gives octave 1 and step 4, so root + 16.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    return root + 12 * octave + kScale[((degree % 7) + 7) % 7];
}

class Mixer {
public:
    // The mixer keeps a reference to out, which must outlive it; every sound is added into out,
    // never overwritten.
    Mixer(std::vector<float>& out, int rate, double noteShare) : out_(out), rate_(rate), noteShare_(noteShare) {}

    // Every time something set in, unsorted.
    std::vector<double> attacks;

    // A tone from the table with a short attack, a decay and a release; it sounds for the
    // mixer's share of its length.
    void Note(double start, double length, int midi, double gain, const std::vector<float>& table)
    {
        // The onset is recorded even when the note starts past the end of the buffer or is too
        // short to sound.
        attacks.push_back(start);
        length *= noteShare_;
        const std::size_t first = std::size_t(start * rate_);
        const std::size_t count = std::size_t(length * rate_);
        // Table positions per output sample: A4 at 44100 Hz advances about 440 * 2048 / 44100 ≈
        // 20.4 entries each sample.
        const double step = NoteHz(midi) * kTableSize / rate_;
        const double attack = 0.01 * rate_, release = 0.03 * rate_;
        double phase = 0;
        for (std::size_t i = 0; i < count && first + i < out_.size(); ++i) {
            // A 10 ms linear rise, times a level that decays from 1 toward 0.6 with a 0.3 s time
            // constant; the last 30 ms then ramp linearly to zero.
            double envelope = std::min(1.0, double(i) / attack) * (0.6 + 0.4 * std::exp(-double(i) / (0.3 * rate_)));
            if (double(count - i) < release)
                envelope *= double(count - i) / release;
            out_[first + i] += float(gain * envelope * table[std::size_t(phase) % kTableSize]);
            phase += step;
            if (phase >= kTableSize)
                phase -= kTableSize;
        }
    }
    void Kick(double start, double gain)
    {
        attacks.push_back(start);
        const std::size_t first = std::size_t(start * rate_);
        double phase = 0;
        for (std::size_t i = 0; i < std::size_t(0.15 * rate_) && first + i < out_.size(); ++i) {
            const double t = double(i) / rate_;
            // The frequency sweeps from 120 Hz down toward 50 Hz with a 30 ms time constant, and
            // the level decays with 50 ms, over 0.15 s in all.
            phase += 2 * kPi * (50 + 70 * std::exp(-t / 0.03)) / rate_;
            out_[first + i] += float(gain * std::exp(-t / 0.05) * std::sin(phase));
        }
    }
    // Noise with a decay; bright noise (a hi-hat) is the difference of neighbouring values.
    void Noise(double start, double decay, double gain, bool bright)
    {
        attacks.push_back(start);
        const std::size_t first = std::size_t(start * rate_);
        float last = 0;
        // The burst lasts four decay times, by which point it has fallen below 2 % of its start.
        for (std::size_t i = 0; i < std::size_t(4 * decay * rate_) && first + i < out_.size(); ++i) {
            const float white = noise_(random_);
            const float v = bright ? white - last : white;
            last = white;
            out_[first + i] += float(gain * std::exp(-double(i) / (decay * rate_)) * v);
        }
    }

private:
    std::vector<float>& out_;
    int rate_;
    double noteShare_;
    // The fixed seed and a generator shared by every Noise call make the noise the same on every
    // run, as long as the calls come in the same order.
    std::mt19937 random_{7};
    std::uniform_real_distribution<float> noise_{-1.0f, 1.0f};
};

struct SectionMusic {
    std::vector<int> chords;   // a degree per bar, repeated over the section if shorter
    std::vector<int> melody;   // a degree per beat over the whole section
    double gain = 0.5;
    bool full = false;         // pad, bass and busy drums
    int keyShift = 0;          // semitones: each section of a song without repetition has a key of its own
};

// Fixed seeds per kind make a repeated kind with the same bar count get the same chords and melody
// each time; Unique kinds instead take uniqueSeed, the section's index plus one, so each one
// differs.
SectionMusic MusicOf(Section kind, int bars, unsigned uniqueSeed)
{
    SectionMusic music;
    unsigned seed = 0;
    switch (kind) {
    case Section::Intro:
    case Section::Outro:
        music.chords = {0, 3};
        music.gain = 0.35;
        seed = 11;
        break;
    case Section::Verse:
        music.chords = {0, 2, 3, 1};
        seed = 23;
        break;
    case Section::Chorus:
        music.chords = {3, 4, 0, 5};
        music.gain = 1.0;
        music.full = true;
        seed = 37;
        break;
    case Section::Bridge:
        music.chords = {1, 4, 2, 5};
        music.gain = 0.6;
        seed = 51;
        break;
    case Section::Unique:
    case Section::LoudUnique: {
        std::mt19937 random(uniqueSeed);
        for (int i = 0; i < bars; ++i)
            music.chords.push_back(int(random() % 7));
        music.gain = kind == Section::LoudUnique ? 1.0 : 0.4;
        music.full = kind == Section::LoudUnique;
        // For example, uniqueSeed 3 moves the key 15 % 12 = 3 semitones.
        music.keyShift = int(uniqueSeed * 5 % 12);
        seed = uniqueSeed * 7 + 3;
        break;
    }
    }
    std::mt19937 random(seed);
    int degree = 4;
    // A random walk of the melody: steps of -2 to +2 degrees per beat from degree 4, held within 0
    // to 9, and exactly bars * 4 beats long, which the beat-based loop in Synthesise indexes by b
    // * 4 + q.
    for (int beat = 0; beat < bars * 4; ++beat) {
        degree = std::clamp(degree + int(random() % 5) - 2, 0, 9);
        music.melody.push_back(degree);
    }
    return music;
}

}  // namespace

std::vector<double> Song::StartsOf(Section kind) const
{
    std::vector<double> found;
    for (std::size_t i = 0; i < sections.size(); ++i)
        if (sections[i] == kind)
            found.push_back(starts[i]);
    return found;
}

double Song::NearestAttack(double seconds) const
{
    // Needs attacks sorted, which Synthesise ensures. It returns 1e300 when there are no attacks.
    // A tie goes to the later attack: with attacks 1.0 and 2.0, asking for 1.5 gives 2.0.
    const auto next = std::lower_bound(attacks.begin(), attacks.end(), seconds);
    double best = 1e300;
    if (next != attacks.end())
        best = *next;
    if (next != attacks.begin() && seconds - *(next - 1) < best - seconds)
        best = *(next - 1);
    return best;
}

std::vector<double> Song::Downbeats() const
{
    std::vector<double> found;
    for (std::size_t i = 0; i < starts.size(); ++i)
        for (double at = starts[i]; at < ends[i] - 1e-6; at += bar)
            found.push_back(at);
    return found;
}

std::vector<Section> PopStructure()
{
    return {Section::Intro,  Section::Verse,  Section::Chorus, Section::Verse,
            Section::Chorus, Section::Bridge, Section::Chorus, Section::Outro};
}

Song Synthesise(const SongPlan& plan, int rate)
{
    Song song;
    song.rate = rate;
    song.sections = plan.sections;
    // Without an explicit bar count, slower songs use 8 bars and faster ones 16; intros and outros
    // get half. At 120 bpm a beat is 0.5 s and a bar 2 s, so a verse lasts 32 s and the intro 16
    // s.
    const int bars = plan.bars > 0 ? plan.bars : plan.bpm < 110 ? 8 : 16;
    const double beat = 60.0 / plan.bpm, bar = 4 * beat;
    song.bar = bar;
    double at = plan.leadingSilence;
    for (Section s : plan.sections) {
        const int sectionBars = s == Section::Intro || s == Section::Outro ? bars / 2 : bars;
        song.starts.push_back(at);
        at += sectionBars * bar;
        song.ends.push_back(at);
    }
    // One sample more than the full length, so that a sound starting exactly at the end still has
    // an index to write to.
    song.samples.assign(std::size_t((at + plan.trailingSilence) * rate) + 1, 0.0f);
    // A detached plan makes each note sound for only half its slot.
    Mixer mix(song.samples, rate, plan.detached ? 0.5 : 1.0);
    const std::vector<float> lead = WaveTable(plan.timbre), soft = WaveTable(0), bright = WaveTable(3);

    for (std::size_t i = 0; i < plan.sections.size(); ++i) {
        const Section kind = plan.sections[i];
        const int sectionBars = kind == Section::Intro || kind == Section::Outro ? bars / 2 : bars;
        const SectionMusic music = MusicOf(kind, sectionBars, unsigned(i) + 1);
        const double g = music.gain * (i < plan.sectionGains.size() ? plan.sectionGains[i] : 1.0);
        // The root stays in MIDI 48 to 59 for a non-negative key plus shift.
        const int root = 48 + (plan.key + music.keyShift) % 12;
        if (plan.freeTime) {
            // The section's melody and chords at uneven times, the same each time the kind
            // comes back: nothing falls on a beat.
            std::mt19937 random(unsigned(kind) * 101 + (kind == Section::Unique || kind == Section::LoudUnique ? unsigned(i) : 0));
            std::uniform_real_distribution<double> noteLength(0.23, 1.37), chordLength(1.3, 3.7);
            const double end = song.ends[i];
            std::size_t note = 0, chord = 0;
            for (double t = song.starts[i]; t < end; ++chord) {
                // Lengths are clipped at the section's end, so the last chord or note ends exactly
                // where the section ends.
                const double length = std::min(chordLength(random), end - t);
                const int degree = music.chords[chord % music.chords.size()];
                for (int n = 0; n < 3; ++n)
                    mix.Note(t, length, DegreeNote(root, degree + 2 * n), 0.12 * g, lead);
                if (music.full)
                    mix.Note(t, length, DegreeNote(root - 12, degree), 0.2 * g, soft);
                t += length;
            }
            for (double t = song.starts[i]; t < end; ++note) {
                const double length = std::min(noteLength(random), end - t);
                const int degree = music.melody[note % music.melody.size()];
                mix.Note(t, length * 0.9, DegreeNote(root + 12, degree), 0.18 * g, lead);
                t += length;
            }
            continue;
        }
        for (int b = 0; b < sectionBars; ++b) {
            const double barStart = song.starts[i] + b * bar;
            const int chord = music.chords[std::size_t(b) % music.chords.size()];
            // The chord, held over the bar, and struck again at its middle.
            for (int half = 0; half < 2; ++half)
                for (int n = 0; n < 3; ++n)
                    mix.Note(barStart + half * 2 * beat, 2 * beat, DegreeNote(root, chord + 2 * n), 0.12 * g, lead);
            if (music.full) {
                for (int n = 0; n < 3; ++n)
                    mix.Note(barStart, bar, DegreeNote(root + 12, chord + 2 * n), 0.06 * g, bright);
                for (int q = 0; q < 4; ++q)
                    mix.Note(barStart + q * beat, beat, DegreeNote(root - 12, chord), 0.2 * g, soft);
            }
            for (int q = 0; q < 4; ++q) {
                const int degree = music.melody[std::size_t(b * 4 + q)];
                mix.Note(barStart + q * beat, beat * 0.9, DegreeNote(root + 12, degree), 0.18 * g, lead);
                if (!plan.drums)
                    continue;
                // Kicks fall on beats 1 and 3 and noise bursts on 2 and 4, a hi-hat comes on every
                // beat, and full sections add hi-hats between the beats.
                if (q % 2 == 0)
                    mix.Kick(barStart + q * beat, 0.5 * g);
                else
                    mix.Noise(barStart + q * beat, 0.08, 0.25 * g, false);
                mix.Noise(barStart + q * beat, 0.02, 0.1 * g, true);
                if (music.full)
                    mix.Noise(barStart + (q + 0.5) * beat, 0.02, 0.1 * g, true);
            }
        }
    }
    song.attacks = std::move(mix.attacks);
    std::sort(song.attacks.begin(), song.attacks.end());
    // Chord tones and drums struck together record the same time several times; only exact
    // duplicates are merged.
    song.attacks.erase(std::unique(song.attacks.begin(), song.attacks.end()), song.attacks.end());
    // The fade-out: evenly falling decibels, down to -48 dB at the music's end.
    song.fadeStart = at - std::max(0.0, plan.fadeOutSeconds);
    if (plan.fadeOutSeconds > 0) {
        for (std::size_t s = std::size_t(song.fadeStart * rate); s < song.samples.size(); ++s) {
            const double into = std::min(1.0, (double(s) / rate - song.fadeStart) / plan.fadeOutSeconds);
            // Halfway through the fade the gain is -24 dB, about 0.063; trailing silence after the
            // fade is held at -48 dB.
            song.samples[s] *= float(std::pow(10.0, -48.0 * into / 20));
        }
    }
    float peak = 0;
    for (float v : song.samples)
        peak = std::max(peak, std::fabs(v));
    // Scaling the loudest sample to 0.9 leaves headroom, so WriteWav's clamp never cuts a peak; an
    // all-silent buffer is left as it is.
    if (peak > 0)
        for (float& v : song.samples)
            v *= 0.9f / peak;
    return song;
}

bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file)
        return false;
    auto u32 = [&](std::uint32_t v) {
        const unsigned char b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
        std::fwrite(b, 1, 4, file.get());
    };
    auto u16 = [&](std::uint16_t v) {
        const unsigned char b[2] = {std::uint8_t(v), std::uint8_t(v >> 8)};
        std::fwrite(b, 1, 2, file.get());
    };
    // Two bytes per mono 16-bit sample; for example one second at 22050 Hz is 44100 data bytes
    // after the 44-byte header.
    const std::uint32_t bytes = std::uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, file.get());
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, file.get());
    u32(16);
    u16(1);
    u16(1);
    u32(std::uint32_t(rate));
    // Byte rate is rate times 2 and block align is 2, matching one channel of 16-bit samples.
    u32(std::uint32_t(rate) * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, file.get());
    u32(bytes);
    for (float v : samples) {
        // Clamping before scaling by 32767 keeps out-of-range values from wrapping when cast to
        // int16.
        const long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        u16(std::uint16_t(std::int16_t(s)));
    }
    // The result reports only the stream's error flag as seen before the unique_ptr closes the
    // file.
    return std::ferror(file.get()) == 0;
}

}  // namespace songs
