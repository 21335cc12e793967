/*
 * Turns decoded source blocks into one encoded target file. Each block is resampled to the
 * encoder's rate, layout and sample format, and may pass through the peak limiter. It is then
 * queued in an audio FIFO and cut into encoder-sized frames, and each frame is shaped by the
 * LevelShape and held to full scale. The encoder's packets are muxed through the Output callbacks
 * into the target's descriptor. The constructor opens the encoder and muxer and writes the header;
 * Write is called for each block, and Finish at the end drains the resampler and limiter, encodes
 * the held-back tail, flushes the encoder and writes the trailer. Every libav result passes
 * through Check, which turns running out of memory into bad_alloc and a failed write into the
 * target's own write-failure message.
 */
#include "encoder/target/SegmentEncoder.h"

#include "encoder/command/ToolError.h"
#include "encoder/shaping/PeakLimiter.h"
#include "encoder/shaping/SampleGuard.h"
#include "encoder/target/OutputChoice.h"
#include "encoder/target/TargetFile.h"
#include "media/ChannelLayout.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern "C" {
#include <libavutil/opt.h>
}

namespace av {

namespace {

// Size of the AVIO buffer that the muxer fills before handing bytes to WritePacket.
constexpr int kIoBufferSize = 64 * 1024;

// The FFmpeg encoder for a codec, and how a missing one is told.
struct EncoderName {
    const char* library;
    const char* shown;
    const char* missing;
};

EncoderName EncoderNameOf(Codec codec)
{
    switch (codec) {
    case Codec::Mp3:
        return {"libmp3lame", "MP3", "The MP3 encoder (LAME) is not installed"};
    case Codec::AmrNb:
        return {"libopencore_amrnb", "AMR-NB", "The AMR-NB encoder (OpenCORE AMR) is not installed"};
    case Codec::Aac:
        return {"aac", "AAC", "The AAC encoder is not installed"};
    case Codec::Vorbis:
        return {"libvorbis", "Vorbis", "The Vorbis encoder (libvorbis) is not installed"};
    case Codec::Pcm16:
        return {"pcm_s16le", "PCM", "The PCM encoder is not available"};
    }
    return {"", "", "Unknown encoder"};
}

// The title and artist where the muxers look for them: the MPEG-4 muxer writes the
// format's "title" and "artist" as its ©nam and ©ART atoms, the MP3 muxer as TIT2 and
// TPE1; the Ogg muxer writes its stream's entries as Vorbis comments under the names
// given, TITLE and ARTIST as players expect them.
void SetTags(const OutputSettings& settings, AVFormatContext& muxer, AVStream& stream)
{
    const bool ogg = settings.container == Container::Ogg;
    AVDictionary** tags = ogg ? &stream.metadata : &muxer.metadata;
    const auto set = [tags](const char* key, const std::string& text) {
        // Empty text is skipped, so no empty tag is written; any failure of av_dict_set is thrown
        // as bad_alloc.
        if (!text.empty() && av_dict_set(tags, key, text.c_str(), 0) < 0)
            throw std::bad_alloc();
    };
    set(ogg ? "TITLE" : "title", settings.tags.title);
    set(ogg ? "ARTIST" : "artist", settings.tags.artist);
}

}  // namespace

// The muxer writes through these callbacks straight into the temporary file, so that
// a failed write keeps its errno (a full disk is told as such) and the file can be
// sought, which the MP3 muxer needs to fill in the Xing header at the end.
struct SegmentEncoder::Output {
    // The target's descriptor, borrowed: the destructor never closes it.
    int fd = -1;
    // The errno of a failed write, 0 while none has failed; Check and Finish report it through the
    // target's WriteFailure.
    int writeError = 0;
    AVFormatContext* muxer = nullptr;
    AVIOContext* io = nullptr;

