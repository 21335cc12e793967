#pragma once
// For tests of the encoder tool's life: a long song that keeps the tool busy for seconds,
// and the processes that run a given program.
#include <dirent.h>
#include <limits.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

#include "support/Fixtures.h"

namespace fixtures {

// A WAV of silence, 8000 Hz mono 16-bit, minutes long: a header and then a hole, so that
// it takes no room on the disk.
inline bool MakeLongSilence(const std::string& path, int minutes)
{
    const std::uint32_t dataBytes = std::uint32_t(minutes) * 60 * 8000 * 2;
    std::string header = "RIFF";
    const auto append = [&header](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header += char(value >> (8 * i) & 0xFF);
    };
    append(36 + dataBytes, 4);
    header += "WAVEfmt ";
    append(16, 4);
    append(1, 2);      // PCM
    append(1, 2);      // mono
    append(8000, 4);
    append(16000, 4);  // bytes a second
    append(2, 2);
    append(16, 2);
    header += "data";
    append(dataBytes, 4);
    WriteFile(path, header);
    return truncate(path.c_str(), off_t(header.size()) + dataBytes) == 0;
}

// The ids of the processes that now run the program at path (their /proc/<pid>/exe).
inline std::vector<pid_t> ProcessesRunning(const std::string& program)
{
    std::vector<pid_t> found;
    DIR* proc = opendir("/proc");
    if (!proc)
        return found;
    while (const dirent* entry = readdir(proc)) {
        const std::string name = entry->d_name;
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        char target[PATH_MAX + 1];
        const ssize_t n = readlink(("/proc/" + name + "/exe").c_str(), target, PATH_MAX);
        if (n > 0 && std::string(target, std::size_t(n)) == program)
            found.push_back(pid_t(std::stol(name)));
    }
    closedir(proc);
    return found;
}

}  // namespace fixtures
