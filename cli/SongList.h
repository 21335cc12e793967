#pragma once
// The songs of a run, from the files and folders named on its command line, in their
// order:
//  - a folder is walked with recursive (-r): its audio files (by the extensions the
//    window opens), in the order of their names, then those of its subfolders; hidden
//    files and folders (".name", among them the ringtone command's own unfinished files)
//    are passed over, and a folder already walked (a link that leads back up, or to a
//    folder walked before) is not walked again. Without recursive a folder is refused;
//  - a file that Tallowick named as its own ringtone, notification or alarm is skipped
//    (no ringtone of a ringtone), unless it is the only file named;
//  - a file named again, under the same or another path or through a link, is taken once.
// A file that does not exist or cannot be read is listed all the same: making its
// ringtone tells why it fails.
#include <string>
#include <vector>

struct ListedSong {
    enum class Kind {
        Song,      // to be made
        Refused,   // a folder without recursive, or one that cannot be read: a failure
        Skipped,   // one of Tallowick's tones, or a file listed before: told, not a failure
    };
    std::string path;
    Kind kind = Kind::Song;
    std::string note;   // why it is refused or skipped
};

std::vector<ListedSong> ListSongs(const std::vector<std::string>& named, bool recursive);
