/*
 * Parses MP3 frame headers and the Xing/Info tag, and walks a stream header by header to find a
 * frame's byte position. ReadLameTag skips the ID3v2 tags by their sizes, requires the frame found
 * there to end exactly at the first audio frame, and reads the tag from that frame. FindMpegFrame
 * steps from the first audio frame by each header's frame length. It answers PastTheEnd at a
 * closing tag or the file's end, and Unknown at a header that fails to parse or changes version,
 * layer or sample rate. All reads go through MpegFileReader::At, with a chunk size chosen per use.
 */
#include "encoder/source/MpegFrames.h"

#include "encoder/source/MpegFileReader.h"
#include "media/MpegHeader.h"

#include <algorithm>

namespace av {

namespace {

// Turns the header's kbit/s into bits per second for MpegFrameHeader::bitRate.
constexpr int kBitsPerKbit = 1000;
// MpegFrameHeader::version by the header's version code; the reserved code (0 here) makes
// no valid header.
constexpr int kVersionNumbers[4] = {25, 0, 20, 10};

// The walk reads the file in large sequential pieces (see MpegFileReader).
constexpr std::size_t kWalkChunkBytes = 256 * 1024;
// The tags before the audio are read by their headers: small reads.
constexpr std::size_t kTagChunkBytes = 4096;

}  // namespace

std::optional<MpegFrameHeader> ParseMpegFrameHeader(const std::uint8_t* p)
{
    const media::MpegHeader header = media::MpegHeader::fromBytes(p);
    if (!header.isValid())
        return std::nullopt;
    MpegFrameHeader h;
    h.version = kVersionNumbers[std::size_t(header.version())];
    h.layer = header.layer();
    h.bitRate = header.bitRateKbps() * kBitsPerKbit;
    h.sampleRate = header.sampleRateHz();
    h.frameBytes = header.frameBytes();
    h.samples = header.samplesPerFrame();
    return h;
}

bool IsClosingTag(const std::uint8_t* p, std::int64_t remaining)
{
    auto startsWith = [&](const char* text, std::int64_t length) {
        return remaining >= length && std::equal(text, text + length, p);
    };
    // ID3v1 counts only when exactly its 128 bytes remain; the APE and Lyrics marks count wherever
    // the remaining bytes can hold them.
    return (remaining == 128 && startsWith("TAG", 3)) || startsWith("APETAGEX", 8) ||
           startsWith("LYRICS", 6);
}

std::optional<LameTag> ParseLameTag(const std::uint8_t* p, std::int64_t frameBytes)
{
    const media::MpegHeader header = media::MpegHeader::fromBytes(p);
    if (!header.isValid() || header.layer() != 3 || frameBytes < media::MpegHeader::kBytes)
        return std::nullopt;
    // The tag follows the frame header and the side information.
    std::int64_t pos = media::MpegHeader::kBytes + header.sideInfoBytes();
    // Bounds every field read by the frame's length, so a short frame yields no tag rather than a
    // read past it.
    auto has = [&](std::int64_t bytes) { return pos + bytes <= frameBytes; };
    auto bigEndian32 = [&](std::int64_t at) {
        return (std::uint32_t(p[at]) << 24) | (std::uint32_t(p[at + 1]) << 16) |
               (std::uint32_t(p[at + 2]) << 8) | std::uint32_t(p[at + 3]);
    };
    // Needs eight bytes: the four-byte name and the four-byte flags after it.
    if (!has(8) || (!std::equal(p + pos, p + pos + 4, "Xing") && !std::equal(p + pos, p + pos + 4, "Info")))
        return std::nullopt;
    const std::uint32_t flags = bigEndian32(pos + 4);
    pos += 8;
    constexpr std::uint32_t kFrames = 1, kBytes = 2, kToc = 4, kQuality = 8;
    // A tag without a frame count is no tag at all; the byte count and table of contents are
    // optional.
    if (!(flags & kFrames) || !has(4))
        return std::nullopt;
    LameTag tag;
    // pos has already moved past the name and flags, so pos - 8 points back at the name.
    tag.constantRate = std::equal(p + pos - 8, p + pos - 4, "Info");
    tag.frames = bigEndian32(pos);
    pos += 4;
    if ((flags & kBytes) && has(4)) {
        tag.bytes = bigEndian32(pos);
        pos += 4;
    }
    if ((flags & kToc) && has(100)) {
        std::copy(p + pos, p + pos + 100, tag.toc.begin());
        tag.hasToc = true;
        pos += 100;
    }
    // The quality field is skipped unread; if the frame is too short for it, the has check for the
    // LAME extension fails below.
    if (flags & kQuality)
        pos += 4;
    // LAME extension: a nine-byte encoder name, then revision, low-pass, replay gain
    // (8), flags, bit rate, and three bytes of 12-bit delay and 12-bit padding.
    constexpr std::int64_t kDelayOffset = 9 + 1 + 1 + 8 + 1 + 1;
    if (!has(kDelayOffset + 3))
        return std::nullopt;
    const std::uint8_t* name = p + pos;
    if (!std::equal(name, name + 4, "LAME") && !std::equal(name, name + 4, "Lavf") &&
        !std::equal(name, name + 4, "Lavc"))
        return std::nullopt;
    const std::uint8_t* delays = p + pos + kDelayOffset;
    tag.encoderDelay = (delays[0] << 4) | (delays[1] >> 4);
    tag.endPadding = ((delays[1] & 0x0F) << 8) | delays[2];
    return tag;
}

std::optional<LameTag> ReadLameTag(const std::string& path, std::int64_t firstAudioFrame)
{
    MpegFileReader file(path, kTagChunkBytes);
    return ReadLameTag(file, firstAudioFrame);
}

std::optional<LameTag> ReadLameTag(MpegFileReader& file, std::int64_t firstAudioFrame)
{
    std::int64_t pos = 0;
    // ID3v2: "ID3", version (2), flags (1), size (4 bytes of 7 bits), plus a footer of
    // 10 bytes when flag 0x10 is set.
    for (;;) {
        const std::uint8_t* tag = file.At(pos, 10);
        if (!tag || !std::equal(tag, tag + 3, "ID3"))
            break;
        const std::uint8_t* s = tag + 6;
        if ((s[0] | s[1] | s[2] | s[3]) & 0x80)
            return std::nullopt;
        // Syncsafe size of four 7-bit digits: the bytes 00 00 02 01 give 2 << 7 | 1 = 257 bytes
        // after the 10-byte header.
        const std::int64_t size = (std::int64_t(s[0]) << 21) | (s[1] << 14) | (s[2] << 7) | s[3];
        pos += 10 + size + ((tag[5] & 0x10) ? 10 : 0);
    }
    const std::uint8_t* bytes = file.At(pos, media::MpegHeader::kBytes);
    auto header = bytes ? ParseMpegFrameHeader(bytes) : std::nullopt;
    // The Xing frame must be the one frame right before the first audio frame; any gap or overlap
    // gives no tag.
    if (!header || pos + header->frameBytes != firstAudioFrame)
        return std::nullopt;
    const std::uint8_t* frame = file.At(pos, header->frameBytes);
    auto tag = frame ? ParseLameTag(frame, header->frameBytes) : std::nullopt;
    // The tag frame's own start, from which the locator measures the byte count and the table of
    // contents.
    if (tag)
        tag->position = pos;
    return tag;
}

MpegFrameSearch FindMpegFrame(const std::string& path, std::int64_t firstFrame,
                              std::int64_t frameCount)
{
    MpegFileReader file(path, kWalkChunkBytes);
    return FindMpegFrame(file, firstFrame, frameCount);
}

MpegFrameSearch FindMpegFrame(MpegFileReader& file, std::int64_t firstFrame, std::int64_t frameCount)
{
    MpegFrameSearch search;
    if (file.size() == 0 || firstFrame < 0 || frameCount < 0)
        return search;
    std::int64_t pos = firstFrame;
    std::optional<MpegFrameHeader> first;
    constexpr std::int64_t kLongestTagMark = 8;  // "APETAGEX"
    for (std::int64_t n = 0;; ++n) {
        const std::int64_t remaining = file.size() - pos;
        // Eight bytes hold the longest closing mark; near the end of the file it asks for only
        // what remains.
        const std::uint8_t* bytes = file.At(pos, std::min(remaining, kLongestTagMark));
        if (remaining < media::MpegHeader::kBytes || !bytes || IsClosingTag(bytes, remaining)) {
            // A last frame whose length runs past the file's end leaves remaining negative, so the
            // answer stays Unknown; PastTheEnd also needs at least one valid frame.
            if (first && remaining >= 0)
                search.result = MpegFrameSearch::PastTheEnd;
            return search;
        }
        auto header = ParseMpegFrameHeader(bytes);
        if (!header)
            return search;
        // The bit rate is not compared, so a variable-rate stream walks through.
        if (!first)
            first = header;
        else if (header->version != first->version || header->layer != first->layer ||
                 header->sampleRate != first->sampleRate)
            return search;
        // Frame n's header is checked before the step, so frameCount 0 finds firstFrame only when
        // a valid header starts there.
        if (n == frameCount) {
            search.result = MpegFrameSearch::Found;
            search.position = pos;
            return search;
        }
        pos += header->frameBytes;
    }
}

}  // namespace av
