#include "phone/PhoneCopy.h"

#include "phone/GioHandles.h"

#include <QCoreApplication>
#include <QLocale>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace phone {

namespace {

// The copy takes the folder's default permissions, not the private ones of the work
// folder's file, so that the phone's media scanner may read it on a disk that keeps them.
constexpr GFileCopyFlags kCopyFlags = G_FILE_COPY_TARGET_DEFAULT_PERMS;

// The longest file name the phones' file systems take, in bytes.
constexpr size_t kLongestFileName = 255;

QString Quoted(const std::string& name)
{
    return QCoreApplication::translate("PhoneCopy", "\u201c%1\u201d").arg(QString::fromUtf8(name.c_str()));
}

QString SizeText(goffset bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// One name inside the folder: nothing that climbs out of it, names a folder, or hides.
bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name.size() <= kLongestFileName && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos && name.front() != '.';
}

std::string TemporaryName()
{
    char name[32];
    std::snprintf(name, sizeof name, ".tallowick-%08x.part", unsigned(g_random_int()));
    return name;
}

// Whether the local folder is still a mount point: a disk unplugged leaves the empty
// folder it was mounted on, whose device is its parent's.
bool IsMountPoint(const std::string& path)
{
    struct stat mounted {};
    struct stat parent {};
    if (stat(path.c_str(), &mounted) != 0 || !S_ISDIR(mounted.st_mode))
        return false;
    const std::string parentPath = gio::TakeString(g_path_get_dirname(path.c_str()));
    return stat(parentPath.c_str(), &parent) == 0 && (mounted.st_dev != parent.st_dev || mounted.st_ino == parent.st_ino);
}

// Sets error from errno, as GIO does for its own calls.
void SetErrnoError(gio::Error& error, int code)
{
    g_set_error_literal(error.out(), G_IO_ERROR, g_io_error_from_errno(code), g_strerror(code));
}

// Flushes a local file's bytes to the disk, so that unplugging right after the copy
// loses nothing. Files of other backends are on the phone once their copy returned.
bool FlushToDisk(GFile* file, gio::Error& error)
{
    if (!g_file_is_native(file))
        return true;
    const std::string path = gio::TakeString(g_file_get_path(file));
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetErrnoError(error, errno);
        return false;
    }
    const bool flushed = fsync(fd) == 0;
    const int code = errno;
    close(fd);
    if (!flushed)
        SetErrnoError(error, code);
    return flushed;
}

}  // namespace

// One call of Copy(): the files it touched, so that a failure removes exactly those.
class PhoneCopy::Attempt {
public:
    Attempt(const MountedPhone& phone, const Progress& progress, GCancellable* cancellable, const std::string& fileName,
            ToneType type, bool replace)
        : phone_(phone), progress_(progress), cancellable_(cancellable), fileName_(fileName), type_(type),
          replace_(replace)
    {
    }