    ~Output()
    {
        if (io) {
            // The buffer is freed through io->buffer, which the context may have replaced with its
            // own, before the context itself is freed.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        avformat_free_context(muxer);
    }

#if LIBAVFORMAT_VERSION_MAJOR >= 61
    static int WritePacket(void* opaque, const std::uint8_t* data, int size)
#else
    static int WritePacket(void* opaque, std::uint8_t* data, int size)
#endif
    {
        auto* self = static_cast<Output*>(opaque);
        int left = size;
        // write may take fewer bytes than asked, so it loops until all are written; an interrupted
        // call is retried, and any other failure keeps its errno.
        while (left > 0) {
            ssize_t n = ::write(self->fd, data, size_t(left));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                self->writeError = errno;
                return AVERROR(errno);
            }
            data += n;
            left -= int(n);
        }
        return size;
    }

    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence)
    {
        auto* self = static_cast<Output*>(opaque);
        // AVSEEK_SIZE asks for the file's size, which fstat gives; any other whence is passed to
        // lseek without the AVSEEK_FORCE bit.
        if (whence & AVSEEK_SIZE) {
            struct stat info;
            return fstat(self->fd, &info) == 0 ? std::int64_t(info.st_size) : AVERROR(errno);
        }
        off_t pos = lseek(self->fd, off_t(offset), whence & ~AVSEEK_FORCE);
        return pos < 0 ? AVERROR(errno) : std::int64_t(pos);
    }
};

SegmentEncoder::SegmentEncoder(const OutputSettings& settings, TargetFile& target, const LevelShape& shape,
                               PeakLimiter* limiter)
    : settings_(settings), target_(target), shape_(shape), limiter_(limiter), output_(std::make_unique<Output>()),
      encoderBlock_(NewFrame()), packet_(NewPacket())
{
    const EncoderName name = EncoderNameOf(settings_.codec);
    const AVCodec* codec = avcodec_find_encoder_by_name(name.library);
    if (!codec)
        throw ToolError(name.missing);
    encoder_.reset(avcodec_alloc_context3(codec));
    if (!encoder_)
        throw std::bad_alloc();
    AVCodecContext* enc = encoder_.get();
    enc->sample_rate = settings_.sampleRate;
    av_channel_layout_default(&enc->ch_layout, settings_.channels);
    enc->bit_rate = settings_.bitRate;
    // A time base of one sample, so a pts counts samples at the output rate.
    enc->time_base = AVRational{1, settings_.sampleRate};
    // Planar float where the encoder takes it (LAME does), else its first format.
    enc->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    for (const AVSampleFormat* f = codec->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f) {
        if (*f == AV_SAMPLE_FMT_FLTP)
            enc->sample_fmt = *f;
    }

    output_->fd = target_.fd();
    AVFormatContext* muxer = nullptr;
    int rc = avformat_alloc_output_context2(&muxer, nullptr, ContainerName(settings_.container), nullptr);
    if (rc < 0 || !muxer)
        throw ToolError(std::string("The ") + ContainerName(settings_.container) + " container is not available");
    output_->muxer = muxer;
    // Must be set before avcodec_open2, so that the encoder puts its headers in the extradata the
    // stream parameters carry rather than in its packets.
    if (muxer->oformat->flags & AVFMT_GLOBALHEADER)
        enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    rc = avcodec_open2(enc, codec, nullptr);
    if (rc < 0)
        throw ToolError(std::string("The ") + name.shown + " encoder refuses these settings: " +
                        ErrorText(rc));

    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferSize));
    if (!buffer)
        throw std::bad_alloc();
    // Write-only context (flag 1, no read callback) that routes the muxer's bytes to WritePacket
    // and its seeks to Seek.
    output_->io = avio_alloc_context(buffer, kIoBufferSize, 1, output_.get(), nullptr, &Output::WritePacket, &Output::Seek);
    if (!output_->io) {
        av_free(buffer);
        throw std::bad_alloc();
    }
    muxer->pb = output_->io;
    // Tells libavformat that pb belongs to the caller; Output's destructor frees it.
    muxer->flags |= AVFMT_FLAG_CUSTOM_IO;

    AVStream* stream = avformat_new_stream(muxer, nullptr);
    if (!stream)
        throw std::bad_alloc();
    // Copied after avcodec_open2, so the parameters include what opening set, such as the frame
    // size and extradata.
    Check(avcodec_parameters_from_context(stream->codecpar, enc));
    stream->time_base = enc->time_base;

    // The preview's WAV file holds the format and the samples alone, as the common path
    // writes it: no list of tags naming the muxer.
    if (settings_.container == Container::Wav)
        muxer->flags |= AVFMT_FLAG_BITEXACT;
    SetTags(settings_, *muxer, *stream);
    // Without tags no ID3v2 tag: the file starts with the Xing/LAME frame, as a plain MP3
    // stream. With them an ID3v2.3 tag, as the common path writes it.
    AVDictionary* options = nullptr;
    if (settings_.container == Container::Mp3)
        av_dict_set(&options, "id3v2_version", settings_.tags.empty() ? "0" : "3", 0);
    rc = avformat_write_header(muxer, &options);
    // The options are freed whether or not the header was written; only then is the result
    // checked.
    av_dict_free(&options);
    Check(rc);

    // Starts with room for four encoder frames (four samples where frame_size is 0);
    // av_audio_fifo_write grows it as needed.
    fifo_.reset(av_audio_fifo_alloc(enc->sample_fmt, settings_.channels, std::max(enc->frame_size, 1) * 4));
    if (!fifo_)
        throw std::bad_alloc();
}

