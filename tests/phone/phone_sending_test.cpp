// One offer of a ringtone on the local network, driven by curl inside the test's own
// network namespace: each phone gets the page and the file that suit it, each download
// is reported, and once stopped nothing answers and both files are gone.
#include "phone/PhoneSending.h"
#include "phone/TestNetwork.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

using phone_test::CurrentTestNetwork;
using phone_test::RunProgram;

// Skips the test when the namespace's network is not set up; it expands to an unbraced if ending
// in GTEST_SKIP, which returns from the test body, so it must stand alone as the first statement
// of a test.
#define REQUIRE_TEST_NETWORK()       \
    if (!CurrentTestNetwork().ready) \
    GTEST_SKIP() << CurrentTestNetwork().whyNot

// The user agents of an iPhone's Safari and an Android phone's Chrome; the page and the file each
// is served are chosen from these strings.
const char kIPhone[] = "Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
                       "Version/17.4 Mobile/15E148 Safari/604.1";
const char kAndroid[] = "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
                        "Chrome/124.0.0.0 Mobile Safari/537.36";

bool Exists(const std::string& path)
{
    // lstat rather than stat, so a link left behind still counts as existing instead of being
    // followed.
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

std::string ReadAll(const std::string& path)
{
    // A missing file, as when curl wrote no body, reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The local addresses of the namespace's listening TCP sockets, as `ss` shows them.
std::vector<std::string> ListeningAddresses()
{
    // -l lists listening sockets, -t only TCP, -n numeric addresses, -H no header line; the fourth
    // field of each line is the local address and port.
    std::istringstream lines(RunProgram({"ss", "-ltnH"}).output);
    std::vector<std::string> addresses;
    std::string state, receive, send, local, line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        // A line with fewer than four fields is skipped.
        if (fields >> state >> receive >> send >> local)
            addresses.push_back(local);
    }
    return addresses;
}

class SendingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp fills in the XXXXXX in place, so the template must be a writable array.
        char folder[] = "/tmp/tallowick-sending-test.XXXXXX";
        ASSERT_TRUE(mkdtemp(folder));
        folder_ = folder;
        files_.title = "Hook (ringtone)";
        files_.lengthMs = 27400;
        // The two files carry hidden work-folder names, which the first test checks are never
        // served under their own names.
        files_.appleFilePath = folder_ + "/.tallowick-1-0.m4r";
        files_.otherFilePath = folder_ + "/.tallowick-1-1.ogg";
        std::ofstream(files_.appleFilePath, std::ios::binary) << appleBytes_;
        std::ofstream(files_.otherFilePath, std::ios::binary) << otherBytes_;
    }
    void TearDown() override
    {
        // After Stop these are already gone, and removing a missing path just fails; the folder is
        // then empty for rmdir.
        for (const std::string& path : {files_.appleFilePath, files_.otherFilePath, folder_ + "/body"})
            std::remove(path.c_str());
        rmdir(folder_.c_str());
    }

    void Begin(phone::PhoneSending& sending)
    {
        std::string error;
        // The download callback is guarded by mutex_, and Downloads reads the list under the same
        // lock.
        ASSERT_EQ(sending.Begin(files_, [this](const phone::PhoneDownload& download) {
            std::lock_guard<std::mutex> lock(mutex_);
            downloads_.push_back(download);
        }, error), phone::PhoneSending::Start::Serving) << error;
    }

    // curl's exit status and the body it received, never through a proxy.
    std::pair<int, std::string> Fetch(const std::string& url, const std::string& userAgent = "curl",
                                      const std::string& acceptLanguage = "")
    {
        const std::string body = folder_ + "/body";
        // Removed first, so a failed fetch returns an empty body, not the previous one.
        std::remove(body.c_str());
        // -g takes brackets in IPv6 addresses literally, -f turns an HTTP error into exit code 22,
        // and --noproxy "*" bypasses any proxy the environment sets.
        std::vector<std::string> command{"curl", "-s", "-g", "-f", "--noproxy", "*", "--max-time", "5", "-A", userAgent,
                                         "-o", body, url};
        if (!acceptLanguage.empty())
            command.insert(command.end() - 1, {"-H", "Accept-Language: " + acceptLanguage});
        const int exit = RunProgram(command).exitCode;
        return {exit, ReadAll(body)};
    }

    std::vector<phone::PhoneDownload> Downloads(size_t awaited)
    {
        // Polls up to 100 times at 20 ms, about two seconds, returning as soon as `awaited`
        // reports have arrived; otherwise returns what came, so the size assertion shows the
        // shortfall.
        for (int i = 0; i < 100; ++i) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (downloads_.size() >= awaited)
                    return downloads_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::lock_guard<std::mutex> lock(mutex_);
        return downloads_;
    }

    std::string folder_;
    phone::SendingFiles files_;
    // Different lengths and letters, so a file served for the wrong phone never matches.
    const std::string appleBytes_ = std::string(5000, 'A') + "m4r";
    const std::string otherBytes_ = std::string(3000, 'O') + "ogg";
    std::mutex mutex_;
    std::vector<phone::PhoneDownload> downloads_;
};

