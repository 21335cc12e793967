// `tallowick --ringtone --send SONG` as its own process inside the test's own network
// namespace: the QR code and address it prints, the page and the file a phone fetches,
// the end after the first download, Ctrl+C, no local network, nothing left behind in the
// work folder, and what a killed run left removed by the next run.
#include "phone/SendRun.h"
#include "phone/TestNetwork.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using phone_test::CurrentTestNetwork;
using phone_test::RunProgram;
using phone_test::SendRun;

#define REQUIRE_TEST_NETWORK()       \
    if (!CurrentTestNetwork().ready) \
    GTEST_SKIP() << CurrentTestNetwork().whyNot

const char kIPhone[] = "Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
                       "Version/17.4 Mobile/15E148 Safari/604.1";
const char kAndroid[] = "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
                        "Chrome/124.0.0.0 Mobile Safari/537.36";

// The local addresses of the namespace's listening TCP sockets, as `ss` shows them.
std::vector<std::string> ListeningAddresses()
{
    std::istringstream lines(RunProgram({"ss", "-ltnH"}).output);
    std::vector<std::string> addresses;
    std::string state, receive, send, local, line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        if (fields >> state >> receive >> send >> local)
            addresses.push_back(local);
    }
    return addresses;
}

// A file's length in seconds as ffprobe reads it; -1 when it is no audio file.
double Duration(const std::string& path)
{
    const fixtures::ToolResult run = fixtures::RunTool(
        {"ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "default=noprint_wrappers=1:nokey=1", path});
    try {
        return run.exitCode == 0 ? std::stod(run.standardOutput) : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

std::string FormatName(const std::string& path)
{
    const fixtures::ToolResult run = fixtures::RunTool(
        {"ffprobe", "-v", "error", "-show_entries", "format=format_name", "-of", "default=noprint_wrappers=1:nokey=1", path});
    return run.standardOutput.substr(0, run.standardOutput.find('\n'));
}

// The terminal's QR code drawn back as a picture (PGM), a module 8 pixels square: "█" is
// two light modules, "▀" light above dark, "▄" dark above light, a space two dark ones.
bool DrawTerminalCode(const std::vector<std::string>& lines, const std::string& path)
{
    const std::string full = "\u2588", upper = "\u2580", lower = "\u2584";
    std::vector<std::vector<bool>> light;  // module rows
    for (const std::string& line : lines) {
        std::vector<bool> top, bottom;
        for (size_t i = 0; i < line.size();) {
            if (line.compare(i, 3, full) == 0) {
                top.push_back(true), bottom.push_back(true), i += 3;
            } else if (line.compare(i, 3, upper) == 0) {
                top.push_back(true), bottom.push_back(false), i += 3;
            } else if (line.compare(i, 3, lower) == 0) {
                top.push_back(false), bottom.push_back(true), i += 3;
            } else if (line[i] == ' ') {
                top.push_back(false), bottom.push_back(false), ++i;
            } else {
                return false;
            }
        }
        light.push_back(top);
        light.push_back(bottom);
    }
    if (light.empty())
        return false;
    constexpr int kScale = 8;
    const size_t width = light[0].size() * kScale, height = light.size() * kScale;
    std::ofstream image(path, std::ios::binary);
    image << "P5\n" << width << " " << height << "\n255\n";
    for (const std::vector<bool>& row : light)
        for (int y = 0; y < kScale; ++y)
            for (const bool module : row)
                image << std::string(kScale, module ? char(255) : char(0));
    return bool(image);
}

class SendCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(chmod(runtime_.path().c_str(), 0700), 0);
        ASSERT_TRUE(fixtures::MakeTone(songs_.file("song.wav"), 8, 44100, 2));
    }

    // The files in the work folder besides the encoder tool.
    std::set<std::string> LeftInWorkFolder() const { return FilesIn(""); }
    // The files in a folder of the work folder ("" for the work folder itself).
    std::set<std::string> FilesIn(const std::string& name) const
    {
        std::set<std::string> names;
        const std::string folder = runtime_.file("Quimbrel/" + name);
        if (std::filesystem::is_directory(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.path().filename() != "av")
                    names.insert(entry.path().filename().string());
        return names;
    }

    // curl's exit status, the body saved at `saveAs`.
    int Fetch(const std::string& url, const std::string& userAgent, const std::string& saveAs)
    {
        return RunProgram({"curl", "-s", "-g", "-f", "--noproxy", "*", "--max-time", "10", "-A", userAgent, "-o", saveAs,
                           url})
            .exitCode;
    }

    fixtures::ScratchDir runtime_;
    fixtures::ScratchDir songs_;
    fixtures::ScratchDir fetched_;
};

TEST_F(SendCommandTest, AnAndroidPhoneGetsTheOggOfTheSegmentAndTheRunEnds)
{
    REQUIRE_TEST_NETWORK();
    SendRun run(runtime_.path(), songs_.path(), {"--from", "1.5", "--to", "4.75", "song.wav"});
    const std::string url = run.LineStartingWith("http://", std::chrono::seconds(120));
    ASSERT_FALSE(url.empty()) << run.Errors();
    EXPECT_TRUE(run.Printed("song.wav: 00:00:01.500 - 00:00:04.750"));
    EXPECT_EQ(url.rfind(std::string("http://") + phone_test::kPrivateIPv4 + ":", 0), 0u) << url;
    // It tells how long it serves and how to stop it.
    const std::string serving = run.LineStartingWith("Served for at most 15 minutes", std::chrono::seconds(5));
    EXPECT_NE(serving.find("Ctrl+C"), std::string::npos) << serving;
    // The two files wait in a run folder of their own in the work folder, and nothing was
    // written beside the song.
    const std::set<std::string> runFolders = LeftInWorkFolder();
    ASSERT_EQ(runFolders.size(), 1u);
    EXPECT_EQ(runFolders.begin()->rfind("run-", 0), 0u) << *runFolders.begin();
    EXPECT_EQ(FilesIn(*runFolders.begin()).size(), 2u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(songs_.path()), {}), 1);
    // Only the local network's addresses are listened on.
    const std::vector<std::string> listening = ListeningAddresses();
    ASSERT_FALSE(listening.empty());
    for (const std::string& local : listening) {
        EXPECT_TRUE(local.rfind(std::string(phone_test::kPrivateIPv4) + ":", 0) == 0 ||
                    local.rfind("[fd77::1]:", 0) == 0 || local.rfind("[fe80::", 0) == 0)
            << local;
        for (const char* never : {"0.0.0.0:", "*:", "[::]:", "127.0.0.1:", "[::1]:", "11.22.33.44:"})
            EXPECT_NE(local.rfind(never, 0), 0u) << local;
    }

    const std::string page = fetched_.file("page.html");
    ASSERT_EQ(Fetch(url, kAndroid, page), 0);
    const std::string html = fixtures::ReadFile(page);
    EXPECT_NE(html.find("<h1>song (ringtone)</h1>"), std::string::npos) << html;
    EXPECT_NE(html.find("<p>0:03</p>"), std::string::npos) << html;
    ASSERT_NE(html.find("href=\"song%20%28ringtone%29.ogg\""), std::string::npos) << html;
    // The player's byte ranges are no download: the run goes on.
    EXPECT_EQ(RunProgram({"curl", "-s", "-g", "-f", "--noproxy", "*", "-r", "0-99", "-o", "/dev/null",
                          url + "song%20%28ringtone%29.ogg"})
                  .exitCode,
              0);

    const std::string ringtone = fetched_.file("song (ringtone).ogg");
    ASSERT_EQ(Fetch(url + "song%20%28ringtone%29.ogg", kAndroid, ringtone), 0);
    EXPECT_EQ(run.Wait(std::chrono::seconds(20)), 0) << run.Errors();
    EXPECT_TRUE(run.Printed(std::string("Sent to an Android phone (") + phone_test::kPrivateIPv4 + ")"));
    EXPECT_EQ(FormatName(ringtone), "ogg");
    EXPECT_NEAR(Duration(ringtone), 3.25, 0.03);
    // Nothing is left, and nothing answers.
    EXPECT_TRUE(LeftInWorkFolder().empty());
    EXPECT_EQ(Fetch(url, kAndroid, page), 7);
    EXPECT_TRUE(ListeningAddresses().empty());
}

TEST_F(SendCommandTest, AnIPhoneGetsTheM4rOfTheSuggestionFromTheTerminalsCode)
{
    REQUIRE_TEST_NETWORK();
    // A tone shorter than a ringtone: the suggestion is the whole of its sound.
    SendRun run(runtime_.path(), songs_.path(), {"-l", "20", "song.wav"});
    const std::string url = run.LineStartingWith("http://", std::chrono::seconds(120));
    ASSERT_FALSE(url.empty()) << run.Errors();
    // The lines of the code lie between the line of the cut and the address; read back
    // as a phone's camera reads them, they give the address.
    const std::vector<std::string>& lines = run.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front().rfind("song.wav: 00:00:00 - ", 0), 0u) << lines.front();
    const std::vector<std::string> code(lines.begin() + 1, lines.end() - 1);
    ASSERT_GT(code.size(), 10u);
    const std::string picture = fetched_.file("code.pgm");
    ASSERT_TRUE(DrawTerminalCode(code, picture));
    const phone_test::CommandResult read = RunProgram({"zbarimg", "--raw", "-q", picture});
    EXPECT_EQ(read.output, url + "\n");

    const std::string page = fetched_.file("page.html");
    ASSERT_EQ(Fetch(url, kIPhone, page), 0);
    const std::string html = fixtures::ReadFile(page);
    ASSERT_NE(html.find("href=\"song%20%28ringtone%29.m4r\""), std::string::npos) << html;
    EXPECT_NE(html.find("GarageBand"), std::string::npos);
    const std::string ringtone = fetched_.file("song (ringtone).m4r");
    ASSERT_EQ(Fetch(url + "song%20%28ringtone%29.m4r", kIPhone, ringtone), 0);
    EXPECT_EQ(run.Wait(std::chrono::seconds(20)), 0) << run.Errors();
    EXPECT_TRUE(run.Printed(std::string("Sent to an iPhone (") + phone_test::kPrivateIPv4 + ")"));
    EXPECT_NE(FormatName(ringtone).find("mp4"), std::string::npos);
    EXPECT_NEAR(Duration(ringtone), 8, 0.05);
    EXPECT_TRUE(LeftInWorkFolder().empty());
}

TEST_F(SendCommandTest, CtrlCEndsItAsOtherRunsEndAndLeavesNothing)
{
    REQUIRE_TEST_NETWORK();
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(signalNumber));
        SendRun run(runtime_.path(), songs_.path(), {"--from", "1", "--to", "3", "song.wav"});
        const std::string url = run.LineStartingWith("http://", std::chrono::seconds(120));
        ASSERT_FALSE(url.empty()) << run.Errors();
        ASSERT_EQ(Fetch(url, kAndroid, fetched_.file("page.html")), 0);
        run.Signal(signalNumber);
        EXPECT_EQ(run.Wait(std::chrono::seconds(20)), 128 + signalNumber);
        EXPECT_NE(run.Errors().find(std::string("tallowick: ended by SIG") + sigabbrev_np(signalNumber) +
                                    "; the ringtone is no longer served and its files are removed."),
                  std::string::npos)
            << run.Errors();
        EXPECT_TRUE(LeftInWorkFolder().empty());
        EXPECT_EQ(Fetch(url, kAndroid, fetched_.file("page.html")), 7);
    }
}