SegmentEncoder::~SegmentEncoder() { av_channel_layout_uninit(&inLayout_); }

void SegmentEncoder::Check(int rc)
{
    if (rc >= 0)
        return;
    if (rc == AVERROR(ENOMEM))
        throw std::bad_alloc();
    if (output_ && output_->writeError)
        throw ToolError(target_.WriteFailure(output_->writeError));
    throw ToolError("Encoding failed: " + ErrorText(rc));
}

void SegmentEncoder::StartResampler(const AVFrame& block)
{
    // Releases the previous layout before a new one is taken from the block.
    av_channel_layout_uninit(&inLayout_);
    inLayout_ = media::NamedLayout(block.ch_layout);
    inRate_ = block.sample_rate;
    inFormat_ = block.format;

    SwrContext* swr = nullptr;
    Check(swr_alloc_set_opts2(&swr, &encoder_->ch_layout, encoder_->sample_fmt, encoder_->sample_rate,
                              &inLayout_, AVSampleFormat(inFormat_), inRate_, 0, nullptr));
    // Owned by resampler_ before swr_init, so a failed init still frees it.
    resampler_.reset(swr);
    Check(swr_init(swr));
}

void SegmentEncoder::Write(const AVFrame& block, int offset, int count)
{
    const bool sameInput = resampler_ && block.sample_rate == inRate_ && block.format == inFormat_ &&
                           media::SameNamedLayout(block.ch_layout, inLayout_);
    // A block that differs in rate, format or layout drains the old resampler first, so the
    // samples it still buffers reach the FIFO before the new one starts.
    if (!sameInput) {
        if (resampler_)
            DrainResampler();
        StartResampler(block);
    }
    // NaN, infinities and values beyond full scale are mended before resampling, so
    // that none is spread over its neighbours.
    inputLength_ += double(count) * settings_.sampleRate / block.sample_rate;
    std::vector<const std::uint8_t*> input = sampleGuard_.Planes(block, offset, count);
    PushConverted(count, input.data());
    EncodeFromFifo(false);
}

void SegmentEncoder::DrainResampler() { PushConverted(0, nullptr); }

