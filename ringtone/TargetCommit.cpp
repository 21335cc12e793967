#include "ringtone/TargetCommit.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int PutInPlace(const std::string& written, const std::string& target, bool replace)
{
    if (replace)
        return std::rename(written.c_str(), target.c_str()) == 0 ? 0 : errno;
    if (renameat2(AT_FDCWD, written.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    // A file system that cannot rename without replacing: a hard link, too, is made only
    // where no name exists.
    if (link(written.c_str(), target.c_str()) == 0) {
        unlink(written.c_str());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return errno;
    // One that has neither (some FUSE file systems): the name is looked at first, which
    // leaves the short moment between the two to chance.
    struct stat info {};
    if (lstat(target.c_str(), &info) == 0)
        return EEXIST;
    return std::rename(written.c_str(), target.c_str()) == 0 ? 0 : errno;
}
