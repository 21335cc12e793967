#include "platform/RunFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const kRunFolderPrefix = "run-";
// A new folder whose lock a cleaning start took first is given up for another name.
constexpr int kAttempts = 5;

base::UniqueFd OpenFolder(const std::string& path)
{
    return base::UniqueFd(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Takes the folder's lock without waiting and checks that the name still leads to the
// folder locked: a start that cleaned up may have removed it before the lock was had.
bool LockAndCheck(int folder, const std::string& path)
{
    if (flock(folder, LOCK_EX | LOCK_NB) != 0)
        return false;
    struct stat held {}, named {};
    return fstat(folder, &held) == 0 && lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

std::vector<std::string> EntriesOf(int folder)
{
    std::vector<std::string> names;
    // fdopendir takes the descriptor it is given, so it gets one of its own.
    const int copy = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0)
        return names;
    DIR* dir = fdopendir(copy);
    if (!dir) {
        close(copy);
        return names;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

// Removes the locked folder's files, then the folder itself.
void RemoveLocked(int folder, const std::string& path)
{
    for (const std::string& name : EntriesOf(folder))
        unlinkat(folder, name.c_str(), 0);
    rmdir(path.c_str());
}

}  // namespace

RunFolder::RunFolder(const std::string& parent)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string name = parent + kRunFolderPrefix + "XXXXXX";
        if (!mkdtemp(name.data()))
            return;
        base::UniqueFd folder = OpenFolder(name);
        if (folder && LockAndCheck(folder.get(), name)) {
            lock_ = std::move(folder);
            path_ = name + "/";
            return;
        }
    }
}

RunFolder::~RunFolder()
{
    RemoveNow();
}

void RunFolder::RemoveNow() const
{
    if (lock_)
        RemoveLocked(lock_.get(), path_.substr(0, path_.size() - 1));
}

int RemoveAbandonedRunFolders(const std::string& parent)
{
    const base::UniqueFd parentFolder = OpenFolder(parent);
    if (!parentFolder)
        return 0;
    int removed = 0;
    for (const std::string& name : EntriesOf(parentFolder.get())) {
        if (name.rfind(kRunFolderPrefix, 0) != 0)
            continue;
        const std::string path = parent + name;
        const base::UniqueFd folder = OpenFolder(path);
        struct stat info {};
        if (!folder || fstat(folder.get(), &info) != 0 || info.st_uid != geteuid())
            continue;
        if (LockAndCheck(folder.get(), path)) {
            RemoveLocked(folder.get(), path);
            ++removed;
        }
    }
    return removed;
}