TEST_F(SendCommandTest, WhatAKilledRunLeftTheNextRunRemovesButNotWhatARunningOneHas)
{
    REQUIRE_TEST_NETWORK();
    SendRun killed(runtime_.path(), songs_.path(), {"--from", "1", "--to", "3", "song.wav"});
    ASSERT_FALSE(killed.LineStartingWith("http://", std::chrono::seconds(120)).empty()) << killed.Errors();
    killed.Signal(SIGKILL);
    ASSERT_EQ(killed.Wait(std::chrono::seconds(20)), 128 + SIGKILL);
    // Nothing could remove its files: they lie in its run folder.
    const std::set<std::string> left = LeftInWorkFolder();
    ASSERT_EQ(left.size(), 1u);
    const std::string deadFolder = *left.begin();
    EXPECT_EQ(deadFolder.rfind("run-", 0), 0u) << deadFolder;
    EXPECT_EQ(FilesIn(deadFolder), (std::set<std::string>{"ringtone.m4r", "ringtone.ogg"}));

    // The next run removes it and serves from a folder of its own.
    SendRun running(runtime_.path(), songs_.path(), {"--from", "1", "--to", "3", "song.wav"});
    const std::string url = running.LineStartingWith("http://", std::chrono::seconds(120));
    ASSERT_FALSE(url.empty()) << running.Errors();
    const std::set<std::string> serving = LeftInWorkFolder();
    ASSERT_EQ(serving.size(), 1u);
    EXPECT_NE(*serving.begin(), deadFolder);
    EXPECT_EQ(FilesIn(*serving.begin()).size(), 2u);

    // A run that starts meanwhile (and fails) leaves the running one's folder alone.
    fixtures::WriteFile(songs_.file("noise.mp3"), std::string(4000, 'x'));
    SendRun failing(runtime_.path(), songs_.path(), {"noise.mp3"});
    EXPECT_EQ(failing.Wait(std::chrono::seconds(60)), 1) << failing.Errors();
    EXPECT_EQ(LeftInWorkFolder(), serving);
    EXPECT_EQ(FilesIn(*serving.begin()).size(), 2u);
    const std::string ringtone = fetched_.file("ringtone.ogg");
    ASSERT_EQ(Fetch(url + "song%20%28ringtone%29.ogg", kAndroid, ringtone), 0);
    EXPECT_EQ(running.Wait(std::chrono::seconds(20)), 0) << running.Errors();
    EXPECT_NEAR(Duration(ringtone), 2, 0.03);
    EXPECT_TRUE(LeftInWorkFolder().empty());
}

