#include "cli/TargetPlan.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sys/stat.h>

namespace {

const char* const kToneKinds[] = {"ringtone", "notification", "alarm"};
const char* const kWrittenFormats[] = {"mp3", "amr", "m4r", "ogg"};

struct SplitPath {
    std::string folder;   // with its last "/"; empty for a bare name
    std::string name;
};

SplitPath Split(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The name without its extension; a name whose only dot leads it (".hidden") has none.
std::string WithoutExtension(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string TargetFolder(const std::string& song, const std::string& outputFolder)
{
    std::string folder = outputFolder.empty() ? Split(song).folder : outputFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// What tells two targets apart: the folder as a file (so that "x/", "./x/" and a link to
// it are one folder) and the name. A folder that cannot be looked up is told by its path.
class TargetKeys {
public:
    std::string KeyOf(const std::string& folder, const std::string& name)
    {
        auto known = folders_.find(folder);
        if (known == folders_.end()) {
            struct stat info {};
            const std::string path = folder.empty() ? "." : folder;
            const std::string key =
                stat(path.c_str(), &info) == 0
                    ? std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino)
                    : std::filesystem::absolute(path).lexically_normal().string();
            known = folders_.emplace(folder, key).first;
        }
        return known->second + "/" + name;
    }

private:
    std::map<std::string, std::string> folders_;
};

// What a target's name takes after the song's: " (ringtone)", " (notification)", " (alarm)".
std::string KindSuffix(ToneType type)
{
    return std::string(" (") + ToneTypeWord(type) + ")";
}

}  // namespace

RingtoneTarget TargetFor(const std::string& song, const std::string& outputFolder, const std::string& format,
                         ToneType type)
{
    const std::string title = WithoutExtension(Split(song).name) + KindSuffix(type);
    return {TargetFolder(song, outputFolder) + title + "." + format, title};
}

std::vector<RingtoneTarget> PlanTargets(const std::vector<std::string>& songs, const std::string& outputFolder,
                                        const std::string& format, ToneType type)
{
    TargetKeys keys;
    std::vector<RingtoneTarget> targets;
    std::vector<std::string> plainKeys;
    std::map<std::string, int> sharing;
    for (const std::string& song : songs) {
        targets.push_back(TargetFor(song, outputFolder, format, type));
        plainKeys.push_back(keys.KeyOf(TargetFolder(song, outputFolder), Split(targets.back().path).name));
        ++sharing[plainKeys.back()];
    }
    // The names that one song alone would get stay its own.
    std::set<std::string> taken;
    std::vector<std::size_t> shared;
    for (std::size_t i = 0; i < songs.size(); ++i) {
        if (sharing[plainKeys[i]] == 1)
            taken.insert(plainKeys[i]);
        else
            shared.push_back(i);
    }
    // The others are named with their extension, in the order of their paths.
    const auto pathOf = [&songs](std::size_t i) {
        return std::filesystem::absolute(songs[i]).lexically_normal().string();
    };
    std::sort(shared.begin(), shared.end(), [&](std::size_t a, std::size_t b) { return pathOf(a) < pathOf(b); });
    for (const std::size_t i : shared) {
        const std::string folder = TargetFolder(songs[i], outputFolder);
        const std::string name = Split(songs[i]).name;
        std::string title = name + KindSuffix(type);
        for (int number = 2; taken.count(keys.KeyOf(folder, title + "." + format)); ++number)
            title = name + " (" + std::to_string(number) + ")" + KindSuffix(type);
        taken.insert(keys.KeyOf(folder, title + "." + format));
        targets[i] = {folder + title + "." + format, title};
    }
    return targets;
}

std::string ToneKindOfName(const std::string& path)
{
    const std::string name = Split(path).name;
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return {};
    std::string extension = name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (std::find(std::begin(kWrittenFormats), std::end(kWrittenFormats), extension) == std::end(kWrittenFormats))
        return {};
    const std::string base = name.substr(0, dot);
    for (const char* kind : kToneKinds) {
        const std::string suffix = std::string(" (") + kind + ")";
        if (base.size() > suffix.size() && base.compare(base.size() - suffix.size(), suffix.size(), suffix) == 0)
            return kind;
    }
    return {};
}
