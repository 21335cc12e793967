#pragma once
// The ringtone command's command line: `tallowick --ringtone [OPTIONS] FILE...`, read in
// the manner of getopt_long (long options with "=VALUE" or the value as the next word,
// short options, "--" ending the options, options and files in any order). It only
// reads: the files are not looked at here.
#include <optional>
#include <string>
#include <vector>

#include "ringtone/RingtoneMaker.h"

// What is made of each song, and the run's own settings.
struct RingtoneSettings : RingtoneRecipe {
    std::string outputFolder;               // empty: beside each song
    bool replace = false;                   // whether an existing ringtone may be replaced
    bool skipExisting = false;              // a song whose ringtone is there is skipped, not told as kept
    bool recursive = false;                 // folders are walked for songs
    bool dryRun = false;                    // the suggestions are told, nothing is written
    bool porcelain = false;                 // one tab-separated line a song on standard output
    bool quiet = false;                     // only what went wrong is told
    int jobs = 1;                           // songs at once
    bool send = false;                      // offer the one song's ringtone to a phone on the local network
    std::vector<std::string> songs;         // as named: files, and with recursive folders
};

class RingtoneCommandLine {
public:
    enum class Action {
        Run,       // make the ringtones
        Help,      // print the help and end well
        Version,   // print the version and end well
        Wrong,     // the command line is wrong: error() says why
    };

    // Reads the arguments that follow "--ringtone"; cores is the default for --jobs.
    RingtoneCommandLine(const std::vector<std::string>& arguments, int cores);

    Action action() const { return action_; }
    const RingtoneSettings& settings() const { return settings_; }
    const std::string& error() const { return error_; }

    // The help text (--help), and the line that points to it after a wrong command line.
    static std::string HelpText();
    static std::string UsageHint();

private:
    void Read(const std::vector<std::string>& arguments);
    void Check();
    void CheckLength(const std::string& format);
    void CheckSend();
    void Wrong(const std::string& why);

    Action action_ = Action::Run;
    RingtoneSettings settings_;
    std::string error_;
    bool lengthGiven_ = false;
    bool pickGiven_ = false;
    // The options given that only a run writing beside the songs knows, as written: --send
    // refuses them.
    std::vector<std::string> notForSending_;
};
