/*
 * Looks resources up in Qt's resource tree by folder and file name, ignoring case, and hands out
 * their bytes, without a copy when they are stored uncompressed. FileHoldsContents checks, on an
 * opened descriptor, that a file is this user's regular file with one link and the exact mode,
 * size and bytes. WriteFileContents runs the atomic writer's Open, Write, Flush and Replace in
 * that order, stopping at the first step that fails.
 */
#include "platform/Resources.h"

#include "base/AtomicFileWriter.h"
#include "base/UniqueFd.h"

#include <QDir>
#include <QFile>
#include <QResource>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString FindEntry(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    // The first entry equal to the name, ignoring case, wins; the returned path keeps the entry's
    // own spelling.
    for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

}  // namespace

QString FindResource(const QString& type, const QString& name)
{
    const QString folder = FindEntry(QStringLiteral(":/"), type);
    return folder.isEmpty() ? QString() : FindEntry(folder, name);
}

std::optional<QByteArray> LoadResource(const QString& type, const QString& name)
{
    const QString path = FindResource(type, name);
    if (path.isEmpty())
        return std::nullopt;
    // A resource stored uncompressed is handed out where it lies in the program, not copied.
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()));
    // A compressed resource is read through QFile, which gives its unpacked bytes.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool FileHoldsContents(const std::string& path, const QByteArray& bytes, mode_t mode)
{
    // O_NOFOLLOW makes a symbolic link fail to open, and O_NONBLOCK keeps the open of a FIFO from
    // waiting for a writer.
    const base::UniqueFd fd(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid() ||
        info.st_nlink != 1 || (info.st_mode & 07777) != mode || info.st_size != off_t(bytes.size()))
        return false;
    QByteArray held(bytes.size(), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < held.size()) {
        const ssize_t n = pread(fd.get(), held.data() + got, std::size_t(held.size() - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the file ended before the expected size, so the check fails rather than
        // looping forever.
        if (n <= 0)
            return false;
        got += n;
    }
    return held == bytes;
}

bool ReplaceFileContents(const std::string& path, const QByteArray& bytes, mode_t mode, bool syncToDisk)
{
    return WriteFileContents(path, bytes, mode, syncToDisk) == 0;
}

int WriteFileContents(const std::string& path, const QByteArray& bytes, mode_t mode, bool syncToDisk)
{
    base::AtomicFileWriter::Options options;
    options.syncToDisk = syncToDisk;
    base::AtomicFileWriter writer(path, options);
    int error = writer.Open();
    if (error == 0)
        error = writer.Write(bytes.constData(), std::size_t(bytes.size()));
    if (error == 0)
        error = writer.Flush(mode);
    if (error == 0)
        error = writer.Replace();
    return error;
}
