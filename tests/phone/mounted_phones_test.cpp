// Phones on the cable as GIO finds them: stand-in phones (RAM disks with a phone's
// folders) mounted under /media are listed by their names with the storage the tones go
// into; disks that are no phone, or that the user does not see, are not.
#include "phone/MountedPhones.h"
#include "phone/StandInPhones.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using phone::MountedPhone;
using phone_test::StandInPhone;

// The pointer points into phones and is valid only while that vector lives; nullptr means no phone
// has that exact name.
const MountedPhone* Named(const std::vector<MountedPhone>& phones, const std::string& name)
{
    const auto found = std::find_if(phones.begin(), phones.end(), [&](const MountedPhone& p) { return p.name == name; });
    return found == phones.end() ? nullptr : &*found;
}

// Storage counts as a phone's only if it has an Android folder, in any letter case, together with
// at least one other phone folder such as DCIM or Ringtones. Games does not count as one, and a
// card without Android is never a phone.
TEST(PhoneStorageTest, APhonesStorageHoldsAndroidAndAnotherPhoneFolder)
{
    struct Case {
        std::vector<std::string> folders;
        bool phone;
    };
    const Case cases[] = {
        {{"Android", "DCIM"}, true},
        {{"Alarms", "Android", "DCIM", "Download", "Music", "Notifications", "Ringtones"}, true},
        {{"android", "ringtones"}, true},  // a FAT disk may keep other cases
        {{"Android", "Games"}, false},
        {{"Android"}, false},
        {{"DCIM", "Music", "Ringtones", "Download"}, false},  // a camera card or a music stick
        {{}, false},
    };
    for (const Case& c : cases) {
        // The folder names are joined into one label so that a failing case can be told apart.
        std::string shown;
        for (const std::string& folder : c.folders)
            shown += folder + " ";
        EXPECT_EQ(phone::LooksLikePhoneStorage(c.folders), c.phone) << shown;
    }
}

// Visible paths are a mount directly under /media, under /media/<user>, or under /run/media/<user>
// for the user passed in. The mount roots themselves, another user's folder, any component
// starting with a dot, /mnt and home folders are not visible.
TEST(PhoneStorageTest, OnlyTheFoldersTheDesktopMountsDisksInAreSeenByTheUser)
{
    struct Case {
        const char* path;
        bool visible;
    };
    const Case cases[] = {
        {"/media/PHONE", true},
        {"/media/anna/Pixel 7", true},
        {"/run/media/anna/PHONE", true},
        {"/run/media/bob/PHONE", false},  // another user's
        {"/media", false},
        {"/media/", false},
        {"/run/media/anna/", false},
        {"/media/.hidden/PHONE", false},
        {"/media/anna/.PHONE", false},
        {"/mnt/PHONE", false},
        {"/home/anna/PHONE", false},
        {"/", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(phone::IsUserVisibleMountPath(c.path, "anna"), c.visible) << c.path;
}

class MountedPhonesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!phone_test::CurrentPrivateMedia().ready)
            GTEST_SKIP() << phone_test::CurrentPrivateMedia().whyNot;
    }
};

TEST_F(MountedPhonesTest, ListsTheMountsThatHoldAPhonesStorageByTheirNames)
{
    StandInPhone pixel("/media/Pixel 7 Pro", {"Android", "DCIM", "Ringtones", "Notifications", "Alarms"});
    // Debian's desktop mounts below /media/<user>/; the storage one level below the root.
    StandInPhone galaxy("/media/anna/Galaxy \xC3\x9C",
                        {"Internal shared storage/Android", "Internal shared storage/Music",
                         "Internal shared storage/Download"});
    // Of the five disks, only pixel and galaxy qualify: stick has no Android folder, hidden sits
    // below a dot folder, and elsewhere is under /mnt.
    StandInPhone stick("/media/USB STICK", {"Music", "Download", "DCIM"});
    StandInPhone hidden("/media/.hidden/Phone", {"Android", "DCIM"});
    StandInPhone elsewhere("/mnt/Phone", {"Android", "DCIM"});
    // Every disk must be mounted before listing; otherwise a count of 2 could come from a failed
    // mount rather than from the filter.
    for (const StandInPhone* disk : {&pixel, &galaxy, &stick, &hidden, &elsewhere})
        ASSERT_TRUE(disk->mounted() && disk->error().empty()) << disk->error();

    const std::vector<MountedPhone> phones = phone::ListMountedPhones();
    ASSERT_EQ(phones.size(), 2u);

    const MountedPhone* first = Named(phones, "Pixel 7 Pro");
    ASSERT_NE(first, nullptr);
    // Spaces in the mount path appear as %20 in the URI.
    EXPECT_EQ(first->rootUri, "file:///media/Pixel%207%20Pro");
    // When Android sits at the mount root, the storage URI is the root URI itself.
    EXPECT_EQ(first->storageUri, first->rootUri);

    const MountedPhone* second = Named(phones, "Galaxy \xC3\x9C");
    ASSERT_NE(second, nullptr);
    // Each UTF-8 byte of "Ü" is percent-encoded separately, as %C3%9C.
    EXPECT_EQ(second->rootUri, "file:///media/anna/Galaxy%20%C3%9C");
    EXPECT_EQ(second->storageUri, second->rootUri + "/Internal%20shared%20storage");
}

TEST_F(MountedPhonesTest, APhoneUnpluggedIsNoLongerListed)
{
    StandInPhone pixel("/media/Pixel", {"Android", "DCIM"});
    ASSERT_TRUE(pixel.mounted()) << pixel.error();
    ASSERT_NE(Named(phone::ListMountedPhones(), "Pixel"), nullptr);

    // After the unmount the next listing is empty, so each call reflects the mounts present at
    // that moment.
    ASSERT_TRUE(pixel.Unmount());
    EXPECT_TRUE(phone::ListMountedPhones().empty());
}

}  // namespace
