/*
 * Moves the test program into a mount namespace of its own and lays empty RAM disks over /media
 * and /mnt, recording the outcome in one shared PrivateMedia that CurrentPrivateMedia returns
 * later. StandInPhone mounts a tmpfs at a path, makes its folders, keeps the first error in
 * error_, and on destruction detaches the mount and removes its folder. FolderEntries lists a
 * folder's names for the tests.
 */
#include "phone/StandInPhones.h"

#include <gio/gio.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace phone_test {

namespace {

PrivateMedia& State()
{
    static PrivateMedia state;
    return state;
}

std::string ErrnoText(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

}  // namespace

PrivateMedia EnterPrivateMedia()
{
    PrivateMedia& state = State();
    // Checked first so a run without root gets a plain reason to skip instead of a failing system
    // call.
    if (geteuid() != 0) {
        state.whyNot = "mounting a stand-in phone needs root";
        return state;
    }
    if (unshare(CLONE_NEWNS) != 0) {
        state.whyNot = ErrnoText("unshare(CLONE_NEWNS)");
        return state;
    }
    // Nothing mounted from here on reaches the machine's mount table.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        state.whyNot = ErrnoText("making the mounts private");
        return state;
    }
    for (const char* folder : {"/media", "/mnt"}) {
        std::error_code ignored;
        // A failure here is left to the mount below, which then fails and reports it.
        std::filesystem::create_directories(folder, ignored);
        if (mount("tallowick-test", folder, "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0755") != 0) {
            state.whyNot = ErrnoText(std::string("mounting an empty RAM disk on ") + folder);
            return state;
        }
    }
    state.ready = true;
    return state;
}

const PrivateMedia& CurrentPrivateMedia()
{
    return State();
}

StandInPhone::StandInPhone(std::string mountPath, const std::vector<std::string>& folders, const std::string& size)
    : path_(std::move(mountPath))
{
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) {
        error_ = "cannot make " + path_ + ": " + error.message();
        return;
    }
    const std::string options = "size=" + size + ",mode=0755";
    if (mount("phone", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        error_ = ErrnoText("mounting a RAM disk on " + path_);
        return;
    }
    // Set before the folders are made, so if a folder fails the destructor still unmounts the
    // disk.
    mounted_ = true;
    for (const std::string& folder : folders) {
        std::filesystem::create_directories(file(folder), error);
        if (error) {
            error_ = "cannot make " + folder + ": " + error.message();
            return;
        }
    }
}

StandInPhone::~StandInPhone()
{
    Unmount();
    // rmdir fails and leaves the folder while it is still a mount point or holds files.
    rmdir(path_.c_str());
}

bool StandInPhone::Unmount()
{
    // MNT_DETACH detaches the disk even while files on it are open; a second call returns true
    // without unmounting again.
    if (mounted_ && umount2(path_.c_str(), MNT_DETACH) == 0)
        mounted_ = false;
    return !mounted_;
}

std::string StandInPhone::uri() const
{
    GFile* file = g_file_new_for_path(path_.c_str());
    char* uri = g_file_get_uri(file);
    std::string result = uri;
    g_free(uri);
    g_object_unref(file);
    return result;
}

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace phone_test
