/*
 * Reads WAV and FLAC through libsndfile's virtual I/O. The callbacks read the already open
 * descriptor by pread at a position kept in a Reader, so the descriptor's own file offset is never
 * moved. Open checks the first bytes, opens the virtual file, and keeps it only if Accepted
 * approves the format. ReadSelection then seeks and passes the sink blocks of up to kBlockFrames
 * float frames from one reused buffer.
 */
#include "encoder/source/SndfileSource.h"

#include "encoder/command/ToolError.h"

#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace av {

namespace {

constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;
constexpr int kBlockFrames = 4096;

using Reader = SndfileSource::Reader;

sf_count_t Length(void* user) { return static_cast<Reader*>(user)->size; }

// Computes the target from SEEK_SET, SEEK_CUR or SEEK_END. A negative target fails with -1 and
// leaves the position unchanged. A target past the size is allowed, and a later Read there gets 0
// bytes.
sf_count_t Seek(sf_count_t offset, int whence, void* user)
{
    auto* r = static_cast<Reader*>(user);
    std::int64_t to = offset;
    if (whence == SEEK_CUR)
        to += r->position;
    else if (whence == SEEK_END)
        to += r->size;
    if (to < 0)
        return -1;
    r->position = to;
    return to;
}

// Loops until count bytes are in, retrying on EINTR, and stops at end of file or on any other
// error, returning the short count.
sf_count_t Read(void* data, sf_count_t count, void* user)
{
    auto* r = static_cast<Reader*>(user);
    sf_count_t done = 0;
    while (done < count) {
        const ssize_t n = pread(r->fd, static_cast<char*>(data) + done, std::size_t(count - done),
                                off_t(r->position));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        r->position += n;
        done += n;
    }
    return done;
}

// The file is opened with SFM_READ only, so a write reports nothing written.
sf_count_t Write(const void*, sf_count_t, void*) { return 0; }

sf_count_t Tell(void* user) { return static_cast<Reader*>(user)->position; }

// For example, a two-channel 16-bit PCM FLAC at 44100 Hz with a known frame count passes. Signed
// 8-bit passes only in FLAC, and unsigned 8-bit, 32-bit integer, float and double pass only in
// WAV.
bool Accepted(const SF_INFO& info)
{
    const int container = info.format & SF_FORMAT_TYPEMASK;
    const int coding = info.format & SF_FORMAT_SUBMASK;
    const bool wav = container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX;
    const bool flac = container == SF_FORMAT_FLAC;
    bool codingKnown = false;
    switch (coding) {
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
        codingKnown = true;
        break;
    case SF_FORMAT_PCM_S8:
        codingKnown = flac;
        break;
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
        codingKnown = wav;
        break;
    default:
        break;
    }
    // A file that tells no length (a FLAC stream written without it, an empty WAV file)
    // is left to FFmpeg, which reads on until the data ends.
    return (wav || flac) && codingKnown && (info.channels == 1 || info.channels == 2) &&
           info.samplerate >= kLowestRate && info.samplerate <= kHighestRate && info.frames > 0 &&
           info.frames < SF_COUNT_MAX;
}

}  // namespace

std::unique_ptr<SndfileSource> SndfileSource::Open(const media::SourceFile& file)
{
    // A cheap look at the first bytes first: libsndfile is only asked about what starts
    // like a WAV or FLAC file.
    unsigned char magic[12] = {};
    // Fewer than 12 bytes, or a read error, rules out both headers.
    if (pread(file.descriptor(), magic, sizeof magic, 0) != sizeof magic)
        return nullptr;
    // RIFF at byte 0 and WAVE at byte 8 mark a WAV file; the size field in bytes 4 to 7 is not
    // checked.
    const bool riff = std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0;
    const bool flac = std::memcmp(magic, "fLaC", 4) == 0;
    if (!riff && !flac)
        return nullptr;

    std::unique_ptr<SndfileSource> source(new SndfileSource);
    source->path_ = file.path();
    source->reader_.fd = file.descriptor();
    source->reader_.size = file.size();
    SF_VIRTUAL_IO io{&Length, &Seek, &Read, &Write, &Tell};
    SF_INFO info{};
    source->file_ = sf_open_virtual(&io, SFM_READ, &info, &source->reader_);
    // Returning here destroys source, whose destructor closes file_ if it was opened.
    if (!source->file_ || !Accepted(info))
        return nullptr;
    source->sampleRate_ = info.samplerate;
    source->channels_ = info.channels;
    source->frames_ = info.frames;
    return source;
}

SndfileSource::~SndfileSource()
{
    if (file_)
        sf_close(file_);
}

std::int64_t SndfileSource::ReadSelection(const Selection& selection, const Sink& sink)
{
    metAudio_ = true;
    if (selection.begin >= frames_)
        return 0;
    // sf_seek returns the new frame position; any other value is reported as an I/O error.
    if (sf_seek(file_, selection.begin, SEEK_SET) != selection.begin)
        throw ToolError("Cannot read the source file " + Quoted(path_) + ": " + std::strerror(EIO));
    buffer_.resize(std::size_t(kBlockFrames) * std::size_t(channels_));
    std::int64_t passed = 0;
    std::int64_t position = selection.begin;
    // The selection is cut at the source's length. For example, with frames_ 1000, a selection
    // from 900 to 2000 reads 100 frames in one block.
    const std::int64_t end = std::min(selection.end, frames_);
    while (position < end) {
        const sf_count_t want = sf_count_t(std::min<std::int64_t>(kBlockFrames, end - position));
        const sf_count_t got = sf_readf_float(file_, buffer_.data(), want);
        // A read error or a file shorter than it claims ends the loop early, so the count returned
        // is what was actually passed.
        if (got <= 0)
            break;
        // The block points into buffer_, which the next read overwrites, so the sink must use or
        // copy the samples before it returns.
        SampleBlock block{buffer_.data(), channels_, int(got)};
        sink(block);
        passed += got;
        position += got;
    }
    return passed;
}

}  // namespace av
