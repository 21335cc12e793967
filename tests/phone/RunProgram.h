#pragma once
// Runs a helper program of the tests (ip, curl, ss, zbarimg) by its argument vector.
#include <string>
#include <vector>

namespace phone_test {

struct CommandResult {
    int exitCode = -1;
    std::string output;  // standard output
};
// Runs a program (searched on PATH) with standard input from /dev/null and standard
// error discarded, and waits for it.
CommandResult RunProgram(const std::vector<std::string>& arguments);

}  // namespace phone_test
