#include "export/ToolExport.h"

#include <optional>
#include <sys/stat.h>

#include "export/RunAndWait.h"
#include "export/ToolText.h"
#include "platform/PrivateFolder.h"

namespace {

const char* const kContext = "ToolExport";

// What tells one version of a file from the next: the tool writes a new file and
// renames it over the target, so a written target is a new inode, or at least a later
// change time.
struct FileStamp {
    dev_t device;
    ino_t inode;
    struct timespec changed;
};

std::optional<FileStamp> StampOf(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_ctim};
}

// Whether the file at path was written after the stamp taken before (none: it did not
// exist then).
bool WrittenSince(const std::string& path, const std::optional<FileStamp>& before)
{
    const auto now = StampOf(path);
    if (!now)
        return false;
    if (!before)
        return true;
    if (now->device != before->device || now->inode != before->inode)
        return true;
    return now->changed.tv_sec > before->changed.tv_sec ||
           (now->changed.tv_sec == before->changed.tv_sec && now->changed.tv_nsec > before->changed.tv_nsec);
}

}  // namespace

std::string RunExport(const ExportRequest& request, const std::string& workDir, bool workDirTrusted,
                      const std::function<void(int percent)>& onProgress, ToolStop* stop)
{
    const char* commandTemplate = CommandTemplateFor(request.target);
    if (!commandTemplate)
        return ToolText(kContext, QT_TRANSLATE_NOOP("ToolExport", "Only .mp3, .amr, .m4r and .ogg targets can be written: %1"),
                        request.target);
    const auto tool = workDirTrusted ? OpenPrivateProgram(workDir, kToolFileName) : std::nullopt;
    if (!tool)
        //: %1 is the encoder tool's path
        return ToolText(kContext,
                        QT_TRANSLATE_NOOP("ToolExport",
                                          "The encoder tool is unavailable: %1 is missing or could be changed by other users."),
                        workDir + kToolFileName);
    const ToolCommandLine command = FillCommandTemplate(commandTemplate, request.source, request.startTime,
                                                        request.cutLength, request.target, request.options, request.tags);
    const auto before = StampOf(request.target);
    const RunResult run = RunAndWait(tool->program.get(), command.arguments, tool->folder.get(), onProgress, stop);
    if (!run.started)
        //: %1 is the system's reason
        return ToolText(kContext, QT_TRANSLATE_NOOP("ToolExport", "The encoder tool could not be started: %1"), run.message);
    if (run.exitCode != 0)
        return run.message.empty() ? ToolText(kContext, QT_TRANSLATE_NOOP("ToolExport", "The encoder tool failed (exit status %1)."),
                                              std::to_string(run.exitCode))
                                   : run.message;
    if (!WrittenSince(request.target, before))
        return ToolText(kContext, QT_TRANSLATE_NOOP("ToolExport", "The encoder tool wrote no file at %1"), request.target);
    return {};
}