TEST_F(SendingTest, EachPhoneGetsItsFileAndEachDownloadIsReported)
{
    REQUIRE_TEST_NETWORK();
    phone::PhoneSending sending;
    Begin(sending);
    const std::string page = sending.PageUrl();
    // The page sits at the private IPv4 address with some port, and its path is a folder ending in
    // a slash.
    ASSERT_EQ(page.rfind(std::string("http://") + phone_test::kPrivateIPv4 + ":", 0), 0u) << page;
    ASSERT_EQ(page.back(), '/');

    const auto [iPhoneExit, iPhonePage] = Fetch(page, kIPhone);
    ASSERT_EQ(iPhoneExit, 0);
    // The link percent-encodes the title's space and parentheses: "Hook (ringtone)" becomes
    // Hook%20%28ringtone%29.
    EXPECT_NE(iPhonePage.find("href=\"Hook%20%28ringtone%29.m4r\""), std::string::npos) << iPhonePage;
    EXPECT_EQ(iPhonePage.find(".ogg"), std::string::npos);
    const auto [androidExit, androidPage] = Fetch(page, kAndroid);
    ASSERT_EQ(androidExit, 0);
    EXPECT_NE(androidPage.find("href=\"Hook%20%28ringtone%29.ogg\""), std::string::npos) << androidPage;
    EXPECT_EQ(androidPage.find(".m4r"), std::string::npos);
    EXPECT_NE(androidPage.find("Hook (ringtone)"), std::string::npos);
    // With no Accept-Language the page is in English.
    EXPECT_NE(androidPage.find("<html lang=\"en\">"), std::string::npos);
    // In the phone's language.
    const auto [germanExit, germanPage] = Fetch(page, kAndroid, "de-DE,de;q=0.9,en;q=0.8");
    ASSERT_EQ(germanExit, 0);
    EXPECT_NE(germanPage.find("<html lang=\"de\">"), std::string::npos) << germanPage;
    EXPECT_NE(germanPage.find(">Herunterladen<br>Hook (ringtone).ogg</a>"), std::string::npos) << germanPage;

    EXPECT_EQ(Fetch(page + "Hook%20%28ringtone%29.m4r", kIPhone), std::make_pair(0, appleBytes_));
    EXPECT_EQ(Fetch(page + "Hook%20%28ringtone%29.ogg", kAndroid), std::make_pair(0, otherBytes_));
    // An agent that is neither phone gets the ogg file and is reported as Other.
    EXPECT_EQ(Fetch(page + "Hook%20%28ringtone%29.ogg", "Wget/1.21"), std::make_pair(0, otherBytes_));
    // The work folder's own names are not served.
    EXPECT_EQ(Fetch(page + ".tallowick-1-0.m4r").first, 22);

    // Three fetches of files, in this order; the pages and the refused name are expected not to
    // count as downloads.
    const std::vector<phone::PhoneDownload> downloads = Downloads(3);
    ASSERT_EQ(downloads.size(), 3u);
    EXPECT_EQ(downloads[0].kind, phone::PhoneKind::iPhone);
    EXPECT_EQ(downloads[0].fileName, "Hook (ringtone).m4r");
    EXPECT_EQ(downloads[0].peerAddress, phone_test::kPrivateIPv4);
    EXPECT_EQ(downloads[1].kind, phone::PhoneKind::Android);
    EXPECT_EQ(downloads[1].fileName, "Hook (ringtone).ogg");
    EXPECT_EQ(downloads[1].peerAddress, phone_test::kPrivateIPv4);
    EXPECT_EQ(downloads[2].kind, phone::PhoneKind::Other);
}

