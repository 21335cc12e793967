// Spans of a song decoded to mono floats: every sample where a full decode by ffmpeg has
// it (near the start, in the middle and at the end), asked for in one call or on the
// loader's thread, and a file that is not audio told in words.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "analysis/SpanDecoder.h"
#include "analysis/SpanLoader.h"
#include "support/Fixtures.h"

namespace {

// The whole song mixed to mono 16-bit by the ffmpeg program, sample 0 first.
std::vector<std::int16_t> FullDecode(const std::string& path)
{
    // The reference goes through a raw file beside the song; halving the byte count gives whole
    // 16-bit samples, so a trailing odd byte is left out.
    const std::string raw = path + ".raw";
    EXPECT_TRUE(fixtures::Ffmpeg({"-i", path, "-ac", "1", "-f", "s16le", "-c:a", "pcm_s16le", raw}));
    const std::string bytes = fixtures::ReadFile(raw);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// One parameter: the file name, whose extension picks the container ffmpeg writes, and the rate
// and channel count the noise is made with.
struct Source {
    const char* name;
    int rate;
    int channels;
};

class SpanDecoderTest : public ::testing::TestWithParam<Source> {};

TEST_P(SpanDecoderTest, SamplesLineUpWithAFullDecode)
{
    const Source source = GetParam();
    fixtures::ScratchDir dir;
    const std::string path = dir.file(source.name);
    // Noise: a span one sample off differs everywhere.
    ASSERT_TRUE(fixtures::Ffmpeg({"-f", "lavfi", "-i",
                                  "anoisesrc=d=20:c=pink:a=0.4:r=" + std::to_string(source.rate), "-ac",
                                  std::to_string(source.channels), path}));
    // Twenty seconds of noise are made; more than 19 seconds of reference must exist, so the last
    // span (19900 to 20000 ms) lies at least partly inside it.
    const std::vector<std::int16_t> reference = FullDecode(path);
    ASSERT_GT(reference.size(), std::size_t(19 * source.rate));

    struct Span {
        std::int64_t from, to;
    };
    // Spans are in milliseconds: at 44100 Hz the span from 7123 starts at sample 7123 * 44100 /
    // 1000 = 314124, with the integer division dropping the fraction.
    for (const Span span : {Span{0, 50}, Span{7123, 7223}, Span{12001, 12400}, Span{19900, 20000}}) {
        SCOPED_TRACE(span.from);
        int rate = 0;
        std::int64_t first = -1;
        const std::vector<float> samples = DecodeSpan(path, MediaTime{span.from}, MediaTime{span.to}, &rate, &first);
        EXPECT_EQ(rate, source.rate);
        EXPECT_EQ(first, span.from * source.rate / 1000);
        // The end is clamped to the reference's length, because the decoded file may end a little
        // before the span's nominal end at 20000 ms.
        const std::int64_t end = std::min<std::int64_t>(span.to * source.rate / 1000, std::int64_t(reference.size()));
        ASSERT_EQ(std::int64_t(samples.size()), end - first);
        int worst = 0;
        for (std::size_t i = 0; i < samples.size(); ++i)
            worst = std::max(worst, std::abs(int(std::lround(samples[i] * 32768.0f)) - reference[std::size_t(first) + i]));
        EXPECT_LE(worst, 1) << "one step of 16 bits at most";
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, SpanDecoderTest,
                         ::testing::Values(Source{"mono.mp3", 44100, 1}, Source{"stereo.mp3", 48000, 2},
                                           Source{"stereo.wav", 44100, 2}, Source{"mono.ogg", 22050, 1}),
                         [](const auto& info) {
                             // A test name may hold letters, digits and underscores only, so
                             // "stereo.mp3" becomes "stereo_mp3".
                             std::string name = info.param.name;
                             name[name.find('.')] = '_';
                             return name;
                         });

TEST(SpanDecoder, AFileThatIsNotAudioIsToldInWords)
{
    fixtures::ScratchDir dir;
    const std::string path = dir.file("notes.mp3");
    fixtures::WriteFile(path, std::string(4096, 'x'));
    int rate = 0;
    // DecodeSpan must throw AudioDecoderError for text, and its message must say more than ten
    // characters; returning normally fails the test.
    try {
        DecodeSpan(path, MediaTime{0}, MediaTime{100}, &rate);
        FAIL() << "decoded a file of text";
    } catch (const AudioDecoderError& error) {
        EXPECT_GT(std::strlen(error.what()), 10u) << error.what();
    }
    EXPECT_THROW(DecodeSpan(dir.file("missing.wav"), MediaTime{0}, MediaTime{100}, &rate), AudioDecoderError);
}

// Runs events in slices of up to 20 ms for at most 20 seconds; the condition is checked once more
// at the end, so a result that arrives at the last moment still counts.
bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

TEST(SpanLoader, HandsOverTheLatestRequestAndKeepsIt)
{
    fixtures::ScratchDir dir;
    const std::string path = dir.file("tone.wav");
    // Thirty seconds of mono tone at 8000 Hz, so second 20 starts at sample 160000.
    ASSERT_TRUE(fixtures::MakeTone(path, 30, 8000, 1));
    SpanLoader loader;
    std::vector<std::shared_ptr<const SampleSpan>> spans;
    QObject::connect(&loader, &SpanLoader::SpanReady, [&](std::shared_ptr<const SampleSpan> span) { spans.push_back(span); });
    loader.SetFile(path);
    loader.Request(MediaTime{1000}, MediaTime{29000});
    loader.Request(MediaTime{20000}, MediaTime{21000});   // supersedes the first
    ASSERT_TRUE(WaitFor([&] { return !spans.empty(); }));
    // Spans may be handed over before the newest one; the loop waits until the last one starts at
    // the second request's first sample.
    ASSERT_TRUE(WaitFor([&] { return spans.back()->FirstSample() == 20 * 8000; }));
    EXPECT_EQ(spans.back()->EndSample(), 21 * 8000);
    for (const auto& span : spans)
        EXPECT_EQ(span->FirstSample(), 20 * 8000) << "an older request is never handed over after a newer one";
    // A span within the last one is answered at once, from it.
    const std::size_t before = spans.size();
    // This range lies inside the span already held, so the signal comes before Request returns,
    // without any events being processed, and carries the same shared pointer.
    loader.Request(MediaTime{20100}, MediaTime{20900});
    ASSERT_EQ(spans.size(), before + 1);
    EXPECT_EQ(spans.back(), spans[before - 1]);
}

TEST(SpanLoader, AFileThatCannotBeDecodedIsToldOnce)
{
    fixtures::ScratchDir dir;
    const std::string path = dir.file("junk.wav");
    // 2048 zero bytes under a .wav name.
    fixtures::WriteFile(path, std::string(2048, '\0'));
    SpanLoader loader;
    QStringList reasons;
    QObject::connect(&loader, &SpanLoader::Failed, [&](const QString& reason) { reasons << reason; });
    loader.SetFile(path);
    loader.Request(MediaTime{0}, MediaTime{100});
    ASSERT_TRUE(WaitFor([&] { return !reasons.isEmpty(); }));
    // A second request after the failure must not report the failure again, even after 100 ms of
    // event processing.
    loader.Request(MediaTime{0}, MediaTime{200});
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(reasons.size(), 1);
    EXPECT_FALSE(reasons.front().isEmpty());
}

}  // namespace