void SegmentEncoder::PushConverted(int inputSamples, const std::uint8_t** input)
{
    // An upper bound on the output for inputSamples; with 0 input and null planes the call flushes
    // the resampler's delayed samples.
    const int room = swr_get_out_samples(resampler_.get(), inputSamples);
    Check(room);
    if (room == 0)
        return;
    std::uint8_t** converted = nullptr;
    Check(av_samples_alloc_array_and_samples(&converted, nullptr, settings_.channels, room,
                                             encoder_->sample_fmt, 0));
    const int got = swr_convert(resampler_.get(), converted, room, input, inputSamples);
    try {
        if (got > 0)
            Store(converted, got);
    } catch (...) {
        av_freep(&converted[0]);
        av_freep(&converted);
        throw;
    }
    av_freep(&converted[0]);
    av_freep(&converted);
    // Checked only after both arrays are freed, so a conversion error leaks nothing.
    Check(got);
}

void SegmentEncoder::Store(std::uint8_t** converted, int count)
{
    if (!limiter_) {
        // Without a limiter the converted samples go to the FIFO unchanged.
        Check(av_audio_fifo_write(fifo_.get(), reinterpret_cast<void**>(converted), count));
        return;
    }
    // The limiter takes interleaved float; the encoders take planar float or 16-bit samples.
    const int channels = settings_.channels;
    const AVSampleFormat format = encoder_->sample_fmt;
    const bool planar = av_sample_fmt_is_planar(format);
    interleaved_.resize(std::size_t(count) * std::size_t(channels));
    for (int channel = 0; channel < channels; ++channel) {
        for (int i = 0; i < count; ++i) {
            const int at = planar ? i : i * channels + channel;
            const std::uint8_t* plane = converted[planar ? channel : 0];
            float& sample = interleaved_[std::size_t(i) * std::size_t(channels) + std::size_t(channel)];
            if (av_get_packed_sample_fmt(format) == AV_SAMPLE_FMT_S16)
                sample = float(reinterpret_cast<const std::int16_t*>(plane)[at]) / 32768.0f;
            else
                sample = reinterpret_cast<const float*>(plane)[at];
        }
    }
    // The limited frames reach the FIFO through this callback via StoreInterleaved; Finish flushes
    // what the limiter still holds.
    limiter_->Push(interleaved_.data(), count, [this](const float* limited, int frames) { StoreInterleaved(limited, frames); });
}

void SegmentEncoder::StoreInterleaved(const float* interleaved, int count)
{
    const int channels = settings_.channels;
    const AVSampleFormat format = encoder_->sample_fmt;
    const bool planar = av_sample_fmt_is_planar(format);
    std::uint8_t** planes = nullptr;
    Check(av_samples_alloc_array_and_samples(&planes, nullptr, channels, count, format, 0));
    for (int channel = 0; channel < channels; ++channel) {
        for (int i = 0; i < count; ++i) {
            const int at = planar ? i : i * channels + channel;
            std::uint8_t* plane = planes[planar ? channel : 0];
            const float sample = interleaved[std::size_t(i) * std::size_t(channels) + std::size_t(channel)];
            if (av_get_packed_sample_fmt(format) == AV_SAMPLE_FMT_S16)
                reinterpret_cast<std::int16_t*>(plane)[at] =
                    std::int16_t(std::clamp(std::lround(sample * 32768.0f), -32768L, 32767L));
            else
                reinterpret_cast<float*>(plane)[at] = sample;
        }
    }
    const int rc = av_audio_fifo_write(fifo_.get(), reinterpret_cast<void**>(planes), count);
    av_freep(&planes[0]);
    av_freep(&planes);
    Check(rc);
}