TEST_F(SendingTest, ListensOnlyOnPrivateAddressesAndForAtMostFifteenMinutes)
{
    REQUIRE_TEST_NETWORK();
    // Taken before construction, so the deadline must fall between 15 minutes minus a 5-second
    // margin after this and 15 minutes after now.
    const auto before = std::chrono::steady_clock::now();
    phone::PhoneSending sending;
    Begin(sending);
    EXPECT_TRUE(sending.IsServing());
    EXPECT_LE(sending.Deadline(), std::chrono::steady_clock::now() + std::chrono::minutes(15));
    EXPECT_GE(sending.Deadline(), before + std::chrono::minutes(15) - std::chrono::seconds(5));
    const std::vector<std::string> listening = ListeningAddresses();
    ASSERT_FALSE(listening.empty());
    for (const std::string& local : listening) {
        // Allowed are the private IPv4 address, the unique-local fd77::1 and link-local fe80::
        // addresses.
        EXPECT_TRUE(local.rfind(std::string(phone_test::kPrivateIPv4) + ":", 0) == 0 || local.rfind("[fd77::1]:", 0) == 0 ||
                    local.rfind("[fe80::", 0) == 0)
            << local;
        // Never a wildcard, a loopback, or the other address listed here.
        for (const char* never : {"0.0.0.0:", "*:", "[::]:", "127.0.0.1:", "[::1]:", "11.22.33.44:"})
            EXPECT_NE(local.rfind(never, 0), 0u) << local;
    }
    // One page URL for each listening socket.
    EXPECT_EQ(sending.PageUrls().size(), listening.size());
}

TEST_F(SendingTest, AfterStopNothingAnswersAndBothFilesAreGone)
{
    REQUIRE_TEST_NETWORK();
    phone::PhoneSending sending;
    Begin(sending);
    const std::vector<std::string> urls = sending.PageUrls();
    // A first fetch must succeed, so the checks after Stop are made against a server that did
    // answer.
    ASSERT_EQ(Fetch(urls.front()).first, 0);
    sending.Stop();
    EXPECT_FALSE(sending.IsServing());
    EXPECT_TRUE(sending.PageUrl().empty());
    EXPECT_FALSE(Exists(files_.appleFilePath));
    EXPECT_FALSE(Exists(files_.otherFilePath));
    EXPECT_TRUE(ListeningAddresses().empty());
    for (const std::string& url : urls)
        EXPECT_EQ(Fetch(url).first, 7) << url;  // could not connect
}

TEST_F(SendingTest, TheDestructorStopsAndRemovesTheFiles)
{
    REQUIRE_TEST_NETWORK();
    std::string url;
    {
        phone::PhoneSending sending;
        Begin(sending);
        url = sending.PageUrl();
    }
    EXPECT_FALSE(Exists(files_.appleFilePath));
    EXPECT_FALSE(Exists(files_.otherFilePath));
    EXPECT_EQ(Fetch(url).first, 7);
}

TEST_F(SendingTest, StopsByItselfAtTheEndOfItsLifetime)
{
    REQUIRE_TEST_NETWORK();
    // A one-second lifetime on the network's own addresses instead of the default 15 minutes.
    phone::PhoneSending sending(phone::FindLocalNetwork().addresses, std::chrono::milliseconds(1000));
    Begin(sending);
    const std::string url = sending.PageUrl();
    EXPECT_LE(sending.Deadline(), std::chrono::steady_clock::now() + std::chrono::milliseconds(1000));
    ASSERT_EQ(Fetch(url).first, 0);
    // Half a second past the deadline, by which time the offer must have stopped on its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_FALSE(sending.IsServing());
    EXPECT_EQ(Fetch(url).first, 7);
    // Stop is still called after the self-stop, and afterwards the file is gone.
    sending.Stop();
    EXPECT_FALSE(Exists(files_.appleFilePath));
}