    CopyResult Run(const std::string& sourcePath)
    {
        if (!IsPlainFileName(fileName_))
            return Failure(QCoreApplication::translate("PhoneCopy", "%1 cannot be the name of a file on the phone.")
                               .arg(Quoted(fileName_)));
        if (phone_.storageUri.empty())
            return Failure(QCoreApplication::translate("PhoneCopy",
                                                       "%1 shows no storage. Unlock the phone and choose File "
                                                       "transfer in its USB settings, then try again.")
                               .arg(QString::fromStdString(phone_.name)));
        storage_.reset(g_file_new_for_uri(phone_.storageUri.c_str()));
        if (PhoneIsGone())
            return Failure(QCoreApplication::translate("PhoneCopy", "The phone was disconnected."));

        source_.reset(g_file_new_for_path(sourcePath.c_str()));
        gio::Ref<GFileInfo> sourceInfo(g_file_query_info(source_.get(), G_FILE_ATTRIBUTE_STANDARD_SIZE,
                                                         G_FILE_QUERY_INFO_NONE, cancellable_, error_.out()));
        if (!sourceInfo)
            return Failure(QCoreApplication::translate("PhoneCopy", "The ringtone could not be read: %1")
                               .arg(QString::fromStdString(error_.Message())));
        sourceSize_ = g_file_info_get_size(sourceInfo.get());

        if (!OpenFolder())
            return FailureFromError();
        target_.reset(g_file_get_child(folder_.get(), fileName_.c_str()));
        const GFileType existing = TargetType();
        if (existing == G_FILE_TYPE_DIRECTORY)
            return Failure(QCoreApplication::translate("PhoneCopy", "%1 is a folder on the phone.")
                               .arg(Quoted(fileName_)));
        if (existing != G_FILE_TYPE_UNKNOWN && !replace_)
            return InTheWay();
        if (error_)
            return FailureFromError();

        temp_.reset(g_file_get_child(folder_.get(), TemporaryName().c_str()));
        if (!g_file_copy(source_.get(), temp_.get(), kCopyFlags, cancellable_, ProgressCallback(), this, error_.out()) ||
            !IsComplete(temp_.get()) || g_cancellable_set_error_if_cancelled(cancellable_, error_.out()))
            return FailureFromError();
        return PutInPlace();
    }

private:
    GFileProgressCallback ProgressCallback() const { return progress_ ? &Attempt::ReportProgress : nullptr; }
    static void ReportProgress(goffset copied, goffset total, gpointer attempt)
    {
        static_cast<Attempt*>(attempt)->progress_(copied, total);
    }

    // The folder for the type: one already there in any case, else a new one.
    bool OpenFolder()
    {
        const char* wanted = PhoneFolderName(type_);
        gio::Ref<GFileEnumerator> enumerator(g_file_enumerate_children(
            storage_.get(), G_FILE_ATTRIBUTE_STANDARD_NAME "," G_FILE_ATTRIBUTE_STANDARD_TYPE,
            G_FILE_QUERY_INFO_NONE, cancellable_, error_.out()));
        if (!enumerator)
            return false;
        std::string found;
        while (gio::Ref<GFileInfo> info{g_file_enumerator_next_file(enumerator.get(), cancellable_, error_.out())}) {
            const char* name = g_file_info_get_name(info.get());
            if (g_file_info_get_file_type(info.get()) != G_FILE_TYPE_DIRECTORY || strcasecmp(name, wanted) != 0)
                continue;
            if (found.empty() || std::strcmp(name, wanted) == 0)
                found = name;
        }
        if (error_)
            return false;
        folder_.reset(g_file_get_child(storage_.get(), found.empty() ? wanted : found.c_str()));
        if (!found.empty())
            return true;
        if (g_file_make_directory(folder_.get(), cancellable_, error_.out())) {
            createdFolder_ = true;
            return true;
        }
        if (error_.Is(G_IO_ERROR_EXISTS)) {  // made meanwhile by someone else
            error_.clear();
            return true;
        }
        return false;
    }

    // The type of what has the target's name; UNKNOWN when nothing has (or on an error,
    // left in error_).
    GFileType TargetType()
    {
        gio::Ref<GFileInfo> info(g_file_query_info(target_.get(), G_FILE_ATTRIBUTE_STANDARD_TYPE,
                                                   G_FILE_QUERY_INFO_NOFOLLOW_SYMLINKS, cancellable_, error_.out()));
        if (!info) {
            if (error_.Is(G_IO_ERROR_NOT_FOUND))
                error_.clear();
            return G_FILE_TYPE_UNKNOWN;
        }
        const GFileType type = g_file_info_get_file_type(info.get());
        return type == G_FILE_TYPE_UNKNOWN ? G_FILE_TYPE_REGULAR : type;
    }

    // The copy has all the ringtone's bytes, and a local disk holds them.
    bool IsComplete(GFile* copy)
    {
        gio::Ref<GFileInfo> info(g_file_query_info(copy, G_FILE_ATTRIBUTE_STANDARD_SIZE, G_FILE_QUERY_INFO_NONE,
                                                   cancellable_, error_.out()));
        if (!info)
            return false;
        if (g_file_info_get_size(info.get()) != sourceSize_) {
            g_set_error(error_.out(), G_IO_ERROR, G_IO_ERROR_PARTIAL_INPUT,
                        "the copy holds %" G_GOFFSET_FORMAT " of the ringtone's %" G_GOFFSET_FORMAT " bytes",
                        g_file_info_get_size(info.get()), sourceSize_);
            return false;
        }
        return FlushToDisk(copy, error_);
    }

