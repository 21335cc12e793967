/*
 * Turns a request plus the source's rate and channel count into output settings. Each codec snaps
 * its sample rate and bit rate to values it allows, with defaults when the request names none.
 * NearestAllowed does the snapping for sample rates and MP3 bit rates. AMR-NB rounds its bit rate
 * down instead, and AmrNbMode maps that rate back to the codec's mode index.
 */
#include "encoder/target/OutputChoice.h"

#include "media/MpegHeader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace av {

namespace {

// Sorted ascending; each rate's index is the mode that AmrNbMode returns.
const std::vector<int> kAmrNbBitRates = {4750, 5150, 5900, 6700, 7400, 7950, 10200, 12200};

// The bit rates (kbit/s) of a request that names none.
constexpr double kDefaultMp3Kbps = 128;
constexpr double kDefaultAmrKbps = 12.2;
constexpr double kDefaultAacKbps = 128;
constexpr double kDefaultVorbisKbps = 128;
constexpr int kPcm16BitsPerSample = 16;

}  // namespace

// allowed must not be empty, since front() seeds the search. Ties go to the larger value: wanted
// 20000 among 16000 and 24000, both 4000 away, gives 24000.
int NearestAllowed(int wanted, const std::vector<int>& allowed)
{
    int best = allowed.front();
    for (int value : allowed) {
        long distance = std::labs(long(value) - wanted);
        long bestDistance = std::labs(long(best) - wanted);
        if (distance < bestDistance || (distance == bestDistance && value > best))
            best = value;
    }
    return best;
}

const std::vector<int>& Mp3SampleRates()
{
    static const std::vector<int> rates = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    return rates;
}

const std::vector<int>& AacVorbisSampleRates()
{
    static const std::vector<int> rates = {8000,  11025, 12000, 16000, 22050, 24000,
                                           32000, 44100, 48000, 64000, 88200, 96000};
    return rates;
}

const std::vector<int>& Mp3BitRatesKbps(int sampleRate)
{
    // The rates an MP3 frame header can name, from the one table of MPEG headers.
    static const std::vector<int> mpeg1 = media::Layer3BitRatesKbps(true);
    static const std::vector<int> mpeg2 = media::Layer3BitRatesKbps(false);
    // Rates from 32000 Hz up take the MPEG-1 table; the lower rates, 8000 to 24000, take the other
    // one.
    return sampleRate >= 32000 ? mpeg1 : mpeg2;
}

int Mp3BitRate(double kbps, int sampleRate)
{
    // For example, 127.6 kbps rounds to 128 and gives 128000 bit/s at 44100 Hz.
    return NearestAllowed(int(std::lround(kbps)), Mp3BitRatesKbps(sampleRate)) * 1000;
}

int AmrNbBitRate(double kbps)
{
    const double bitsPerSecond = kbps * 1000;
    int chosen = kAmrNbBitRates.front();
    for (int rate : kAmrNbBitRates) {
        // Keeps the highest rate not above the request, so 10 kbps gives 7950, and a request below
        // the lowest still gets 4750. The half bit of slack lets 12.2 × 1000 reach 12200 despite
        // floating error.
        if (rate <= bitsPerSecond + 0.5)
            chosen = rate;
    }
    return chosen;
}

int AmrNbMode(int bitRate)
{
    auto it = std::find(kAmrNbBitRates.begin(), kAmrNbBitRates.end(), bitRate);
    // Returns -1 for a rate not in the table; AmrNbEncoder clamps that to mode 0.
    return it == kAmrNbBitRates.end() ? -1 : int(std::distance(kAmrNbBitRates.begin(), it));
}

OutputSettings ChooseOutput(const Request& request, int sourceRate, int sourceChannels)
{
    OutputSettings settings;
    settings.codec = request.codec;
    settings.container = request.container;
    // An AMR file has nowhere to keep tags, and the preview is never listed on a phone.
    if (request.container != Container::Amr && request.container != Container::Wav)
        settings.tags = request.tags;
    // A request for 0 channels, or more than two, is clamped to 1 or 2.
    const int channels = std::clamp(request.channels.value_or(sourceChannels), 1, 2);
    switch (request.codec) {
    case Codec::Mp3:
        settings.sampleRate = NearestAllowed(request.sampleRate.value_or(sourceRate), Mp3SampleRates());
        settings.channels = channels;
        settings.bitRate = Mp3BitRate(request.bitRateKbps.value_or(kDefaultMp3Kbps), settings.sampleRate);
        break;
    case Codec::AmrNb:
        settings.sampleRate = kAmrNbSampleRate;
        settings.channels = 1;
        settings.bitRate = AmrNbBitRate(request.bitRateKbps.value_or(kDefaultAmrKbps));
        break;
    case Codec::Aac:
    case Codec::Vorbis:
        settings.sampleRate = NearestAllowed(request.sampleRate.value_or(sourceRate), AacVorbisSampleRates());
        settings.channels = channels;
        settings.bitRate = int(std::lround(
            request.bitRateKbps.value_or(request.codec == Codec::Aac ? kDefaultAacKbps : kDefaultVorbisKbps) * 1000));
        break;
    case Codec::Pcm16:
        // Any rate: the preview keeps the source's unless -ar asks for another; its bit
        // rate follows from the format (-ab does not apply).
        settings.sampleRate = request.sampleRate.value_or(sourceRate);
        settings.channels = channels;
        // For example, 44100 Hz stereo gives 44100 × 2 × 16 = 1411200 bit/s.
        settings.bitRate = settings.sampleRate * settings.channels * kPcm16BitsPerSample;
        break;
    }
    return settings;
}

std::int64_t EncoderLeadSamples(const OutputSettings& settings, int sourceRate)
{
    constexpr int kAmrNbLookAheadMs = 5;
    if (settings.codec != Codec::AmrNb)
        return 0;
    // Only AMR-NB has a lead: 5 ms at the source rate. At 44100 Hz that is 220500 / 1000, and
    // integer division gives 220 samples.
    return std::int64_t(sourceRate) * kAmrNbLookAheadMs / 1000;
}

}  // namespace av
