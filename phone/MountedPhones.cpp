#include "phone/MountedPhones.h"

#include "phone/GioHandles.h"

#include <gio/gunixmounts.h>

#include <algorithm>
#include <optional>
#include <set>
#include <strings.h>

namespace phone {

namespace {

// The folders an Android phone keeps at the top of its shared storage, beside Android/.
const char* const kPhoneFolders[] = {"Alarms",   "Audiobooks", "DCIM",     "Documents", "Download",  "Movies",
                                     "Music",    "Notifications", "Pictures", "Podcasts", "Recordings", "Ringtones"};

// A disk's top folders looked into for a phone's storage one level below: enough for a
// phone's storages, few enough that a large disk is not walked.
constexpr size_t kMostFoldersLookedInto = 8;

bool SameNameIgnoringCase(const std::string& a, const char* b)
{
    return strcasecmp(a.c_str(), b) == 0;
}

bool IsPhoneFolder(const std::string& name)
{
    return std::any_of(std::begin(kPhoneFolders), std::end(kPhoneFolders),
                       [&](const char* folder) { return SameNameIgnoringCase(name, folder); });
}

// A folder's visible subfolders: their names and their files.
struct Subfolder {
    std::string name;
    gio::Ref<GFile> file;
};

// Nothing when the folder cannot be read.
std::optional<std::vector<Subfolder>> VisibleSubfolders(GFile* folder)
{
    gio::Error error;
    gio::Ref<GFileEnumerator> enumerator(g_file_enumerate_children(
        folder, G_FILE_ATTRIBUTE_STANDARD_NAME "," G_FILE_ATTRIBUTE_STANDARD_TYPE "," G_FILE_ATTRIBUTE_STANDARD_IS_HIDDEN,
        G_FILE_QUERY_INFO_NONE, nullptr, error.out()));
    if (!enumerator)
        return std::nullopt;
    std::vector<Subfolder> folders;
    while (true) {
        gio::Ref<GFileInfo> info(g_file_enumerator_next_file(enumerator.get(), nullptr, error.out()));
        if (!info)
            break;  // the end, or a folder that stopped answering: what was read stands
        if (g_file_info_get_file_type(info.get()) != G_FILE_TYPE_DIRECTORY || g_file_info_get_is_hidden(info.get()))
            continue;
        folders.push_back({g_file_info_get_name(info.get()),
                           gio::Ref<GFile>(g_file_enumerator_get_child(enumerator.get(), info.get()))});
    }
    return folders;
}

std::vector<std::string> NamesOf(const std::vector<Subfolder>& folders)
{
    std::vector<std::string> names;
    for (const Subfolder& folder : folders)
        names.push_back(folder.name);
    return names;
}

std::string UriOf(GFile* file)
{
    return gio::TakeString(g_file_get_uri(file));
}

// A local disk's storage: its root or a folder one level below that looks like a phone's.
std::optional<std::string> DiskPhoneStorage(GFile* root)
{
    const auto top = VisibleSubfolders(root);
    if (!top)
        return std::nullopt;
    if (LooksLikePhoneStorage(NamesOf(*top)))
        return UriOf(root);
    for (size_t i = 0; i < top->size() && i < kMostFoldersLookedInto; ++i) {
        const auto below = VisibleSubfolders((*top)[i].file.get());
        if (below && LooksLikePhoneStorage(NamesOf(*below)))
            return UriOf((*top)[i].file.get());
    }
    return std::nullopt;
}

// An MTP phone's storage for tones: the first that looks like a phone's shared storage,
// else the first holding any folder a phone keeps, else the first. Empty when the phone
// shows none (locked, or charging only).
std::string MtpPhoneStorage(GFile* root)
{
    const auto storages = VisibleSubfolders(root);
    if (!storages || storages->empty())
        return {};
    const Subfolder* withPhoneFolder = nullptr;
    for (const Subfolder& storage : *storages) {
        const auto folders = VisibleSubfolders(storage.file.get());
        if (!folders)
            continue;
        const std::vector<std::string> names = NamesOf(*folders);
        if (LooksLikePhoneStorage(names))
            return UriOf(storage.file.get());
        if (!withPhoneFolder && std::any_of(names.begin(), names.end(), IsPhoneFolder))
            withPhoneFolder = &storage;
    }
    return UriOf((withPhoneFolder ? *withPhoneFolder : storages->front()).file.get());
}

}  // namespace

bool LooksLikePhoneStorage(const std::vector<std::string>& folderNames)
{
    const bool android = std::any_of(folderNames.begin(), folderNames.end(),
                                     [](const std::string& name) { return SameNameIgnoringCase(name, "Android"); });
    return android && std::any_of(folderNames.begin(), folderNames.end(), IsPhoneFolder);
}

bool IsUserVisibleMountPath(const std::string& path, const std::string& userName)
{
    if (path.find("/.") != std::string::npos)
        return false;
    const std::string runMedia = "/run/media/" + userName + "/";
    for (const std::string& prefix : {std::string("/media/"), runMedia}) {
        if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0)
            return true;
    }
    return false;
}

