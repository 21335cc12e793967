#pragma once
// What the program's command line asks before any window is made, and so before any
// display is needed: `tallowick --help` and `tallowick --version` (or -h, -V, anywhere
// among the arguments), answered for both uses of the program, and `tallowick --ringtone
// ...` (cli/RingtoneCommand.h). Anything else opens the window.
#include <optional>
#include <string>

// The program's exit status when the command line was answered without the window;
// nothing when the window is to open.
std::optional<int> AnswerWithoutWindow(int argc, char** argv);

// "tallowick --help": the window's use and the ringtone command's.
std::string ProgramHelpText();
