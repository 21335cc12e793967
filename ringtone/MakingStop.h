#pragma once
// Ending a run of ringtones early, as a signal to the program asks: every encoder tool
// that runs is ended (it leaves no file of its own behind), none starts after that, no
// ringtone is put in place after that, and the ringtones written but not yet put in place
// are removed. The ringtone makers of the run report to it from their threads; another
// thread stops the run.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>

class ToolStop;

class MakingStop {
public:
    // Ends the run: stops every running tool and lets no other start, waits until they
    // have ended (at most `wait`), then removes the files not yet put in place. Returns
    // whether every tool ended in time.
    bool StopAll(std::chrono::milliseconds wait);
    bool Stopped() const;

    // A maker is about to run a tool under `tool`, which writes `temporary`. False once the
    // run is stopped: the tool must not run then.
    bool Begin(ToolStop& tool, const std::string& temporary);
    // The tool has ended; its file stays registered until Finish.
    void ToolEnded(ToolStop& tool);
    // Puts the tool's file in place with `commit` unless the run is stopped, and forgets
    // the file either way. False when the run is stopped: the caller removes the file.
    bool Finish(const std::string& temporary, const std::function<void()>& commit);

private:
    mutable std::mutex mutex_;
    std::condition_variable toolEnded_;
    bool stopped_ = false;
    std::set<ToolStop*> tools_;
    std::set<std::string> temporaries_;
};
