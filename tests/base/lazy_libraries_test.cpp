// Libraries opened on first need: the first load is made once, however many threads ask
// at once, and its outcome stands for good; a missing library or function fails the load
// with the loader's reason, which names it, and a call that cannot be made ends the
// program saying so.
#include "base/LazyLibraries.h"

#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <dlfcn.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const char* const kMath = "libm.so.6";
const char* const kAbsentLibrary = "libtallowick-absent.so.0";

base::LazyLibraries* g_loading = nullptr;
std::atomic<int> g_afterLoadRuns{0};
double g_cosineSeenAfterLoad = 0;

// The file that the math library was opened from, for a name of its own.
std::string MathLibraryPath()
{
    Dl_info info{};
    double (*cosine)(double) = &::cos;
    if (!dladdr(reinterpret_cast<void*>(cosine), &info) || !info.dli_fname)
        return {};
    return info.dli_fname;
}

// Calls into the libraries that have just loaded, as the FFmpeg loader's log setting
// does: the call must not wait for the load's own lock.
void CountLoadAndCall()
{
    ++g_afterLoadRuns;
    g_cosineSeenAfterLoad = reinterpret_cast<double (*)(double)>(g_loading->Function(0))(0.0);
}

TEST(LazyLibraries, LoadsOnceFromManyThreadsAndFindsTheFunctions)
{
    base::LazyLibraries math("The math library", {kMath}, {{0, "cos"}, {0, "sqrt"}}, CountLoadAndCall);
    g_loading = &math;
    g_afterLoadRuns = 0;
    EXPECT_FALSE(math.Loaded());

    // The threads ask at the same moment, so that most of them find the load under way.
    constexpr int kThreads = 16;
    std::vector<std::thread> threads;
    std::atomic<int> ready{0};
    std::atomic<int> succeeded{0};
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&] {
            ++ready;
            while (ready.load() < kThreads) {
            }
            if (math.Load())
                ++succeeded;
        });
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(succeeded, kThreads);
    EXPECT_EQ(g_afterLoadRuns, 1);
    EXPECT_EQ(g_cosineSeenAfterLoad, 1.0);
    EXPECT_TRUE(math.Loaded());
    EXPECT_EQ(reinterpret_cast<double (*)(double)>(math.Function(1))(9.0), 3.0);
    EXPECT_TRUE(math.Load());
    EXPECT_EQ(g_afterLoadRuns, 1);
    g_loading = nullptr;
}

TEST(LazyLibraries, AMissingLibraryFailsEveryLoadWithItsName)
{
    base::LazyLibraries set("The set", {kMath, kAbsentLibrary}, {{0, "cos"}, {1, "anything"}});
    std::string why;
    EXPECT_FALSE(set.Load(&why));
    EXPECT_NE(why.find(kAbsentLibrary), std::string::npos) << why;
    EXPECT_FALSE(set.Loaded());

    std::string again;
    EXPECT_FALSE(set.Load(&again));
    EXPECT_EQ(again, why);
    // Once tried, the names stay as they were.
    EXPECT_FALSE(set.UseSonames({kMath}));
    EXPECT_FALSE(set.Load());
}

TEST(LazyLibraries, TheFirstOutcomeStandsWhenTheLibraryTurnsUpLater)
{
    fixtures::ScratchDir dir;
    const std::string later = dir.file("libmath-later.so");
    base::LazyLibraries math("The math library", {later}, {{0, "cos"}});
    std::string why;
    EXPECT_FALSE(math.Load(&why));
    EXPECT_NE(why.find(later), std::string::npos) << why;

    ASSERT_EQ(symlink(MathLibraryPath().c_str(), later.c_str()), 0);
    std::string again;
    EXPECT_FALSE(math.Load(&again));
    EXPECT_EQ(again, why);
    EXPECT_FALSE(math.Loaded());
}

TEST(LazyLibraries, AMissingFunctionFailsTheLoadWithItsName)
{
    base::LazyLibraries math("The math library", {kMath}, {{0, "cos"}, {0, "tallowick_absent_function"}});
    std::string why;
    EXPECT_FALSE(math.Load(&why));
    EXPECT_NE(why.find("tallowick_absent_function"), std::string::npos) << why;
    EXPECT_FALSE(math.Loaded());
}

TEST(LazyLibraries, OtherNamesBeforeTheFirstLoadAreTheOnesOpened)
{
    base::LazyLibraries math("The math library", {kAbsentLibrary}, {{0, "cos"}});
    EXPECT_TRUE(math.UseSonames({kMath}));
    std::string why;
    EXPECT_TRUE(math.Load(&why)) << why;
}

TEST(LazyLibrariesDeathTest, ACallThatCannotBeMadeEndsTheProgramSayingWhy)
{
    EXPECT_DEATH(
        {
            base::LazyLibraries set("The absent library", {kAbsentLibrary}, {{0, "absent_cos"}});
            set.Function(0);
        },
        "The absent library cannot be loaded \\(.*libtallowick-absent\\.so\\.0.*\\); absent_cos cannot be called\\.");
}

}  // namespace
