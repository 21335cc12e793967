/*
 * Turns the paths named on a command line into an ordered list of ListedSong entries. ListSongs
 * adds each named file as a Song and gives each named folder to FolderWalk, which appends to the
 * same vector by reference and so keeps the walk's order. A second pass over the finished list
 * then marks as Skipped any file whose name marks it as one of Tallowick's tones, and any file
 * already listed. Files are compared by device and inode, so two paths to one file, or a link to
 * it, count as one.
 */
#include "cli/SongList.h"

#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <utility>

#include "cli/TargetPlan.h"
#include "ringtone/OpenableFiles.h"

namespace {

using FileId = std::pair<dev_t, ino_t>;

// Lowercases only the first character, so that strerror's text reads on inside "cannot be read
// (...)".
std::string SmallFirst(std::string text)
{
    if (!text.empty())
        text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

std::string Joined(const std::string& folder, const std::string& name)
{
    // Adds a slash only where one is needed: "music" and "a.mp3" give "music/a.mp3", "music/"
    // gives the same, and an empty folder gives the bare name.
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

class FolderWalk {
public:
    explicit FolderWalk(std::vector<ListedSong>& songs) : songs_(songs) {}

    void Walk(const std::string& folder, const struct stat& info)
    {
        // Keyed by device and inode rather than by path, so a link back to a parent, or a second
        // link to one folder, ends the walk there instead of looping.
        if (!walked_.insert({info.st_dev, info.st_ino}).second)
            return;
        DIR* listing = opendir(folder.c_str());
        if (!listing) {
            songs_.push_back({folder, ListedSong::Kind::Refused, "cannot be read (" + SmallFirst(std::strerror(errno)) + ")"});
            return;
        }
        std::vector<std::string> names;
        // Every name that starts with '.' is passed over, which includes "." and "..": walking
        // those would revisit this folder and its parent.
        while (const dirent* entry = readdir(listing))
            if (entry->d_name[0] != '.')
                names.emplace_back(entry->d_name);
        closedir(listing);
        // Sorted by bytes, so the order does not depend on the order readdir returns.
        std::sort(names.begin(), names.end());
        // Subfolders after the files; a folder under its own name before a link to one,
        // so that a song is listed under the path that holds it.
        std::vector<std::pair<std::string, struct stat>> subfolders, linkedFolders;
        for (const std::string& name : names) {
            const std::string path = Joined(folder, name);
            struct stat entryInfo {}, linkInfo {};
            // A link is followed; one that leads nowhere is passed over.
            if (stat(path.c_str(), &entryInfo) != 0 || lstat(path.c_str(), &linkInfo) != 0)
                continue;
            if (S_ISDIR(entryInfo.st_mode))
                (S_ISLNK(linkInfo.st_mode) ? linkedFolders : subfolders).emplace_back(path, entryInfo);
            else if (S_ISREG(entryInfo.st_mode) && IsOpenableAudioFile(QString::fromStdString(name)))
                songs_.push_back({path, ListedSong::Kind::Song, {}});
        }
        // Recursion happens only after the loop, so this folder's files are listed before any of
        // its subfolders' files.
        for (const auto& [path, subfolderInfo] : subfolders)
            Walk(path, subfolderInfo);
        for (const auto& [path, subfolderInfo] : linkedFolders)
            Walk(path, subfolderInfo);
    }

private:
    std::vector<ListedSong>& songs_;
    std::set<FileId> walked_;
};

}  // namespace

std::vector<ListedSong> ListSongs(const std::vector<std::string>& named, bool recursive)
{
    std::vector<ListedSong> songs;
    FolderWalk walk(songs);
    bool folderNamed = false;
    for (const std::string& path : named) {
        struct stat info {};
        if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            folderNamed = true;
            if (recursive)
                walk.Walk(path, info);
            else
                songs.push_back({path, ListedSong::Kind::Refused, "is a folder (-r takes the songs in it)"});
        } else {
            songs.push_back({path, ListedSong::Kind::Song, {}});
        }
    }
    // Only one named path that is not a folder counts as named alone, so a tone file given by
    // itself is still made.
    const bool namedAlone = named.size() == 1 && !folderNamed;
    std::map<FileId, std::string> seen;
    for (ListedSong& song : songs) {
        if (song.kind != ListedSong::Kind::Song)
            continue;
        const std::string kind = ToneKindOfName(song.path);
        if (!kind.empty() && !namedAlone) {
            song.kind = ListedSong::Kind::Skipped;
            song.note = "a " + kind + " that Tallowick made, skipped (named alone, it is made all the same)";
            continue;
        }
        struct stat info {};
        // A file that stat cannot reach stays a Song: making it later reports why it fails.
        if (stat(song.path.c_str(), &info) != 0)
            continue;
        // For example, a.mp3 followed by b.mp3, a link to it: b.mp3 becomes Skipped with the note
        // "the same file as a.mp3, made once".
        const auto [first, isNew] = seen.emplace(FileId{info.st_dev, info.st_ino}, song.path);
        if (!isNew) {
            song.kind = ListedSong::Kind::Skipped;
            song.note = "the same file as " + first->second + ", made once";
        }
    }
    return songs;
}
