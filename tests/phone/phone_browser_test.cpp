// The ringtone's page in a real browser: Debian's headless Chromium, inside the test's
// own network namespace, opens the address `tallowick --ringtone --send` prints, once as
// an Android phone asking for German and once as an iPhone asking for French (their user
// agents, Accept-Language, screen and touch), reads the page, and taps Download. The page
// speaks the phone's language, shows that phone's steps, fits the phone's screen, and the
// file downloaded is that phone's format and decodes to exactly the selection.
// With PHONE_PAGE_SCREENSHOTS set to a folder, the page as each phone shows it is saved
// there as phone-page-android.png and phone-page-iphone.png.
#include "phone/SendRun.h"
#include "phone/TestNetwork.h"
#include "support/Fixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace {

using phone_test::CurrentTestNetwork;
using phone_test::RunProgram;
using phone_test::SendRun;

bool OnPath(const std::string& program)
{
    std::istringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

// The samples a file decodes to (its first audio stream, by FFmpeg) over its sample rate.
double DecodedSeconds(const std::string& path)
{
    const fixtures::ToolResult rate = fixtures::RunTool({"ffprobe", "-v", "error", "-select_streams", "a:0",
                                                         "-show_entries", "stream=sample_rate", "-of", "csv=p=0", path});
    const fixtures::ToolResult samples =
        fixtures::RunTool({"ffmpeg", "-v", "error", "-i", path, "-map", "0:a:0", "-ac", "1", "-f", "s16le", "-"});
    if (rate.exitCode != 0 || samples.exitCode != 0 || std::atoi(rate.standardOutput.c_str()) <= 0)
        return -1;
    return double(samples.standardOutput.size() / 2) / std::atoi(rate.standardOutput.c_str());
}

std::string CodecName(const std::string& path)
{
    const fixtures::ToolResult run = fixtures::RunTool(
        {"ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries", "stream=codec_name", "-of", "csv=p=0", path});
    return run.standardOutput.substr(0, run.standardOutput.find('\n'));
}

// A long name without a space, which the page must still fit into a phone's width, and a
// letter outside ASCII in the links.
const char kSong[] = "Sommernachtstraum_Ouvertüre_Live_2024.wav";
const std::string kTitle = "Sommernachtstraum_Ouvertüre_Live_2024 (ringtone)";

struct Phone {
    const char* name;  // also the screenshot's name
    const char* userAgent;
    const char* acceptLanguage;
    const char* platform;  // navigator.platform
    const char* htmlLanguage;
    std::vector<std::string> texts;  // from the language's catalogue: the heading, the button, a step
    std::string englishStep;         // the same step in English, which must not show
    std::string otherPhonesStep;     // a step that belongs to the other kind of phone
    const char* fileName;
    const char* codec;
    int frameSamples;  // one frame of the codec: the tolerance of the decoded length
    const char* sentLine;
};

void PrintTo(const Phone& phone, std::ostream* out)
{
    *out << phone.name;
}

const Phone kAndroid{
    "android",
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0.0.0 Mobile "
    "Safari/537.36",
    "de-DE,de;q=0.9,en;q=0.8",
    "Linux armv8l",
    "de",
    {"Als Klingelton einrichten", "Herunterladen",
     "Tippen Sie auf „Herunterladen“. Die Datei landet im Ordner Download.",
     "Die Menünamen unterscheiden sich je nach Hersteller und Android-Version."},
    "Tap Download. The file goes to the Download folder.",
    "GarageBand",
    "Sommernachtstraum_Ouvertüre_Live_2024 (ringtone).ogg",
    "vorbis",
    2048,
    "Sent to an Android phone (192.168.77.1)",
};

const Phone kIPhone{
    "iphone",
    "Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.4 "
    "Mobile/15E148 Safari/604.1",
    "fr-FR,fr;q=0.9,en;q=0.8",
    "iPhone",
    "fr",
    {"L’ajouter à vos sonneries", "Télécharger",
     "Touchez Télécharger et confirmez si Safari le demande. Le fichier arrive dans l’app Fichiers, dans "
     "Téléchargements."},
    "Tap Download and confirm if Safari asks. The file goes to the Files app, in Downloads.",
    "Android",
    "Sommernachtstraum_Ouvertüre_Live_2024 (ringtone).m4r",
    "aac",
    1024,
    "Sent to an iPhone (192.168.77.1)",
};

class PhoneBrowserTest : public ::testing::TestWithParam<Phone> {
protected:
    void SetUp() override
    {
        if (!CurrentTestNetwork().ready)
            GTEST_SKIP() << CurrentTestNetwork().whyNot;
        if (!OnPath("chromium"))
            GTEST_SKIP() << "no chromium on PATH (Debian's package chromium)";
        ASSERT_EQ(chmod(runtime_.path().c_str(), 0700), 0);
        ASSERT_TRUE(fixtures::MakeTone(songs_.file(kSong), 8, 44100, 2));
    }

    fixtures::ScratchDir runtime_;
    fixtures::ScratchDir songs_;
    fixtures::ScratchDir downloads_;
};

TEST_P(PhoneBrowserTest, ThePhoneReadsItsStepsInItsLanguageAndDownloadsTheSelection)
{
    const Phone& phone = GetParam();
    SendRun run(runtime_.path(), songs_.path(), {"--from", "1.5", "--to", "4.75", kSong});
    const std::string url = run.LineStartingWith("http://", std::chrono::seconds(120));
    ASSERT_FALSE(url.empty()) << run.Errors();

    std::vector<std::string> visit{"python3", PHONE_BROWSER_SCRIPT, url, phone.userAgent, phone.acceptLanguage,
                                   phone.platform, downloads_.path()};
    if (const char* screenshots = std::getenv("PHONE_PAGE_SCREENSHOTS"))
        visit.push_back(std::string(screenshots) + "/phone-page-" + phone.name + ".png");
    const phone_test::CommandResult browser = RunProgram(visit);
    const QJsonObject page = QJsonDocument::fromJson(QByteArray::fromStdString(browser.output)).object();
    ASSERT_EQ(browser.exitCode, 0) << browser.output;

    EXPECT_EQ(page["lang"].toString().toStdString(), phone.htmlLanguage);
    const std::string text = page["text"].toString().toStdString();
    EXPECT_EQ(text.rfind(kTitle + "\n", 0), 0u) << text;
    for (const std::string& translated : phone.texts)
        EXPECT_NE(text.find(translated), std::string::npos) << translated << "\n---\n" << text;
    EXPECT_EQ(text.find(phone.englishStep), std::string::npos) << text;
    EXPECT_EQ(text.find(phone.otherPhonesStep), std::string::npos) << text;
    EXPECT_NE(text.find(phone.fileName), std::string::npos) << text;
    // Nothing reaches past the phone's screen, which would make it scroll sideways.
    EXPECT_LE(page["pageWidth"].toDouble(), page["screenWidth"].toDouble());

    // The tap downloaded that phone's file, and the run knew whom it served and ended.
    EXPECT_EQ(page["downloadState"].toString(), "completed");
    ASSERT_EQ(page["downloaded"].toArray(), QJsonArray{QString::fromUtf8(phone.fileName)});
    EXPECT_EQ(run.Wait(std::chrono::seconds(20)), 0) << run.Errors();
    EXPECT_TRUE(run.Printed(phone.sentLine)) << run.Errors();
    const std::string file = downloads_.file(phone.fileName);
    EXPECT_EQ(CodecName(file), phone.codec);
    EXPECT_NEAR(DecodedSeconds(file), 3.25, phone.frameSamples / 44100.0);
}

INSTANTIATE_TEST_SUITE_P(Phones, PhoneBrowserTest, ::testing::Values(kAndroid, kIPhone),
                         [](const ::testing::TestParamInfo<Phone>& info) { return std::string(info.param.name); });

}  // namespace
