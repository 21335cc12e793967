// The run's own folder in the work folder: private and locked while it lives, gone with
// its files when it goes; a later start removes the folders of runs that have ended and
// leaves those that are held.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/RunFolder.h"
#include "support/Fixtures.h"

namespace fs = std::filesystem;

TEST(RunFolder, IsPrivateWhileItLivesAndGoesWithItsFiles)
{
    fixtures::ScratchDir work;
    std::string path;
    {
        const RunFolder folder(work.path() + "/");
        ASSERT_TRUE(folder.valid());
        path = folder.path();
        EXPECT_EQ(path.rfind(work.path() + "/run-", 0), 0u) << path;
        EXPECT_EQ(path.back(), '/');
        struct stat info {};
        ASSERT_EQ(lstat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        fixtures::WriteFile(path + "loop-1.wav", "preview");
        fixtures::WriteFile(path + ".av-XXXXXX", "the tool's temporary file");
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::is_empty(work.path()));
}

TEST(RunFolder, AStartRemovesOnlyTheFoldersOfEndedRuns)
{
    fixtures::ScratchDir work;
    const std::string parent = work.path() + "/";
    // Two runs still going (in one process here: each holds a lock of its own).
    auto first = std::make_unique<RunFolder>(parent);
    const RunFolder second(parent);
    ASSERT_TRUE(first->valid());
    ASSERT_TRUE(second.valid());
    ASSERT_NE(first->path(), second.path());
    fixtures::WriteFile(first->path() + "loop-a.wav", "a");
    fixtures::WriteFile(second.path() + "loop-b.wav", "b");
    // What a killed run leaves: its folder with a preview, and no lock on it.
    const std::string ended = parent + "run-ended1";
    fs::create_directory(ended);
    fixtures::WriteFile(ended + "/loop-c.wav", "c");
    // Things of the work folder that are not run folders stay whatever they are.
    fixtures::WriteFile(parent + "av", "the tool");
    fs::create_directory(parent + "other");

    EXPECT_EQ(RemoveAbandonedRunFolders(parent), 1);
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::exists(first->path() + "loop-a.wav"));
    EXPECT_TRUE(fs::exists(second.path() + "loop-b.wav"));
    EXPECT_TRUE(fs::exists(parent + "av"));
    EXPECT_TRUE(fs::exists(parent + "other"));

    // A folder whose lock is held by someone else (another process) stays too.
    const std::string held = parent + "run-held01";
    fs::create_directory(held);
    const int lock = open(held.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    EXPECT_EQ(RemoveAbandonedRunFolders(parent), 0);
    EXPECT_TRUE(fs::exists(held));
    close(lock);
    EXPECT_EQ(RemoveAbandonedRunFolders(parent), 1);
    EXPECT_FALSE(fs::exists(held));

    const std::string firstPath = first->path();
    first.reset();
    EXPECT_FALSE(fs::exists(firstPath));
    EXPECT_TRUE(fs::exists(second.path()));
}