void SegmentEncoder::EncodeFromFifo(bool finalBlock)
{
    // An encoder reporting no frame size (such as PCM) is fed in blocks of 1152.
    const int frameSize = encoder_->frame_size > 0 ? encoder_->frame_size : 1152;
    // PCM takes blocks of any size, the last one too.
    const bool smallLastBlock =
        (encoder_->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME) || settings_.codec == Codec::Pcm16;
    // The last fade's samples stay in the FIFO until the end is known, so that the fade
    // ends on the output's last sample.
    const std::int64_t heldBack = finalBlock ? 0 : shape_.endFadeSamples();
    // These codecs are cut at the end to the counted input length, dropping any surplus the
    // resampler added; MP3 and AMR are not.
    const bool exactLength =
        settings_.codec == Codec::Aac || settings_.codec == Codec::Vorbis || settings_.codec == Codec::Pcm16;
    for (;;) {
        int available = av_audio_fifo_size(fifo_.get());
        if (finalBlock && exactLength)
            available = int(std::clamp<std::int64_t>(std::llround(inputLength_) - samplesEncoded_, 0, available));
        // Before the end, a frame is taken only while a full frame plus the end fade's samples
        // remain, so the fade's samples wait until the length is known.
        if (available == 0 || (available < frameSize + heldBack && !finalBlock))
            return;
        // The total length is known only on the final pass; the shape needs it to end its fade on
        // the last sample.
        const std::int64_t length = finalBlock ? samplesEncoded_ + available : LevelShape::kLengthUnknown;
        const int take = std::min(available, frameSize);
        AVFrame* block = encoderBlock_.get();
        av_frame_unref(block);
        // An encoder that cannot take a short last frame gets a full one padded with silence, but
        // pts and samplesEncoded_ advance only by the real samples.
        block->nb_samples = (take < frameSize && !smallLastBlock) ? frameSize : take;
        block->format = encoder_->sample_fmt;
        block->sample_rate = encoder_->sample_rate;
        Check(av_channel_layout_copy(&block->ch_layout, &encoder_->ch_layout));
        Check(av_frame_get_buffer(block, 0));
        if (av_audio_fifo_read(fifo_.get(), reinterpret_cast<void**>(block->data), take) != take)
            Check(AVERROR_BUG);
        if (block->nb_samples > take)
            av_samples_set_silence(block->data, take, block->nb_samples - take, settings_.channels,
                                   encoder_->sample_fmt);
        shape_.Apply(*block, take, samplesEncoded_, length);
        // Resampling and gain may overshoot full scale a little; the encoder is given none of it.
        LimitToFullScale(*block, 0, take);
        block->pts = samplesEncoded_;
        samplesEncoded_ += take;
        SendToEncoder(block);
    }
}

void SegmentEncoder::SendToEncoder(AVFrame* block)
{
    Check(avcodec_send_frame(encoder_.get(), block));
    AVStream* stream = output_->muxer->streams[0];
    for (;;) {
        // Drains every packet the frame released; EAGAIN means more input is needed, and EOF
        // follows the flush sent by Finish.
        int rc = avcodec_receive_packet(encoder_.get(), packet_.get());
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return;
        Check(rc);
        packet_->stream_index = 0;
        // The muxer may have changed the stream's time base in avformat_write_header, so
        // timestamps are converted from the encoder's.
        av_packet_rescale_ts(packet_.get(), encoder_->time_base, stream->time_base);
        rc = av_write_frame(output_->muxer, packet_.get());
        av_packet_unref(packet_.get());
        Check(rc);
    }
}

void SegmentEncoder::Finish()
{
    // The order matters: the resampler's tail goes through the limiter before the limiter is
    // flushed, and both reach the FIFO before the final frames are cut.
    if (resampler_)
        DrainResampler();
    if (limiter_)
        limiter_->Flush([this](const float* limited, int frames) { StoreInterleaved(limited, frames); });
    EncodeFromFifo(true);
    // A null frame flushes the encoder's delayed packets.
    SendToEncoder(nullptr);
    // The MP3 muxer seeks back through Seek here to fill in its Xing header.
    Check(av_write_trailer(output_->muxer));
    // Pushes the buffered bytes to WritePacket, so that a failure in the last write is caught
    // below.
    avio_flush(output_->io);
    if (output_->writeError || output_->io->error < 0)
        throw ToolError(target_.WriteFailure(output_->writeError ? output_->writeError : EIO));
}

}  // namespace av
