#include "encoder/target/LameMp3Encoder.h"

#include "encoder/command/ToolError.h"
#include "encoder/target/TargetFile.h"

#include "base/Utf8Text.h"

#include <lame/lame.h>

#include <cerrno>
#include <new>
#include <unistd.h>

namespace av {

namespace {

// LAME's advice for the output buffer: 1.25 × samples + 7200 bytes.
std::size_t OutputRoom(int frames) { return std::size_t(frames) * 5 / 4 + 7200; }

// One text frame of the ID3v2.3 tag: ASCII as ISO-8859-1, anything else as UTF-16 with a
// byte-order mark, since version 2.3 has no UTF-8 (FFmpeg's MP3 muxer chooses alike).
void SetTagText(lame_global_struct* lame, const char* frame, const std::string& text)
{
    if (text.empty())
        return;
    int rc = 0;
    if (base::IsAscii(text)) {
        rc = id3tag_set_textinfo_latin1(lame, frame, text.c_str());
    } else {
        const auto utf16 = base::Utf16FromUtf8(text);
        if (!utf16)
            throw ToolError(std::string("The ") + frame + " tag is not UTF-8 text");
        std::vector<unsigned short> units = {0xFEFF};
        units.insert(units.end(), utf16->begin(), utf16->end());
        units.push_back(0);
        rc = id3tag_set_textinfo_utf16(lame, frame, units.data());
    }
    if (rc != 0)
        throw ToolError(std::string("The MP3 encoder refuses the ") + frame + " tag (error " + std::to_string(rc) + ")");
}

}  // namespace

LameMp3Encoder::LameMp3Encoder(const OutputSettings& settings, TargetFile& target)
    : target_(target), channels_(settings.channels), lame_(lame_init())
{
    if (!lame_)
        throw std::bad_alloc();
    try {
        Configure(settings);
    } catch (...) {
        // No destructor runs for an object whose constructor throws: the handle goes here.
        lame_close(lame_);
        throw;
    }
}

void LameMp3Encoder::Configure(const OutputSettings& settings)
{
    // LAME's notes and warnings would go to standard error, which carries only the one
    // line of a failure.
    lame_set_errorf(lame_, nullptr);
    lame_set_msgf(lame_, nullptr);
    lame_set_debugf(lame_, nullptr);
    lame_set_in_samplerate(lame_, settings.sampleRate);
    lame_set_out_samplerate(lame_, settings.sampleRate);
    lame_set_num_channels(lame_, channels_);
    lame_set_mode(lame_, channels_ == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(lame_, vbr_off);
    lame_set_brate(lame_, settings.bitRate / 1000);
    lame_set_bWriteVbrTag(lame_, 1);
    // The tag, if any, is written here before the stream, so that its length is known
    // when the LAME tag frame after it is filled in.
    lame_set_write_id3tag_automatic(lame_, 0);
    if (!settings.tags.empty()) {
        id3tag_init(lame_);
        id3tag_v2_only(lame_);
        SetTagText(lame_, "TIT2", settings.tags.title);
        SetTagText(lame_, "TPE1", settings.tags.artist);
    }
    if (lame_init_params(lame_) < 0)
        throw ToolError("The MP3 encoder refuses these settings: Invalid argument");
    WriteId3Tag();
}

LameMp3Encoder::~LameMp3Encoder() { lame_close(lame_); }

void LameMp3Encoder::Encode(float* interleaved, int frames)
{
    left_.resize(std::size_t(frames));
    right_.resize(std::size_t(frames));
    for (std::size_t i = 0; i < std::size_t(frames); ++i) {
        left_[i] = interleaved[i * std::size_t(channels_)];
        right_[i] = interleaved[i * std::size_t(channels_) + std::size_t(channels_ - 1)];
    }
    out_.resize(OutputRoom(frames));
    const int bytes = lame_encode_buffer_ieee_float(lame_, left_.data(), right_.data(), frames, out_.data(),
                                                    int(out_.size()));
    WriteOut(bytes);
}

void LameMp3Encoder::Finish()
{
    out_.resize(OutputRoom(0));
    WriteOut(lame_encode_flush(lame_, out_.data(), int(out_.size())));

    // The Xing/Info frame with the LAME tag, over the frame that LAME kept for it after
    // the ID3v2 tag.
    std::vector<unsigned char> tag(lame_get_lametag_frame(lame_, nullptr, 0));
    if (tag.empty() || lame_get_lametag_frame(lame_, tag.data(), tag.size()) != tag.size())
        throw ToolError("Encoding failed: the MP3 encoder gave no LAME tag");
    std::size_t done = 0;
    while (done < tag.size()) {
        const ssize_t n = pwrite(target_.fd(), tag.data() + done, tag.size() - done, off_t(id3TagBytes_ + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw ToolError(target_.WriteFailure(errno));
        done += std::size_t(n);
    }
}

void LameMp3Encoder::WriteId3Tag()
{
    // Asked with no room, LAME tells the tag's length; 0 when there is no tag.
    std::vector<unsigned char> tag(lame_get_id3v2_tag(lame_, nullptr, 0));
    if (tag.empty())
        return;
    if (lame_get_id3v2_tag(lame_, tag.data(), tag.size()) != tag.size())
        throw ToolError("Encoding failed: the MP3 encoder gave no ID3 tag");
    WriteToTarget(target_, tag.data(), tag.size());
    id3TagBytes_ = tag.size();
}

void LameMp3Encoder::WriteOut(int bytes)
{
    if (bytes < 0)
        throw ToolError("Encoding failed: the MP3 encoder gave error " + std::to_string(bytes));
    WriteToTarget(target_, out_.data(), std::size_t(bytes));
}

}  // namespace av
