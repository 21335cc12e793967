// Reading beside encoding: every sample arrives once and in order, and a failure on
// either side reaches the caller without leaving a thread waiting.
#include "encoder/command/ToolError.h"
#include "encoder/source/ReadAhead.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

// Produces `frames` frames counting up (the second channel counting down), in blocks of
// the given sizes in turn.
std::int64_t CountUp(const av::SampleSink& sink, int frames, const std::vector<int>& blockSizes, int channels = 2)
{
    // Counts the frames handed out so far; the block sizes are used in turn, cycling back to the
    // first once the list runs out.
    int sent = 0;
    for (std::size_t i = 0; sent < frames; ++i) {
        // The last block is cut to what remains, so with sizes {100000} and 50000 frames there is
        // a single block of 50000. A listed size of 0 sends an empty block, which the sink must
        // accept.
        const int count = std::min(blockSizes[i % blockSizes.size()], frames - sent);
        std::vector<float> block;
        for (int f = 0; f < count; ++f) {
            // Each sample holds its own frame index, so the receiver can tell a lost, repeated or
            // reordered frame from a correct one.
            block.push_back(float(sent + f));
            if (channels == 2)
                block.push_back(-float(sent + f));
        }
        sink(block.data(), count);
        sent += count;
    }
    return sent;
}

TEST(ReadAheadTest, EverySampleArrivesOnceAndInOrder)
{
    // The size lists cover single frames, an empty block, one block larger than the whole run, and
    // blocks just either side of 4096.
    for (const std::vector<int>& sizes : {std::vector<int>{1}, {0, 7, 4096, 1}, {100000}, {4095, 4097}}) {
        std::vector<float> received;
        const std::int64_t produced = av::ReadAhead(
            2, [&](const av::SampleSink& sink) { return CountUp(sink, 50000, sizes); },
            [&](const float* samples, int frames) { received.insert(received.end(), samples, samples + 2 * frames); });
        // ReadAhead returns the count that the reading lambda returned.
        ASSERT_EQ(produced, 50000);
        ASSERT_EQ(received.size(), 100000u);
        for (int f = 0; f < 50000; ++f) {
            ASSERT_EQ(received[std::size_t(2 * f)], float(f));
            ASSERT_EQ(received[std::size_t(2 * f + 1)], -float(f));
        }
    }
}

TEST(ReadAheadTest, AReadingFailureComesAfterWhatWasReadBeforeIt)
{
    std::int64_t consumed = 0;
    try {
        av::ReadAhead(
            2,
            [&](const av::SampleSink& sink) -> std::int64_t {
                CountUp(sink, 10000, {1000});
                throw av::ToolError("Cannot read the source file");
            },
            [&](const float*, int frames) { consumed += frames; });
        FAIL() << "no failure";
    } catch (const av::ToolError& error) {
        EXPECT_STREQ(error.what(), "Cannot read the source file");
    }
    // All 10000 frames read before the throw reach the consumer before the failure reaches the
    // caller.
    EXPECT_EQ(consumed, 10000);
}

TEST(ReadAheadTest, AnEncodingFailureStopsTheReading)
{
    bool readingEnded = false;
    std::int64_t offered = 0;
    // This run uses one channel, so CountUp is called with channels 1 below.
    EXPECT_THROW(av::ReadAhead(
                     1,
                     [&](const av::SampleSink& sink) {
                         // Far more than the hand-over holds: the reader must be stopped.
                         const std::int64_t n = CountUp(
                             [&](const float* s, int f) {
                                 // Wrapping the sink counts every frame the reader tried to hand
                                 // over, including frames the encoding side never took.
                                 offered += f;
                                 sink(s, f);
                             },
                             100000000, {4096}, 1);
                         // This line runs only if every sink call returned for all 100000000
                         // frames.
                         readingEnded = true;
                         return n;
                     },
                     [&](const float*, int) { throw std::runtime_error("The disk is full."); }),
                 std::runtime_error);
    // The consumer throws on its first block, so the reader must be stopped inside the sink rather
    // than left waiting.
    EXPECT_FALSE(readingEnded);
    // Stopping well before 100000 of the 100000000 frames shows how little was read after the
    // failure.
    EXPECT_LT(offered, 100000);
}

}  // namespace
