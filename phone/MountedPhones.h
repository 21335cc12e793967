#pragma once
// Android phones on the USB cable, as the desktop has mounted them: found through GIO, the
// way the file manager finds them, so a phone the desktop already holds open over MTP is
// reached through that same mount (libmtp could not open it a second time).
//
// Two kinds of mount count:
//   - every mtp:// mount (gvfs): a phone in file-transfer mode. Its root holds one folder
//     per storage ("Internal shared storage", an SD card); the tones go into the storage
//     that holds the phone's folders (Android/, DCIM/, Ringtones/, ...), or the first.
//   - a mounted disk that is visible to the user (under /media/ or /run/media/<user>/) and
//     looks like an Android phone's storage: its root, or a folder one level below it,
//     holds Android/ and at least one other folder a phone keeps (DCIM/, Ringtones/,
//     Notifications/, Alarms/, Music/, Download/, ...). Older phones mount so; any file
//     system counts, a RAM disk too.
// Cameras (gphoto2://), iPhones (afc://), network shares and the system's own mounts are
// never listed.
//
// Typical use in a dialog:
//   std::vector<phone::MountedPhone> phones = phone::ListMountedPhones();   // main thread
//   for (const phone::MountedPhone& p : phones) add "Copy to " + p.name ...
// ListMountedPhones() reads the top folders of each candidate mount; over MTP that takes a
// moment. To keep a window responsive, call ListPhoneMounts() on the main thread and
// RecognisePhones() on a worker thread.
#include <string>
#include <vector>

namespace phone {

// A mount that may hold a phone. Nothing on it has been read yet.
struct PhoneMount {
    std::string name;     // "Pixel 7": the name the file manager shows for the mount
    std::string rootUri;  // "mtp://Google_Pixel_7_28281FDH2005XW/", "file:///media/anna/PHONE"
    bool mtp = false;     // a phone in file-transfer mode, mounted by gvfs
};

// A phone the ringtone can be copied onto (phone/PhoneCopy.h).
struct MountedPhone {
    std::string name;     // shown as "Copy to <name>"
    std::string rootUri;  // the mount's root
    // The folder that holds (or will hold) Ringtones/, Notifications/ and Alarms/: the
    // mount's root, or a storage one level below it such as
    // "mtp://Google_Pixel_7_28281FDH2005XW/Internal%20shared%20storage/". Empty for an MTP
    // phone that shows no storage: it is locked, or not set to file transfer; copying to it
    // then asks the user to unlock it.
    std::string storageUri;
};

// The mounts that may hold a phone, each once, in the volume monitor's order: mtp://
// mounts and the user-visible local mounts. Reads no folder. Call on the main thread:
// GIO's volume monitor may only be used there.
std::vector<PhoneMount> ListPhoneMounts();

// The mounts that hold a phone, with the storage the tones go into. Reads the top
// folders of each mount (and one level below); any thread may call it.
std::vector<MountedPhone> RecognisePhones(const std::vector<PhoneMount>& mounts);

// Both in one: the phones mounted now. Main thread.
std::vector<MountedPhone> ListMountedPhones();

// Whether a folder holding folders of these names is an Android phone's storage: Android
// and at least one other folder a phone keeps, in any case.
bool LooksLikePhoneStorage(const std::vector<std::string>& folderNames);

// Whether a local mount point is one the user sees as a removable disk: below /media/ or
// /run/media/<user>/, and not inside a hidden (dot) folder.
bool IsUserVisibleMountPath(const std::string& path, const std::string& userName);

}  // namespace phone
