#pragma once
// Running `tallowick --ringtone` as its own process for the tests, with no display of any
// kind (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset) and the work folder in a
// scratch runtime folder, and reading what it tells.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/Fixtures.h"

namespace ringtone_runs {

// The scratch runtime folder that holds the work folder of every run.
inline const std::string& RuntimeFolder()
{
    static fixtures::ScratchDir runtime;
    return runtime.path();
}

// The command line of `tallowick ARGS` run from the folder `in` (no "--ringtone" added).
inline std::vector<std::string> ProgramLine(const std::string& in, const std::vector<std::string>& args)
{
    std::vector<std::string> argv{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                                  "-C",  in,   "XDG_RUNTIME_DIR=" + RuntimeFolder(), TALLOWICK_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

// Runs `tallowick --ringtone ARGS` from the folder `in`.
inline fixtures::ToolResult RunRingtones(const std::string& in, const std::vector<std::string>& args)
{
    std::vector<std::string> all{"--ringtone"};
    all.insert(all.end(), args.begin(), args.end());
    return fixtures::RunTool(ProgramLine(in, all));
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline bool HasLine(const std::string& text, const std::string& line)
{
    const auto lines = Lines(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace ringtone_runs