std::vector<PhoneMount> ListPhoneMounts()
{
    std::vector<PhoneMount> mounts;
    std::set<std::string> localPathsSeen;
    const std::string userName = g_get_user_name();

    // The volume monitor: gvfs's MTP mounts, and disks mounted through udisks with the
    // names the file manager shows.
    gio::Ref<GVolumeMonitor> monitor(g_volume_monitor_get());
    GList* monitored = g_volume_monitor_get_mounts(monitor.get());
    for (GList* item = monitored; item; item = item->next) {
        GMount* mount = G_MOUNT(item->data);
        if (g_mount_is_shadowed(mount))
            continue;
        gio::Ref<GFile> root(g_mount_get_root(mount));
        const std::string name = gio::TakeString(g_mount_get_name(mount));
        if (g_file_has_uri_scheme(root.get(), "mtp")) {
            mounts.push_back({name, UriOf(root.get()), true});
        } else if (g_file_is_native(root.get())) {
            const std::string path = gio::TakeString(g_file_get_path(root.get()));
            if (IsUserVisibleMountPath(path, userName) && localPathsSeen.insert(path).second)
                mounts.push_back({name, UriOf(root.get()), false});
        }
    }
    g_list_free_full(monitored, g_object_unref);

    // The kernel's mount table: disks mounted without udisks (by hand, by another
    // desktop's helper), which the volume monitor leaves out.
    GList* entries = g_unix_mounts_get(nullptr);
    for (GList* item = entries; item; item = item->next) {
        auto* entry = static_cast<GUnixMountEntry*>(item->data);
        const std::string path = g_unix_mount_get_mount_path(entry);
        if (!IsUserVisibleMountPath(path, userName) || !localPathsSeen.insert(path).second)
            continue;
        gio::Ref<GFile> root(g_file_new_for_path(path.c_str()));
        mounts.push_back({gio::TakeString(g_unix_mount_guess_name(entry)), UriOf(root.get()), false});
    }
    g_list_free_full(entries, reinterpret_cast<GDestroyNotify>(g_unix_mount_free));
    return mounts;
}

std::vector<MountedPhone> RecognisePhones(const std::vector<PhoneMount>& mounts)
{
    std::vector<MountedPhone> phones;
    for (const PhoneMount& mount : mounts) {
        gio::Ref<GFile> root(g_file_new_for_uri(mount.rootUri.c_str()));
        if (mount.mtp) {
            phones.push_back({mount.name, mount.rootUri, MtpPhoneStorage(root.get())});
        } else if (const auto storage = DiskPhoneStorage(root.get())) {
            phones.push_back({mount.name, mount.rootUri, *storage});
        }
    }
    return phones;
}

std::vector<MountedPhone> ListMountedPhones()
{
    return RecognisePhones(ListPhoneMounts());
}

}  // namespace phone
