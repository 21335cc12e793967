// Copying a ringtone onto a phone on the cable, on a stand-in phone (a small RAM disk with
// a phone's folders under /media, found by phone::ListMountedPhones as a real one is):
// into the folder of each tone type byte for byte with its title tag, an existing file
// kept until a replace is asked for, and a full, unplugged or cancelled copy ending with a
// clear message and nothing left on the phone, not even the hidden temporary file.
#include "phone/MountedPhones.h"
#include "phone/PhoneCopy.h"
#include "phone/StandInPhones.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

using phone::CopyOutcome;
using phone::MountedPhone;
using phone::PhoneCopy;
using phone_test::FolderEntries;
using phone_test::StandInPhone;

using Names = std::vector<std::string>;

const Names kPhoneFolders = {"Alarms", "Android", "DCIM", "Notifications", "Ringtones"};

// Bytes that do not repeat, so that a copy cut short or shifted never matches.
std::string DistinctBytes(size_t size)
{
    std::string bytes(size, '\0');
    uint32_t state = 2463534242u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = char(state);
    }
    return bytes;
}

TEST(PhoneCopyNamesTest, ANameThatIsNoPlainFileNameIsRefused)
{
    // Nothing is read or written for such a name, so no phone is needed.
    const MountedPhone nowhere {"Pixel", "file:///nonexistent-phone", "file:///nonexistent-phone"};
    for (const std::string& name : Names {"", "../Song.ogg", "Ringtones/Song.ogg", ".Song.ogg", std::string(256, 'a')}) {
        const phone::CopyResult result = PhoneCopy(nowhere).Copy("/nonexistent.ogg", name, ToneType::Ringtone);
        EXPECT_EQ(result.outcome, CopyOutcome::Failed) << name;
        EXPECT_TRUE(result.message.endsWith("cannot be the name of a file on the phone.")) << result.message.toStdString();
    }
}

TEST(PhoneCopyNamesTest, AnMtpPhoneThatShowsNoStorageIsToldToBeUnlocked)
{
    const MountedPhone locked {"Pixel 7", "mtp://Google_Pixel_7_1234/", ""};
    const phone::CopyResult result = PhoneCopy(locked).Copy("/nonexistent.ogg", "Song.ogg", ToneType::Ringtone);
    EXPECT_EQ(result.outcome, CopyOutcome::Failed);
    EXPECT_EQ(result.message.toStdString(), "Pixel 7 shows no storage. Unlock the phone and choose File transfer in its "
                                            "USB settings, then try again.");
}

class PhoneCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!phone_test::CurrentPrivateMedia().ready)
            GTEST_SKIP() << phone_test::CurrentPrivateMedia().whyNot;
        phone_ = std::make_unique<StandInPhone>("/media/Pixel Test",
                                                Names {"Android", "DCIM", "Ringtones", "Notifications", "Alarms"});
        ASSERT_TRUE(phone_->mounted() && phone_->error().empty()) << phone_->error();
        song_ = files_.file("Song.ogg");
        ASSERT_TRUE(fixtures::MakeTone(song_, 2, 44100, 2, {"-c:a", "libvorbis", "-metadata", "title=Bells of the Song"}));
    }

    // The stand-in as the dialog gets it.
    MountedPhone Listed() const
    {
        const std::vector<MountedPhone> phones = phone::ListMountedPhones();
        const auto found =
            std::find_if(phones.begin(), phones.end(), [](const MountedPhone& p) { return p.name == "Pixel Test"; });
        return found == phones.end() ? MountedPhone {} : *found;
    }

    std::unique_ptr<StandInPhone> phone_;
    fixtures::ScratchDir files_;
    std::string song_;
};

