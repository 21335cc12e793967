#pragma once
// The work folder that holds the encoder tool, as the window and the ringtone command
// both prepare it before their first export.
#include <QString>
#include <string>

// The name of the work folder under the temporary directory.
inline const char* const kWorkFolderName = "Quimbrel";
// The encoder tool's resource (type and name); its file name is the export's kToolFileName.
inline const char* const kToolResourceType = "exefile";
inline const char* const kToolResourceName = "av";

struct WorkFolder {
    std::string path;       // ending in "/"
    bool trusted = false;   // passed the private-folder checks: only then written into or run from
    // The errno with which writing the encoder tool failed (ENOSPC on a full disk), so
    // that an export that finds no tool can name the cause; 0 when it was written, or when
    // the program holds no tool to write.
    int toolWriteError = 0;
};

// Writes the bytes of the named resource (type and name without regard to case) to
// DestFile, with its run bit, replacing any earlier file only once the new one is
// complete; a file of ours that already holds exactly these bytes with the run bit is
// left as it is. True on success; false when the resource is missing or the file cannot
// be written, in which case an earlier file stays as it was. This runs at every start,
// before anything runs the file, so start-up does not wait for it to reach the disk.
bool ExtractResourceToFile(const QString& ResType, const QString& ResName, const QString& DestFile);

// Chooses the work folder under the temporary directory, makes it private and, when it is
// trusted, writes the encoder tool into it and removes the run folders that killed runs
// left there (platform/RunFolder.h).
WorkFolder MakeWorkFolder();
