#pragma once
// One decoding pass over a file for all that the window learns of it besides playing it:
// the strip's column levels (see ColumnLevels.h for what a level is) and the song's
// samples mixed to mono at the hook analysis's rate. Decoding a song costs about as much
// as the rest of its analysis together, so it is done once for both.
//
// The file is opened through the safe source opening (media/SourceInput.h) and read from
// the top to the end; a cancel flag set from any thread ends the pass between two packets.
// The whole song comes out as mono samples unless a limit is set (MonoSeconds): the hook
// analysis takes its features as they come and lets them go. Past the limit (or when no
// mono samples are wanted) an MP3's levels are found without decoding every frame:
// the side information of each frame tells which frame of a column is the loudest, and
// only that frame (with the frames before it that hold its bit reservoir) is decoded; the
// column takes that frame's peak. A column whose frames carry no spectral data at all is
// silent without decoding. Other files are decoded whole for their levels.
//
// One thread at a time may use an object; the sinks are called on it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "media/SourceInput.h"

class SongPass {
public:
    using Level = std::int16_t;
    static constexpr Level kFullScale = 32767;
    // No limit: every sample of the song comes out as mono.
    static constexpr double kWholeSong = std::numeric_limits<double>::infinity();
    // Receives the levels of the next columns, in order, from column 0.
    using LevelSink = std::function<void(const Level* levels, std::size_t count)>;
    // Receives the next mono samples, in order, from the first, and their rate.
    using MonoSink = std::function<void(const float* samples, std::size_t count, int rate)>;
    // Mono samples at the song's own rate, as its frames come (a song may change rate).
    static constexpr int kSourceRate = 0;

    enum class Outcome {
        Complete,   // all that was asked for was handed to the sinks
        Cancelled,  // the cancel flag ended the pass
        Failed,     // the file could not be opened or has no decodable audio
    };

    SongPass(std::string path, media::CancelFlag cancel = nullptr);

    // Asks for the levels of columns of 1/columnsPerSecond second.
    SongPass& Levels(int columnsPerSecond, LevelSink sink);
    // Asks for the mono samples at the given rate (or kSourceRate). `ended`, if given, is called once no
    // more will come (the song or its first MonoSeconds are through), which may be long
    // before the levels are.
    SongPass& Mono(int sampleRate, MonoSink sink, std::function<void()> ended = nullptr);
    // How many seconds of the song come out as mono samples (the whole song unless set).
    SongPass& MonoSeconds(double seconds);

    // Reads the file and hands what was asked for to the sinks as it is found. With mono
    // samples asked for, a file none of whose audio comes out as samples has failed.
    Outcome Run();
    // After a pass that ran to the end: whether levels were found. A pass that asked for
    // both fails when the mono samples are missing, though the levels may be whole.
    bool LevelsFound() const { return levelsFound_; }

private:
    std::string path_;
    media::CancelFlag cancel_;
    int columnsPerSecond_ = 0;
    LevelSink levelSink_;
    int monoRate_ = 0;
    double monoSeconds_ = kWholeSong;
    MonoSink monoSink_;
    std::function<void()> monoEnded_;
    bool levelsFound_ = false;
};