TEST_F(SendCommandTest, AReaderThatLeavesEndsNothingEarly)
{
    REQUIRE_TEST_NETWORK();
    SendRun run(runtime_.path(), songs_.path(), {"--from", "1", "--to", "3", "song.wav"});
    const std::string url = run.LineStartingWith("http://", std::chrono::seconds(120));
    ASSERT_FALSE(url.empty()) << run.Errors();
    run.CloseOutput();
    const std::string ringtone = fetched_.file("ringtone.ogg");
    ASSERT_EQ(Fetch(url + "song%20%28ringtone%29.ogg", kAndroid, ringtone), 0);
    EXPECT_EQ(run.Wait(std::chrono::seconds(20)), 0) << run.Errors();
    EXPECT_NEAR(Duration(ringtone), 2, 0.03);
    EXPECT_TRUE(LeftInWorkFolder().empty());
}

TEST_F(SendCommandTest, WithoutALocalNetworkItSaysSoAndLeavesNothing)
{
    REQUIRE_TEST_NETWORK();
    ASSERT_EQ(RunProgram({"ip", "link", "set", "tlw0", "down"}).exitCode, 0);
    ASSERT_EQ(RunProgram({"ip", "link", "set", "tlw1", "down"}).exitCode, 0);
    SendRun run(runtime_.path(), songs_.path(), {"--from", "1", "--to", "3", "song.wav"});
    const int status = run.Wait(std::chrono::seconds(120));
    ASSERT_EQ(RunProgram({"ip", "link", "set", "tlw0", "up"}).exitCode, 0);
    ASSERT_EQ(RunProgram({"ip", "link", "set", "tlw1", "up"}).exitCode, 0);
    EXPECT_EQ(status, 1);
    EXPECT_NE(run.Errors().find("tallowick: this computer is on no local network"), std::string::npos) << run.Errors();
    EXPECT_TRUE(LeftInWorkFolder().empty());
    for (const std::string& line : run.Lines())
        EXPECT_EQ(line.rfind("http://", 0), std::string::npos) << line;
}

TEST_F(SendCommandTest, ASongThatCannotBeReadIsToldAndNothingIsServed)
{
    REQUIRE_TEST_NETWORK();
    fixtures::WriteFile(songs_.file("noise.mp3"), std::string(4000, 'x'));
    SendRun run(runtime_.path(), songs_.path(), {"noise.mp3"});
    EXPECT_EQ(run.Wait(std::chrono::seconds(60)), 1);
    EXPECT_EQ(run.Errors().rfind("noise.mp3: ", 0), 0u) << run.Errors();
    EXPECT_TRUE(run.Lines().empty());
    EXPECT_TRUE(LeftInWorkFolder().empty());

    // A wrong command line is told as the ringtone command tells it.
    SendRun two(runtime_.path(), songs_.path(), {"song.wav", "noise.mp3"});
    EXPECT_EQ(two.Wait(std::chrono::seconds(20)), 2);
    EXPECT_EQ(two.Errors(), "tallowick: --send sends one song's ringtone: name a single song\n"
                            "Try 'tallowick --ringtone --help' for more information.\n");
}

}  // namespace
