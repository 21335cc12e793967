#include "encoder/target/WavPcmEncoder.h"

#include "encoder/command/ToolError.h"
#include "encoder/target/TargetFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <unistd.h>

namespace av {

namespace {

constexpr std::uint16_t kPcmFormatTag = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::size_t kHeaderBytes = 44;
// Where the header holds the two sizes that are known only at the end.
constexpr off_t kRiffSizeOffset = 4;
constexpr off_t kDataSizeOffset = 40;
// The RIFF size counts everything after its own field: the rest of the header and the data.
constexpr std::uint32_t kRiffSizeBeforeData = kHeaderBytes - 8;
// A RIFF file counts its size in 32 bits.
constexpr std::uint64_t kMostDataBytes = std::numeric_limits<std::uint32_t>::max() - kRiffSizeBeforeData;

void PutLittleEndian(unsigned char* at, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// Writes all of data at offset, or throws the target's write failure.
void WriteAt(TargetFile& target, const unsigned char* data, std::size_t bytes, off_t offset)
{
    while (bytes > 0) {
        const ssize_t n = pwrite(target.fd(), data, bytes, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw ToolError(target.WriteFailure(errno));
        data += n;
        bytes -= std::size_t(n);
        offset += off_t(n);
    }
}

// A float sample in -1..1 as a 16-bit one, scaled and rounded as FFmpeg's converter
// does, so that both of av's paths write the same samples.
std::int16_t ToPcm16(float sample)
{
    const long scaled = std::lrint(double(sample) * 32768.0);
    return std::int16_t(std::clamp<long>(scaled, std::numeric_limits<std::int16_t>::min(),
                                         std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

WavPcmEncoder::WavPcmEncoder(const OutputSettings& settings, TargetFile& target)
    : target_(target), channels_(settings.channels)
{
    const std::uint32_t blockAlign = std::uint32_t(channels_) * kBitsPerSample / 8;
    unsigned char header[kHeaderBytes] = {};
    std::memcpy(header, "RIFF", 4);
    PutLittleEndian(header + kRiffSizeOffset, kRiffSizeBeforeData, 4);
    std::memcpy(header + 8, "WAVEfmt ", 8);
    PutLittleEndian(header + 16, 16, 4);
    PutLittleEndian(header + 20, kPcmFormatTag, 2);
    PutLittleEndian(header + 22, std::uint32_t(channels_), 2);
    PutLittleEndian(header + 24, std::uint32_t(settings.sampleRate), 4);
    PutLittleEndian(header + 28, std::uint32_t(settings.sampleRate) * blockAlign, 4);
    PutLittleEndian(header + 32, blockAlign, 2);
    PutLittleEndian(header + 34, kBitsPerSample, 2);
    std::memcpy(header + 36, "data", 4);
    WriteToTarget(target_, header, sizeof header);
}

void WavPcmEncoder::Encode(float* interleaved, int frames)
{
    const std::size_t values = std::size_t(frames) * std::size_t(channels_);
    const std::uint64_t bytes = values * sizeof(std::int16_t);
    if (dataBytes_ + bytes > kMostDataBytes)
        throw ToolError("The selection is too long for a WAV file (at most 4 GB)");
    out_.resize(values);
    for (std::size_t i = 0; i < values; ++i)
        out_[i] = ToPcm16(interleaved[i]);
    WriteToTarget(target_, out_.data(), std::size_t(bytes));
    dataBytes_ += bytes;
}

void WavPcmEncoder::Finish()
{
    unsigned char size[4];
    PutLittleEndian(size, std::uint32_t(kRiffSizeBeforeData + dataBytes_), 4);
    WriteAt(target_, size, sizeof size, kRiffSizeOffset);
    PutLittleEndian(size, std::uint32_t(dataBytes_), 4);
    WriteAt(target_, size, sizeof size, kDataSizeOffset);
}

}  // namespace av
