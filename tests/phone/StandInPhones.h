#pragma once
// Stand-ins for Android phones on the cable: small RAM disks (tmpfs) with a phone's folders,
// mounted under /media where the desktop mounts a phone that shows itself as a disk, so
// that GIO lists them as it lists a real one.
//
// The cable test program moves itself into a mount namespace of its own first (unshare,
// before any thread exists), keeps its mounts from reaching the machine's, and lays empty
// RAM disks over /media and /mnt: the machine's own mounts there are hidden from the
// tests, nothing is made in the machine's folders, and every mount vanishes with the
// program however it ends. Mounting needs root; elsewhere the cable tests skip.
#include <string>
#include <vector>

namespace phone_test {

struct PrivateMedia {
    bool ready = false;
    std::string whyNot;  // why the cable tests skip
};

// Call once at the start of main, before any thread exists.
PrivateMedia EnterPrivateMedia();
const PrivateMedia& CurrentPrivateMedia();

// A RAM disk of the given size mounted at mountPath (its folder made first), holding the
// given folders (paths relative to its root, "Internal shared storage/DCIM" makes both).
// Unmounted, and its mount folder removed, when the object goes away.
class StandInPhone {
public:
    StandInPhone(std::string mountPath, const std::vector<std::string>& folders, const std::string& size = "1m");
    ~StandInPhone();
    StandInPhone(const StandInPhone&) = delete;
    StandInPhone& operator=(const StandInPhone&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }
    std::string file(const std::string& relative) const { return path_ + "/" + relative; }
    std::string uri() const;
    // Unplugs it: the disk goes, the empty mount folder stays, as after a real unplug.
    bool Unmount();

private:
    std::string path_;
    bool mounted_ = false;
    std::string error_;
};

// The names in a folder, sorted, hidden ones too; empty when it cannot be read.
std::vector<std::string> FolderEntries(const std::string& folder);

}  // namespace phone_test
