#pragma once
// Copies a finished ringtone file onto a mounted phone (phone/MountedPhones.h), into the
// folder Android lists tones of its type from: Ringtones/, Notifications/ or Alarms/ of the
// phone's storage, created when missing (a folder already there in another case, such as
// "ringtones", is used). The file is copied as it is, so the title tag our export wrote
// stays: it is the name the phone's list shows.
//
// Whole or not at all. The file is first copied under a hidden temporary name in that
// folder (".tallowick-<random>.part", which the phone's media scanner skips), its size
// checked (and, on a local disk, its bytes flushed), and only then renamed to its name.
// On any failure (a full phone, one unplugged, an I/O error, Cancel) the temporary file is
// deleted, and the folder too when this copy created it, so nothing is left behind on a
// phone that is still there; the result carries a message for the user.
//
// A phone's backend may lack the rename. GIO's move is tried first (a plain rename on a
// local disk, atomic even when replacing); where the backend has no move (gvfs's MTP
// backend has none) the temporary file is renamed in place, after deleting the file it
// replaces, since MTP would keep two files of the same name; where that is missing too, the
// temporary file is deleted and the ringtone copied straight to its name, and a partial
// file is deleted on failure. On those backends a replace that fails after the old file
// was deleted leaves neither.
//
// An existing file of the same name is never replaced unless asked: Copy() then answers
// Exists, the caller asks the user, and calls again with replace set.
//
// Copy() blocks until the file is on the phone (over MTP, a second or two for a ringtone):
// call it on a worker thread. Cancel() may be called from any thread.
#include "phone/MountedPhones.h"
#include "ringtone/ToneType.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

typedef struct _GCancellable GCancellable;

namespace phone {

enum class CopyOutcome {
    Copied,  // the file is on the phone under its name
    Exists,  // a file of that name is there and was left alone: ask, then copy with replace
    Failed,  // nothing was copied; message says why
};

struct CopyResult {
    CopyOutcome outcome = CopyOutcome::Failed;
    // Failed: for the user, e.g. "The phone is full: ..." or "The phone was disconnected.".
    // Exists: which file is in the way. Copied: empty.
    QString message;
    // Copied and Exists: the file on the phone (a GIO URI).
    std::string targetUri;
};

class PhoneCopy {
public:
    explicit PhoneCopy(MountedPhone phone);
    PhoneCopy(const PhoneCopy&) = delete;
    PhoneCopy& operator=(const PhoneCopy&) = delete;

    // Copies the local file sourcePath into the phone's folder for the tone type, named
    // fileName (one name, no folder: "Song.ogg", "Song (notification).ogg").
    CopyResult Copy(const std::string& sourcePath, const std::string& fileName, ToneType type, bool replace = false);

    // Called on the copying thread as the bytes reach the phone (bytes so far, all of them),
    // for a progress bar; an MTP phone may report only the end.
    using Progress = std::function<void(int64_t copied, int64_t total)>;
    void SetProgress(Progress progress) { progress_ = std::move(progress); }

    // Stops the copy that is running, which then fails with a cancelled message and
    // leaves nothing behind. A later Copy() is not affected.
    void Cancel();

private:
    class Attempt;

    MountedPhone phone_;
    Progress progress_;
    std::mutex mutex_;
    GCancellable* running_ = nullptr;  // the running copy's, while it runs
};

}  // namespace phone
