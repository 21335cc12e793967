#pragma once
// Helpers for tests that run the real av program: the export's command lines, WAV files
// written byte by byte, the files a folder holds, what an output decodes to and how loud
// it is.
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace avrun {

inline fixtures::ToolResult RunAv(const std::vector<std::string>& args)
{
    std::vector<std::string> argv = {AV_TOOL_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    return fixtures::RunTool(argv);
}

inline std::vector<std::string> Mp3Line(const std::string& source, const std::string& start,
                                        const std::string& length, const std::string& target)
{
    return {"-i", source, "-ss", start, "-t", length, "-acodec", "mp3", "-ab", "64", "-ac", "2", target};
}

inline std::vector<std::string> AmrLine(const std::string& source, const std::string& start,
                                        const std::string& length, const std::string& target)
{
    return {"-i", source, "-ss", start, "-t", length, "-f", "amr", "-acodec", "amr_nb",
            "-ab", "32", "-ac", "1", "-ar", "8000", target};
}

inline std::vector<std::string> M4rLine(const std::string& source, const std::string& start,
                                        const std::string& length, const std::string& target)
{
    return {"-i", source, "-ss", start, "-t", length, "-f", "ipod", "-acodec", "aac",
            "-ab", "128", "-ac", "2", "-ar", "44100", target};
}

inline std::vector<std::string> OggLine(const std::string& source, const std::string& start,
                                        const std::string& length, const std::string& target)
{
    return {"-i", source, "-ss", start, "-t", length, "-f", "ogg", "-acodec", "libvorbis",
            "-ab", "128", "-ac", "2", "-ar", "44100", target};
}

// Integrated loudness (LUFS) and true peak (dBTP) as ffmpeg's BS.1770 meter measures a
// file, the way a phone's decoder hands it on.
struct Loudness {
    double integrated = 0;
    double truePeak = 0;
};

inline std::optional<Loudness> MeasureLoudness(const std::string& path)
{
    const fixtures::ToolResult r = fixtures::RunTool(
        {"ffmpeg", "-hide_banner", "-nostats", "-i", path, "-af", "ebur128=peak=true", "-f", "null", "-"});
    const std::string& text = r.standardError;
    const auto summary = text.rfind("Summary:");
    if (r.exitCode != 0 || summary == std::string::npos)
        return std::nullopt;
    const auto integrated = text.find("I:", summary);
    const auto peak = text.find("Peak:", summary);
    if (integrated == std::string::npos || peak == std::string::npos)
        return std::nullopt;
    return Loudness{std::stod(text.substr(integrated + 2)), std::stod(text.substr(peak + 5))};
}

// Runs av with its progress channel: descriptor 7 opened on a file and named in
// AV_PROGRESS_FD; returns the lines written there.
inline std::vector<int> RunAvWithProgress(const std::vector<std::string>& args, const std::string& progressFile,
                                          fixtures::ToolResult& result)
{
    std::vector<std::string> argv = {"sh", "-c", "AV_PROGRESS_FD=7 exec \"$@\" 7>\"$PROGRESS\"", "sh", AV_TOOL_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    setenv("PROGRESS", progressFile.c_str(), 1);
    result = fixtures::RunTool(argv);
    unsetenv("PROGRESS");
    std::vector<int> percentages;
    const std::string text = fixtures::ReadFile(progressFile);
    std::size_t start = 0, end;
    while ((end = text.find('\n', start)) != std::string::npos) {
        percentages.push_back(std::atoi(text.substr(start, end - start).c_str()));
        start = end + 1;
    }
    EXPECT_EQ(start, text.size()) << "every line ends with a line break";
    return percentages;
}

// The names in a folder, sorted: a test compares them with what should be there.
inline std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

template <typename Value>
void AppendLittleEndian(std::string& bytes, Value value)
{
    unsigned char raw[sizeof(Value)];
    std::memcpy(raw, &value, sizeof raw);   // the machines we build on are little-endian
    bytes.append(reinterpret_cast<const char*>(raw), sizeof raw);
}

// A canonical WAV header (RIFF, "fmt " of 16 bytes, "data") for dataBytes of samples.
// formatTag 1 is integer PCM, 3 IEEE float.
inline std::string WavHeader(std::uint16_t formatTag, std::uint16_t bitsPerSample, std::uint32_t sampleRate,
                             std::uint16_t channels, std::uint32_t dataBytes)
{
    const std::uint16_t blockAlign = std::uint16_t(channels * bitsPerSample / 8);
    std::string bytes = "RIFF";
    AppendLittleEndian<std::uint32_t>(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    AppendLittleEndian<std::uint32_t>(bytes, 16);
    AppendLittleEndian<std::uint16_t>(bytes, formatTag);
    AppendLittleEndian<std::uint16_t>(bytes, channels);
    AppendLittleEndian<std::uint32_t>(bytes, sampleRate);
    AppendLittleEndian<std::uint32_t>(bytes, std::uint32_t(std::uint64_t(sampleRate) * blockAlign));
    AppendLittleEndian<std::uint16_t>(bytes, blockAlign);
    AppendLittleEndian<std::uint16_t>(bytes, bitsPerSample);
    bytes += "data";
    AppendLittleEndian<std::uint32_t>(bytes, dataBytes);
    return bytes;
}

// The output decoded by ffmpeg to 16-bit samples (all channels, interleaved).
inline std::vector<std::int16_t> DecodeToSamples(const std::string& path)
{
    const std::string raw = path + ".raw";
    std::vector<std::int16_t> samples;
    if (!fixtures::Ffmpeg({"-i", path, "-f", "s16le", "-c:a", "pcm_s16le", raw}))
        return samples;
    const std::string bytes = fixtures::ReadFile(raw);
    std::filesystem::remove(raw);
    samples.resize(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

}  // namespace avrun
