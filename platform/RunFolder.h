#pragma once
// A folder of this run of the program inside the work folder, for files that live only as
// long as the run (the loop's preview, the files offered to a phone): named "run-XXXXXX",
// private (mode 0700), and held with a lock (flock) while the object lives. The object
// removes the folder with what is in it when it goes. A run that is killed cannot; a
// later start removes what it left (RemoveAbandonedRunFolders). A folder is removed only
// by whoever holds its lock, and a run keeps a folder only once it holds the lock of the
// very folder its name leads to, so the folder of a run that is still going is never
// touched.
#include <string>

#include "base/UniqueFd.h"

class RunFolder {
public:
    // Makes the folder in parent (ending in "/"); valid() tells whether that worked.
    explicit RunFolder(const std::string& parent);
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    bool valid() const { return lock_.valid(); }
    // The folder's path, ending in "/"; empty when it could not be made.
    const std::string& path() const { return path_; }
    // Removes the folder with its files at once, for a run that a signal ends without
    // unwinding; the lock is held until the process ends.
    void RemoveNow() const;

private:
    std::string path_;
    base::UniqueFd lock_;   // the folder, open and locked
};

// Removes the run folders in parent (ending in "/") whose runs have ended, with the files
// in them; returns how many. The folders of running instances stay.
int RemoveAbandonedRunFolders(const std::string& parent);