TEST_F(PhoneCopyTest, TheToneGoesIntoTheFolderOfItsTypeByteForByteWithItsTitle)
{
    const MountedPhone phone = Listed();
    ASSERT_EQ(phone.storageUri, phone_->uri());
    struct Case {
        ToneType type;
        const char* folder;
        const char* name;
        const char* encodedName;
    };
    const Case cases[] = {
        {ToneType::Ringtone, "Ringtones", "Song.ogg", "Song.ogg"},
        {ToneType::Notification, "Notifications", "Song (notification).ogg", "Song%20(notification).ogg"},
        {ToneType::Alarm, "Alarms", "Song (alarm).ogg", "Song%20(alarm).ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const phone::CopyResult result = PhoneCopy(phone).Copy(song_, c.name, c.type);
        EXPECT_EQ(result.outcome, CopyOutcome::Copied) << result.message.toStdString();
        EXPECT_EQ(result.targetUri, phone_->uri() + "/" + c.folder + "/" + c.encodedName);
        const std::string copy = phone_->file(std::string(c.folder) + "/" + c.name);
        EXPECT_EQ(fixtures::ReadFile(copy), fixtures::ReadFile(song_));
        EXPECT_EQ(fixtures::ProbeTags(copy)["title"], "Bells of the Song");
        EXPECT_EQ(FolderEntries(phone_->file(c.folder)), Names {c.name});  // no temporary file left
    }
    EXPECT_EQ(FolderEntries(phone_->path()), kPhoneFolders);
}

TEST_F(PhoneCopyTest, AMissingFolderIsMadeAndOneInAnotherCaseIsUsed)
{
    ASSERT_EQ(rmdir(phone_->file("Alarms").c_str()), 0);
    std::filesystem::rename(phone_->file("Notifications"), phone_->file("notifications"));
    PhoneCopy copy(Listed());

    EXPECT_EQ(copy.Copy(song_, "Wake.ogg", ToneType::Alarm).outcome, CopyOutcome::Copied);
    EXPECT_EQ(fixtures::ReadFile(phone_->file("Alarms/Wake.ogg")), fixtures::ReadFile(song_));

    EXPECT_EQ(copy.Copy(song_, "Ping.ogg", ToneType::Notification).outcome, CopyOutcome::Copied);
    EXPECT_EQ(fixtures::ReadFile(phone_->file("notifications/Ping.ogg")), fixtures::ReadFile(song_));
    EXPECT_EQ(FolderEntries(phone_->path()), (Names {"Alarms", "Android", "DCIM", "Ringtones", "notifications"}));
}

TEST_F(PhoneCopyTest, AFileThatIsThereIsKeptUntilAReplaceIsAsked)
{
    fixtures::WriteFile(phone_->file("Ringtones/Song.ogg"), "the user's own ringtone");
    PhoneCopy copy(Listed());

    const phone::CopyResult asked = copy.Copy(song_, "Song.ogg", ToneType::Ringtone);
    EXPECT_EQ(asked.outcome, CopyOutcome::Exists);
    EXPECT_EQ(asked.message.toStdString(), "\xE2\x80\x9CSong.ogg\xE2\x80\x9D is already in the phone's Ringtones folder.");
    EXPECT_EQ(asked.targetUri, phone_->uri() + "/Ringtones/Song.ogg");
    EXPECT_EQ(fixtures::ReadFile(phone_->file("Ringtones/Song.ogg")), "the user's own ringtone");
    EXPECT_EQ(FolderEntries(phone_->file("Ringtones")), Names {"Song.ogg"});

    const phone::CopyResult replaced = copy.Copy(song_, "Song.ogg", ToneType::Ringtone, true);
    EXPECT_EQ(replaced.outcome, CopyOutcome::Copied) << replaced.message.toStdString();
    EXPECT_EQ(fixtures::ReadFile(phone_->file("Ringtones/Song.ogg")), fixtures::ReadFile(song_));
    EXPECT_EQ(FolderEntries(phone_->file("Ringtones")), Names {"Song.ogg"});
}

TEST_F(PhoneCopyTest, AFullPhoneGetsAClearMessageAndKeepsNothing)
{
    // 1.5 MB onto a 1 MB phone: into a folder that is there, and into one the copy makes.
    const std::string big = files_.file("Big.ogg");
    fixtures::WriteFile(big, DistinctBytes(1500 * 1000));
    ASSERT_EQ(rmdir(phone_->file("Alarms").c_str()), 0);
    const Names before = FolderEntries(phone_->path());
    PhoneCopy copy(Listed());

    for (ToneType type : {ToneType::Ringtone, ToneType::Alarm}) {
        SCOPED_TRACE(PhoneFolderName(type));
        const phone::CopyResult result = copy.Copy(big, "Big.ogg", type);
        EXPECT_EQ(result.outcome, CopyOutcome::Failed);
        const std::string message = result.message.toStdString();
        const std::string full = "The phone is full: \xE2\x80\x9C" "Big.ogg\xE2\x80\x9D needs 1.5 MB and only ";
        EXPECT_EQ(message.rfind(full, 0), 0u) << message;
        EXPECT_NE(message.find("Make room on the phone and try again."), std::string::npos) << message;
        EXPECT_EQ(FolderEntries(phone_->path()), before);  // no Alarms folder left behind
        EXPECT_EQ(FolderEntries(phone_->file("Ringtones")), Names {});
    }
    // The room the failed copies took is free again: a tone that fits goes on.
    EXPECT_EQ(copy.Copy(song_, "Song.ogg", ToneType::Ringtone).outcome, CopyOutcome::Copied);
}

TEST_F(PhoneCopyTest, AnUnpluggedPhoneGetsAClearMessageAndNothingIsMadeWhereItWas)
{
    PhoneCopy copy(Listed());
    ASSERT_TRUE(phone_->Unmount());

    const phone::CopyResult result = copy.Copy(song_, "Song.ogg", ToneType::Ringtone);
    EXPECT_EQ(result.outcome, CopyOutcome::Failed);
    EXPECT_EQ(result.message.toStdString(), "The phone was disconnected.");
    EXPECT_EQ(FolderEntries(phone_->path()), Names {});  // the empty mount folder stays empty
}

TEST_F(PhoneCopyTest, AnUnreadableRingtoneGetsAClearMessage)
{
    PhoneCopy copy(Listed());
    const phone::CopyResult result = copy.Copy(files_.file("Gone.ogg"), "Gone.ogg", ToneType::Ringtone);
    EXPECT_EQ(result.outcome, CopyOutcome::Failed);
    EXPECT_EQ(result.message.toStdString().rfind("The ringtone could not be read: ", 0), 0u) << result.message.toStdString();
    EXPECT_EQ(FolderEntries(phone_->file("Ringtones")), Names {});
}

TEST_F(PhoneCopyTest, ACancelledCopyLeavesNothing)
{
    // Cancelled while the bytes flow, from the copy's own progress report.
    const std::string song = files_.file("Long.ogg");
    fixtures::WriteFile(song, DistinctBytes(600 * 1000));
    PhoneCopy copy(Listed());
    int reports = 0;
    copy.SetProgress([&](int64_t, int64_t total) {
        EXPECT_EQ(total, 600 * 1000);
        if (++reports == 1)
            copy.Cancel();
    });

    const phone::CopyResult result = copy.Copy(song, "Long.ogg", ToneType::Ringtone);
    EXPECT_GE(reports, 1);
    EXPECT_EQ(result.outcome, CopyOutcome::Failed);
    EXPECT_EQ(result.message.toStdString(), "The copy was cancelled. Nothing was left on the phone.");
    EXPECT_EQ(FolderEntries(phone_->file("Ringtones")), Names {});

    // The next copy is not cancelled.
    copy.SetProgress({});
    EXPECT_EQ(copy.Copy(song, "Long.ogg", ToneType::Ringtone).outcome, CopyOutcome::Copied);
    EXPECT_EQ(fixtures::ReadFile(phone_->file("Ringtones/Long.ogg")), fixtures::ReadFile(song));
}

}  // namespace