    // Gives the complete temporary file its name: a move (rename) where the backend has
    // one, else a rename in place, else a straight copy to the name.
    CopyResult PutInPlace()
    {
        const auto flags = GFileCopyFlags(G_FILE_COPY_NO_FALLBACK_FOR_MOVE | (replace_ ? G_FILE_COPY_OVERWRITE : 0));
        if (g_file_move(temp_.get(), target_.get(), flags, cancellable_, nullptr, nullptr, error_.out()))
            return Placed();
        if (error_.Is(G_IO_ERROR_EXISTS) && !replace_)
            return InTheWay();
        if (!error_.Is(G_IO_ERROR_NOT_SUPPORTED))
            return FailureFromError();
        error_.clear();

        // No move (gvfs's MTP backend): rename in place, once the name is free, since MTP
        // would keep two files of one name.
        if (replace_) {
            if (!g_file_delete(target_.get(), cancellable_, error_.out()) && !error_.Is(G_IO_ERROR_NOT_FOUND))
                return FailureFromError();
            error_.clear();
        } else if (TargetType() != G_FILE_TYPE_UNKNOWN) {
            return InTheWay();
        }
        gio::Ref<GFile> renamed(g_file_set_display_name(temp_.get(), fileName_.c_str(), cancellable_, error_.out()));
        if (renamed)
            return Placed();
        if (!error_.Is(G_IO_ERROR_NOT_SUPPORTED))
            return FailureFromError();
        error_.clear();

        // No rename either: copy straight to the name.
        g_file_delete(temp_.get(), nullptr, nullptr);
        temp_.reset();
        writingTarget_ = true;
        const auto copyFlags = GFileCopyFlags(kCopyFlags | (replace_ ? G_FILE_COPY_OVERWRITE : 0));
        if (!g_file_copy(source_.get(), target_.get(), copyFlags, cancellable_, ProgressCallback(), this, error_.out())) {
            if (error_.Is(G_IO_ERROR_EXISTS) && !replace_) {
                writingTarget_ = false;  // not ours
                return InTheWay();
            }
            return FailureFromError();
        }
        if (!IsComplete(target_.get()))
            return FailureFromError();
        writingTarget_ = false;
        return Placed();
    }