TEST_F(SendingTest, LoopbackAloneIsNoLocalNetwork)
{
    REQUIRE_TEST_NETWORK();
    // Both test interfaces down leaves only loopback; the listening sockets are read before they
    // are brought back up, so the check reflects the loopback-only state.
    ASSERT_EQ(RunProgram({"ip", "link", "set", "tlw0", "down"}).exitCode, 0);
    ASSERT_EQ(RunProgram({"ip", "link", "set", "tlw1", "down"}).exitCode, 0);
    std::string error;
    phone::PhoneSending sending;
    // A null callback is accepted here, since no download is expected.
    const phone::PhoneSending::Start start = sending.Begin(files_, nullptr, error);
    const std::vector<std::string> listening = ListeningAddresses();
    ASSERT_EQ(RunProgram({"ip", "link", "set", "tlw0", "up"}).exitCode, 0);
    ASSERT_EQ(RunProgram({"ip", "link", "set", "tlw1", "up"}).exitCode, 0);
    // The expectations come only after both interfaces are up again, so they are restored whatever
    // the outcome.
    EXPECT_EQ(start, phone::PhoneSending::Start::NoLocalNetwork);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(sending.IsServing());
    EXPECT_TRUE(sending.PageUrl().empty());
    EXPECT_TRUE(listening.empty());
    // The files are the offer's all the same: kept for another way to the phone, removed at Stop.
    EXPECT_TRUE(Exists(files_.appleFilePath));
    sending.Stop();
    EXPECT_FALSE(Exists(files_.appleFilePath));
    EXPECT_FALSE(Exists(files_.otherFilePath));
}

TEST(PhoneKind, FromTheUserAgent)
{
    // An iPad and a Macintosh Safari agent also count as iPhone; a desktop Linux Firefox and an
    // empty agent count as Other.
    const std::pair<const char*, phone::PhoneKind> cases[] = {
        {kIPhone, phone::PhoneKind::iPhone},
        {"Mozilla/5.0 (iPad; CPU OS 16_0 like Mac OS X)", phone::PhoneKind::iPhone},
        {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 Version/17.4 Safari/605.1.15",
         phone::PhoneKind::iPhone},
        {kAndroid, phone::PhoneKind::Android},
        {"Mozilla/5.0 (Android 14; Mobile; rv:125.0) Gecko/125.0 Firefox/125.0", phone::PhoneKind::Android},
        {"Mozilla/5.0 (X11; Linux x86_64; rv:125.0) Gecko/20100101 Firefox/125.0", phone::PhoneKind::Other},
        {"", phone::PhoneKind::Other},
    };
    for (const auto& [userAgent, kind] : cases)
        EXPECT_EQ(phone::PhoneKindOf(userAgent), kind) << userAgent;
}

TEST(ServedFileName, TheTitleWithThePathsExtensionInOneSegment)
{
    // The extension comes from the file name, not a folder ("/w.d/noextension" gives none);
    // slashes, backslashes, tabs and newlines become underscores, outer spaces are trimmed, and
    // ".." or an empty title becomes Ringtone.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Hook (ringtone)", "/run/Quimbrel/.tallowick-9-0.m4r", "Hook (ringtone).m4r"},
        {"Caf\xC3\xA9", "/run/x/.t.ogg", "Caf\xC3\xA9.ogg"},
        {"AC/DC \\ Live", "/w/a.mp3", "AC_DC _ Live.mp3"},
        {"tab\there\n", "/w/a.ogg", "tab_here_.ogg"},
        {"  spaced  ", "/w/a.ogg", "spaced.ogg"},
        {"..", "/w/a.m4r", "Ringtone.m4r"},
        {"", "/w/a.m4r", "Ringtone.m4r"},
        {"Name", "/w.d/noextension", "Name"},
    };
    for (const auto& [title, path, name] : cases)
        EXPECT_EQ(phone::ServedFileName(title, path), name) << title;
}

}  // namespace
