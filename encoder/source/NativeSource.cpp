/*
 * Tries the WAV and FLAC source first, then the MP3 source; a null result leaves the file to
 * FFmpeg.
 */
#include "encoder/source/NativeSource.h"

#include "encoder/source/Mp3Source.h"
#include "encoder/source/SndfileSource.h"

namespace av {

std::unique_ptr<SampleSource> OpenNativeSource(const media::SourceFile& file)
{
    if (auto source = SndfileSource::Open(file))
        return source;
    return Mp3Source::Open(file);
}

}  // namespace av
