// The messages of the cable copy and of the paired phones come out in the window's
// language once its catalogue is installed, as the "Send to phone" dialog shows them. The
// cases fail before any phone or bus is reached, so none is needed.
#include "phone/PairedDevices.h"
#include "phone/PhoneCopy.h"
#include "platform/WindowTranslation.h"

#include <gtest/gtest.h>

#include <QDBusConnection>

namespace {

class PhoneMessagesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(WindowTranslation::Install("de")); }
    void TearDown() override { WindowTranslation::Install(""); }
};

TEST_F(PhoneMessagesTest, TheCableCopysMessagesAreTranslated)
{
    const phone::MountedPhone nowhere{"Pixel", "file:///nonexistent-phone", "file:///nonexistent-phone"};
    EXPECT_EQ(phone::PhoneCopy(nowhere).Copy("/nonexistent.ogg", "../Song.ogg", ToneType::Ringtone).message,
              QStringLiteral("\u201e../Song.ogg\u201c kann nicht der Name einer Datei auf dem Telefon sein."));

    const phone::MountedPhone locked{"Pixel 7", "mtp://Google_Pixel_7_1234/", ""};
    EXPECT_EQ(phone::PhoneCopy(locked).Copy("/nonexistent.ogg", "Song.ogg", ToneType::Ringtone).message,
              QStringLiteral("Pixel 7 zeigt keinen Speicher. Entsperren Sie das Telefon, w\u00e4hlen Sie in seinen "
                             "USB-Einstellungen \u201eDatei\u00fcbertragung\u201c und versuchen Sie es erneut."));
}

TEST_F(PhoneMessagesTest, ThePairedPhonesMessagesAreTranslated)
{
    const phone::PairedDevices devices(QDBusConnection(QStringLiteral("no bus")));
    const phone::PairedDevice pixel{phone::PairedDevice::Service::KdeConnect, "1234", "Pixel 7"};
    const phone::ShareResult result = devices.Share(pixel, "/nonexistent/Song.ogg");
    EXPECT_FALSE(result.sent);
    EXPECT_EQ(result.error, QStringLiteral("Die Klingeltondatei /nonexistent/Song.ogg ist nicht zu finden."));
}

}  // namespace