    CopyResult Placed()
    {
        temp_.reset();  // it has become the target
        if (g_file_is_native(folder_.get())) {
            // The rename itself reaches the disk too.
            const std::string path = gio::TakeString(g_file_get_path(folder_.get()));
            const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd >= 0) {
                fsync(fd);
                close(fd);
            }
        }
        return {CopyOutcome::Copied, {}, gio::TakeString(g_file_get_uri(target_.get()))};
    }

    CopyResult InTheWay()
    {
        CleanUp();
        return {CopyOutcome::Exists,
                QCoreApplication::translate("PhoneCopy", "%1 is already in the phone's %2 folder.")
                    .arg(Quoted(fileName_), PhoneFolderName(type_)),
                gio::TakeString(g_file_get_uri(target_.get()))};
    }

    CopyResult Failure(const QString& message)
    {
        CleanUp();
        return {CopyOutcome::Failed, message, {}};
    }

    // The message for what error_ holds, told in the user's terms.
    CopyResult FailureFromError()
    {
        CleanUp();
        QString message;
        if (g_cancellable_is_cancelled(cancellable_) || error_.Is(G_IO_ERROR_CANCELLED))
            message =
                QCoreApplication::translate("PhoneCopy", "The copy was cancelled. Nothing was left on the phone.");
        else if (PhoneIsGone())
            message = QCoreApplication::translate("PhoneCopy", "The phone was disconnected.");
        else if (error_.Is(G_IO_ERROR_NO_SPACE))
            message = FullMessage();
        else if (error_.Is(G_IO_ERROR_PERMISSION_DENIED) || error_.Is(G_IO_ERROR_READ_ONLY))
            message = QCoreApplication::translate("PhoneCopy", "The phone does not allow writing into its %1 folder: %2")
                          .arg(PhoneFolderName(type_), QString::fromStdString(error_.Message()));
        else
            message =
                QCoreApplication::translate("PhoneCopy", "The ringtone could not be copied to the phone: %1")
                          .arg(QString::fromStdString(error_.Message()));
        return {CopyOutcome::Failed, message, {}};
    }

    QString FullMessage() const
    {
        gio::Error ignored;
        gio::Ref<GFileInfo> info(g_file_query_filesystem_info(storage_.get(), G_FILE_ATTRIBUTE_FILESYSTEM_FREE,
                                                              nullptr, ignored.out()));
        if (info && g_file_info_has_attribute(info.get(), G_FILE_ATTRIBUTE_FILESYSTEM_FREE)) {
            const auto free = goffset(g_file_info_get_attribute_uint64(info.get(), G_FILE_ATTRIBUTE_FILESYSTEM_FREE));
            return QCoreApplication::translate("PhoneCopy", "The phone is full: %1 needs %2 and only %3 is free. "
                                                         "Make room on the phone and try again.")
                .arg(Quoted(fileName_), SizeText(sourceSize_), SizeText(free));
        }
        return QCoreApplication::translate("PhoneCopy", 
                                           "The phone is full: %1 needs %2. Make room on the phone and try again.")
            .arg(Quoted(fileName_), SizeText(sourceSize_));
    }

    // The phone is unplugged or unmounted: its disk is no longer mounted where it was, or
    // its storage no longer answers.
    bool PhoneIsGone() const
    {
        gio::Ref<GFile> root(g_file_new_for_uri(phone_.rootUri.c_str()));
        if (g_file_is_native(root.get()) && !IsMountPoint(gio::TakeString(g_file_get_path(root.get()))))
            return true;
        gio::Error error;
        gio::Ref<GFileInfo> info(g_file_query_info(storage_.get(), G_FILE_ATTRIBUTE_STANDARD_TYPE,
                                                   G_FILE_QUERY_INFO_NONE, nullptr, error.out()));
        return !info || g_file_info_get_file_type(info.get()) != G_FILE_TYPE_DIRECTORY;
    }

    // Removes what this attempt wrote: never blocked by the cancellation that may have
    // caused the failure.
    void CleanUp()
    {
        if (temp_)
            g_file_delete(temp_.get(), nullptr, nullptr);
        temp_.reset();
        if (writingTarget_)
            g_file_delete(target_.get(), nullptr, nullptr);
        writingTarget_ = false;
        if (createdFolder_)
            g_file_delete(folder_.get(), nullptr, nullptr);  // only while empty
        createdFolder_ = false;
    }

    const MountedPhone& phone_;
    const Progress& progress_;
    GCancellable* cancellable_;
    const std::string fileName_;
    const ToneType type_;
    const bool replace_;

    gio::Error error_;
    gio::Ref<GFile> storage_;
    gio::Ref<GFile> source_;
    goffset sourceSize_ = 0;
    gio::Ref<GFile> folder_;
    bool createdFolder_ = false;
    gio::Ref<GFile> target_;
    gio::Ref<GFile> temp_;
    bool writingTarget_ = false;
};

PhoneCopy::PhoneCopy(MountedPhone phone) : phone_(std::move(phone)) {}

CopyResult PhoneCopy::Copy(const std::string& sourcePath, const std::string& fileName, ToneType type, bool replace)
{
    gio::Ref<GCancellable> cancellable(g_cancellable_new());
    {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = cancellable.get();
    }
    CopyResult result = Attempt(phone_, progress_, cancellable.get(), fileName, type, replace).Run(sourcePath);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = nullptr;
    }
    return result;
}

void PhoneCopy::Cancel()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (running_)
        g_cancellable_cancel(running_);
}

}  // namespace phone
