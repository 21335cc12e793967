// Ending a running encoder tool from another thread (ToolStop), as the looped preview
// does when the loop is stopped while its file is still being rendered.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

#include "base/UniqueFd.h"
#include "export/RunAndWait.h"
#include "support/Fixtures.h"

namespace {

// O_PATH gives a descriptor that only names the file or folder, without opening it for reading;
// RunAndWait is handed the program and its folder as such descriptors.
base::UniqueFd OpenPath(const std::string& path)
{
    return base::UniqueFd(open(path.c_str(), O_PATH | O_CLOEXEC));
}

void WriteScript(const std::string& path, const std::string& body)
{
    fixtures::WriteFile(path, "#!/bin/sh\n" + body);
    // Mode 0700 lets the owner execute the script, and the shebang line written first makes the
    // system run it with /bin/sh.
    chmod(path.c_str(), 0700);
}

TEST(ToolStop, EndsARunningToolAtOnce)
{
    fixtures::ScratchDir scratch;
    const std::string tool = scratch.file("tool");
    WriteScript(tool, "echo started > started\nsleep 30\necho ended > ended\n");
    const base::UniqueFd program = OpenPath(tool);
    const base::UniqueFd folder = OpenPath(scratch.path());
    ToolStop stop;
    // The stop is sent only after the script has written its marker file, so this test covers a
    // tool that is already running rather than one stopped before it starts.
    std::thread stopper([&] {
        while (!std::filesystem::exists(scratch.file("started")))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        stop.Stop();
    });
    const RunResult result = RunAndWait(program.get(), {"tool"}, folder.get(), {}, &stop);
    stopper.join();
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.exitCode, -1);
    EXPECT_EQ(result.message, "The encoder tool was ended by signal Terminated");
    EXPECT_TRUE(stop.Stopped());
    // The script writes its marker files into its working directory, so these checks rely on the
    // tool running in the scratch folder; a missing ended file shows the 30-second sleep was cut
    // short.
    EXPECT_FALSE(std::filesystem::exists(scratch.file("ended")));
}

TEST(ToolStop, AStopBeforeTheStartEndsTheToolAsItStarts)
{
    fixtures::ScratchDir scratch;
    const std::string tool = scratch.file("tool");
    WriteScript(tool, "sleep 2\necho ended > ended\n");
    const base::UniqueFd program = OpenPath(tool);
    const base::UniqueFd folder = OpenPath(scratch.path());
    ToolStop stop;
    // Stopped before the run: if the stop were ignored, the script would write its ended file
    // after 2 seconds.
    stop.Stop();
    const RunResult result = RunAndWait(program.get(), {"tool"}, folder.get(), {}, &stop);
    EXPECT_EQ(result.exitCode, -1);
    EXPECT_FALSE(std::filesystem::exists(scratch.file("ended")));
}

TEST(ToolStop, AnUnusedStopLeavesTheRunAsItWas)
{
    fixtures::ScratchDir scratch;
    const std::string tool = scratch.file("tool");
    WriteScript(tool, "echo 'last words' >&2\nexit 4\n");
    const base::UniqueFd program = OpenPath(tool);
    const base::UniqueFd folder = OpenPath(scratch.path());
    ToolStop stop;
    const RunResult result = RunAndWait(program.get(), {"tool"}, folder.get(), {}, &stop);
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.exitCode, 4);
    // Without a stop, the tool's standard error line becomes the message and its own exit code 4
    // is kept.
    EXPECT_EQ(result.message, "last words");
    EXPECT_FALSE(stop.Stopped());
}

}  // namespace
