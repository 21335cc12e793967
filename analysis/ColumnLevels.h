#pragma once
// The loudness of a file's audio, one level for each strip column (a fixed share of a
// second): the peak of the column's samples over all channels, as a magnitude from 0
// (silence) to 32767 (full scale). Time 0 is the first decoded sample, as for the player.
//
// Found by a pass over the file (analysis/SongPass.h) that asks for nothing else; the
// window's own analysis (analysis/SongAnalysis.h) finds them in the pass that also
// decodes the song for its hook.
#include <string>

#include "analysis/SongPass.h"

class ColumnLevels {
public:
    using Level = SongPass::Level;
    static constexpr Level kFullScale = SongPass::kFullScale;
    using Sink = SongPass::LevelSink;
    using Outcome = SongPass::Outcome;

    ColumnLevels(std::string path, int columnsPerSecond, media::CancelFlag cancel = nullptr)
        : pass_(std::move(path), std::move(cancel)), columnsPerSecond_(columnsPerSecond)
    {
    }

    // Reads the whole file and hands the columns' levels to the sink as they are found.
    Outcome Run(const Sink& sink) { return pass_.Levels(columnsPerSecond_, sink).Run(); }

private:
    SongPass pass_;
    int columnsPerSecond_;
};
