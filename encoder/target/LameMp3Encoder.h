#pragma once
// MP3 with LAME, linked directly: constant bit rate at the chosen rate and channel count
// (joint stereo for two channels, mono for one), and LAME's own Xing/Info frame with the
// LAME tag (encoder delay and end padding) as the first frame, so that a player knows
// the exact length. LAME reserves that frame at the start of its stream; once the stream
// is complete, the finished tag frame is written over it.
//
// Without tags the file starts with that frame. With a title or an artist it starts with
// an ID3v2.3 tag that LAME makes (TIT2, TPE1 and LAME's own TSSE), and the stream follows
// it unchanged.
#include "encoder/target/FrameEncoder.h"
#include "encoder/target/OutputChoice.h"

#include <vector>

struct lame_global_struct;

namespace av {

class TargetFile;

class LameMp3Encoder : public FrameEncoder {
public:
    LameMp3Encoder(const OutputSettings& settings, TargetFile& target);
    ~LameMp3Encoder() override;

    void Encode(float* interleaved, int frames) override;
    void Finish() override;

private:
    // Sets the encoder up and writes the ID3 tag, if any (the constructor's work).
    void Configure(const OutputSettings& settings);
    void WriteOut(int bytes);
    void WriteId3Tag();

    TargetFile& target_;
    int channels_;
    lame_global_struct* lame_ = nullptr;
    std::vector<float> left_;
    std::vector<float> right_;
    std::vector<unsigned char> out_;
    std::size_t id3TagBytes_ = 0;   // the ID3v2 tag before the stream; 0: none
};

}  // namespace av
