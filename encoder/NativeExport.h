#pragma once
// The export's common path, without the FFmpeg libraries: a native source (see
// encoder/source/NativeSource.h) written as MP3 (LameMp3Encoder), AMR (AmrNbEncoder) or
// the WAV preview (WavPcmEncoder), with the same selection, progress, loudness, fades and
// messages as the FFmpeg path in main.cpp.
#include "encoder/command/CommandLine.h"
#include "encoder/source/SampleSource.h"
#include "encoder/target/OutputChoice.h"

namespace av {

// Whether the request's output is one that the native encoders write.
bool NativeEncoderFor(const Request& request);

// Reads the (prepared) selection of source and writes the target.
void RunNativeExport(const Request& request, const OutputSettings& settings, const Selection& selection,
                     SampleSource& source);

}  // namespace av
