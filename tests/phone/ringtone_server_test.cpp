// The ringtone server, driven by curl inside the test's own network namespace: what it
// answers, what it refuses, where it listens, and that nothing answers once it has stopped.
#include "phone/LocalAddresses.h"
#include "phone/RingtoneServer.h"
#include "phone/TestNetwork.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

using phone_test::CurrentTestNetwork;
using phone_test::RunProgram;

// Expands to a bare if-statement, so it must stand as a whole statement at the top of a test. It
// skips the test with the reason the namespace network could not be set up.
#define REQUIRE_TEST_NETWORK()       \
    if (!CurrentTestNetwork().ready) \
    GTEST_SKIP() << CurrentTestNetwork().whyNot

// 32 characters. The refusal test varies it by one character, by length 31 and by one extra
// character, and each must be refused.
const char kToken[] = "Zq3kT0_vJ-8wXb2LmN4pR6sU1yA5cE7g";
const char kAppleName[] = "Hook.m4r";
// Has a multi-byte UTF-8 sequence, a space, double quotes and a percent sign. This tests the
// decoding of the request path and both filename forms of Content-Disposition.
const char kOtherName[] = "Caf\xC3\xA9 \"Mar\" 100%.ogg";
const char kIPhone[] = "Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) Mobile/15E148 Safari/604.1";
constexpr size_t kFileSize = 10000;

struct Reply {
    // -1 until curl has run; status stays 0 when curl got no HTTP response, since -w prints "000"
    // then.
    int curlExit = -1;
    int status = 0;
    std::map<std::string, std::string> headers;  // lower-case names
    std::string body;
};

std::string ReadAll(const std::string& path)
{
    // A missing file streams nothing, so an absent body or header file reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A private folder with the two files the server hands out.
class ServerTest : public ::testing::Test {
protected:
    // mkdtemp makes a fresh, uniquely named folder, so parallel runs do not share files.
    void SetUp() override
    {
        char folder[] = "/tmp/tallowick-phone-test.XXXXXX";
        ASSERT_TRUE(mkdtemp(folder));
        folder_ = folder;
        // (i*7 + i/256) & 0xFF varies with position and does not repeat every 256 bytes. For
        // example, i=300 gives (2100+1) & 255 = 53. A range off by one byte therefore shows up as
        // a body mismatch.
        for (size_t i = 0; i < kFileSize; ++i)
            content_ += char((i * 7 + i / 256) & 0xFF);
        std::ofstream(folder_ + "/apple.m4r", std::ios::binary) << content_;
        // Only the first 4000 bytes, so the two files differ in length as well as in name.
        std::ofstream(folder_ + "/other.ogg", std::ios::binary) << content_.substr(0, 4000);
    }
    void TearDown() override
    {
        // Stops the server before deleting the files it serves. rmdir succeeds only if these four
        // names were the only files written.
        server_.Stop();
        for (const char* name : {"apple.m4r", "other.ogg", "headers", "body"})
            std::remove((folder_ + "/" + name).c_str());
        rmdir(folder_.c_str());
    }

    phone::RingtoneServerSettings Settings()
    {
        phone::RingtoneServerSettings settings;
        // The namespace's own local addresses. The refusal test replaces them to check the scope
        // check.
        settings.addresses = phone::FindLocalNetwork().addresses;
        settings.token = kToken;
        // Public names map to files stored under other names, so a request for the on-disk name
        // "other.ogg" must be refused.
        settings.files = {{kAppleName, folder_ + "/apple.m4r"}, {kOtherName, folder_ + "/other.ogg"}};
        settings.page = [this](const phone::PageRequest& request) {
            // The callbacks run on the server's thread, so mutex_ guards what they record against
            // the test thread's reads.
            std::lock_guard<std::mutex> lock(mutex_);
            pageRequests_.push_back(request);
            // The body echoes the agent, so a test can see the request's User-Agent reached the
            // page callback.
            return "<!DOCTYPE html><p>page for " + request.userAgent + "</p>";
        };
        settings.downloadCompleted = [this](const phone::CompletedDownload& download) {
            std::lock_guard<std::mutex> lock(mutex_);
            downloads_.push_back(download);
        };
        return settings;
    }

    void StartServer(phone::RingtoneServerSettings settings)
    {
        std::string error;
        ASSERT_TRUE(server_.Start(std::move(settings), error)) << error;
        // A port of 0 would mean no port was taken.
        ASSERT_NE(server_.Port(), 0);
    }

    std::string Url(const std::string& path, const std::string& host = phone_test::kPrivateIPv4) const
    {
        return "http://" + host + ":" + std::to_string(server_.Port()) + path;
    }

    // One request with curl: never through a proxy, the path sent as it is written.
    Reply Fetch(const std::string& url, std::vector<std::string> options = {})
    {
        const std::string headersPath = folder_ + "/headers";
        const std::string bodyPath = folder_ + "/body";
        // Removing the files first keeps a failed request from reading the previous reply's
        // headers or body.
        std::remove(headersPath.c_str());
        std::remove(bodyPath.c_str());
        // -g turns off curl's URL globbing so bracketed IPv6 hosts pass through. --path-as-is
        // keeps "..", "//" and encoded segments as written. --noproxy "*" bypasses any proxy from
        // the environment. -w prints only the status code to standard output.
        std::vector<std::string> command = {"curl", "-s", "-g", "--path-as-is", "--noproxy", "*", "--max-time", "5",
                                            "-D", headersPath, "-o", bodyPath, "-w", "%{http_code}"};
        // Extra options go before the URL, which curl takes last.
        command.insert(command.end(), options.begin(), options.end());
        command.push_back(url);
        const phone_test::CommandResult result = RunProgram(command);
        Reply reply;
        reply.curlExit = result.exitCode;
        reply.status = std::atoi(result.output.c_str());
        reply.body = ReadAll(bodyPath);
        std::istringstream headers(ReadAll(headersPath));
        std::string line;
        while (std::getline(headers, line)) {
            const size_t colon = line.find(':');
            // Skips the status line and any line without a colon.
            if (colon == std::string::npos)
                continue;
            std::string name = line.substr(0, colon);
            // Names are lowered, as the headers map is keyed; a repeated header keeps its last
            // value.
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            // Header lines end in CR LF, and getline removes only the LF.
            while (!value.empty() && (value.back() == '\r' || value.back() == ' '))
                value.pop_back();
            reply.headers[name] = value;
        }
        return reply;
    }

    std::vector<phone::CompletedDownload> Downloads()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Returns a copy, so callers read it without holding the lock while the server's thread
        // may append.
        return downloads_;
    }

    // The listening TCP sockets of the namespace, as `ss` shows their local addresses.
    static std::vector<std::string> ListeningAddresses()
    {
        // Listening, TCP, numeric, no header line. The fourth field is "address:port". Every
        // listener in the namespace is counted, not only the server's.
        std::istringstream lines(RunProgram({"ss", "-ltnH"}).output);
        std::vector<std::string> addresses;
        std::string state, receive, send, local;
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            if (fields >> state >> receive >> send >> local)
                addresses.push_back(local);
        }
        return addresses;
    }

    std::string folder_;
    std::string content_;
    phone::RingtoneServer server_;
    // Guards pageRequests_ and downloads_, written from the server's thread.
    std::mutex mutex_;
    std::vector<phone::PageRequest> pageRequests_;
    std::vector<phone::CompletedDownload> downloads_;
};

TEST_F(ServerTest, ServesThePageWithTheRequestsLanguageAndDevice)
{
    REQUIRE_TEST_NETWORK();
    StartServer(Settings());
    Reply page = Fetch(Url(std::string("/") + kToken + "/"), {"-A", kIPhone, "-H", "Accept-Language: de-DE,de;q=0.9"});
    ASSERT_EQ(page.curlExit, 0);
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.body, std::string("<!DOCTYPE html><p>page for ") + kIPhone + "</p>");
    EXPECT_EQ(page.headers["content-type"], "text/html; charset=utf-8");
    EXPECT_EQ(page.headers["cache-control"], "no-store");
    // Allows only same-origin media and inline styles, with no forms, base URL or framing.
    EXPECT_EQ(page.headers["content-security-policy"],
              "default-src 'none'; media-src 'self'; style-src 'unsafe-inline'; form-action 'none'; base-uri 'none'; "
              "frame-ancestors 'none'");
    // Held while reading pageRequests_, which the page callback writes.
    std::lock_guard<std::mutex> lock(mutex_);
    ASSERT_EQ(pageRequests_.size(), 1u);
    EXPECT_EQ(pageRequests_[0].acceptLanguage, "de-DE,de;q=0.9");
    EXPECT_EQ(pageRequests_[0].userAgent, kIPhone);
}

TEST_F(ServerTest, ServesEachFileWholeWithItsHeaders)
{
    REQUIRE_TEST_NETWORK();
    StartServer(Settings());
    Reply apple = Fetch(Url(std::string("/") + kToken + "/Hook.m4r"));
    EXPECT_EQ(apple.status, 200);
    EXPECT_EQ(apple.body, content_);
    EXPECT_EQ(apple.headers["content-type"], "audio/mp4");
    EXPECT_EQ(apple.headers["content-length"], std::to_string(kFileSize));
    // A quoted ASCII filename plus a filename* form with percent-encoded UTF-8.
    EXPECT_EQ(apple.headers["content-disposition"], "attachment; filename=\"Hook.m4r\"; filename*=UTF-8''Hook.m4r");
    EXPECT_EQ(apple.headers["cache-control"], "no-store");
    EXPECT_EQ(apple.headers["accept-ranges"], "bytes");

    // The percent-encoded path must decode to kOtherName exactly for the file to be found.
    Reply other = Fetch(Url(std::string("/") + kToken + "/Caf%C3%A9%20%22Mar%22%20100%25.ogg"));
    EXPECT_EQ(other.status, 200);
    EXPECT_EQ(other.body, content_.substr(0, 4000));
    EXPECT_EQ(other.headers["content-type"], "audio/ogg");
    // In the quoted fallback, each non-ASCII byte, double quote and percent sign becomes "_". That
    // is two underscores for the two-byte sequence, while the space stays. filename*
    // percent-encodes them instead.
    EXPECT_EQ(other.headers["content-disposition"],
              "attachment; filename=\"Caf__ _Mar_ 100_.ogg\"; filename*=UTF-8''Caf%C3%A9%20%22Mar%22%20100%25.ogg");

    // -I sends HEAD: the same length and type headers, with no body.
    Reply head = Fetch(Url(std::string("/") + kToken + "/Hook.m4r"), {"-I"});
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.headers["content-length"], std::to_string(kFileSize));
    EXPECT_EQ(head.headers["content-type"], "audio/mp4");
}

TEST_F(ServerTest, ServesByteRanges)
{
    REQUIRE_TEST_NETWORK();
    StartServer(Settings());
    struct Case {
        const char* range;
        int status;
        size_t first;
        size_t last;
    };
    // "bytes=-10" asks for the last 10 bytes, 9990–9999. An end past the file, like 20000, is
    // clamped to 9999. "0-0" is a single byte.
    const Case cases[] = {
        {"bytes=0-99", 206, 0, 99},      {"bytes=0-1", 206, 0, 1},          {"bytes=9990-", 206, 9990, 9999},
        {"bytes=-10", 206, 9990, 9999},  {"bytes=100-20000", 206, 100, 9999}, {"bytes=0-0", 206, 0, 0},
    };
    const std::string url = Url(std::string("/") + kToken + "/Hook.m4r");
    for (const Case& c : cases) {
        Reply reply = Fetch(url, {"-H", std::string("Range: ") + c.range});
        EXPECT_EQ(reply.status, c.status) << c.range;
        EXPECT_EQ(reply.body, content_.substr(c.first, c.last - c.first + 1)) << c.range;
        EXPECT_EQ(reply.headers["content-range"],
                  "bytes " + std::to_string(c.first) + "-" + std::to_string(c.last) + "/" + std::to_string(kFileSize))
            << c.range;
        EXPECT_EQ(reply.headers["content-length"], std::to_string(c.last - c.first + 1)) << c.range;
        EXPECT_EQ(reply.headers["content-type"], "audio/mp4") << c.range;
        EXPECT_EQ(reply.headers["accept-ranges"], "bytes") << c.range;
    }
    // A start at or past 10000, or a zero-length suffix, cannot be met. The reply is 416 with the
    // total size and no body.
    for (const char* range : {"bytes=10000-", "bytes=20000-30000", "bytes=-0"}) {
        Reply reply = Fetch(url, {"-H", std::string("Range: ") + range});
        EXPECT_EQ(reply.status, 416) << range;
        EXPECT_EQ(reply.headers["content-range"], "bytes */10000") << range;
        EXPECT_TRUE(reply.body.empty()) << range;
    }
    // Several ranges at once: the whole file.
    Reply several = Fetch(url, {"-H", "Range: bytes=0-1,5-6"});
    // Several ranges are not split into parts; the reply is a plain 200 with the whole file.
    EXPECT_EQ(several.status, 200);
    EXPECT_EQ(several.body, content_);
}

TEST_F(ServerTest, RefusesEverythingElseWithTheSamePlainNotFound)
{
    REQUIRE_TEST_NETWORK();
    StartServer(Settings());
    const std::string token = kToken;
    std::string wrongToken = token;
    // Index 5 of the token is '0', so it becomes 'a'. The token keeps its length and differs in
    // one character only.
    wrongToken[5] = wrongToken[5] == 'a' ? 'b' : 'a';
    // Each case is refused. They cover exact-case and exact-name matching, extra or empty
    // segments, raw and encoded dot segments, encoded slashes and backslashes, NUL, broken
    // escapes, an over-long path, query strings, a 10000-byte header and every method other than
    // GET and HEAD.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"/", {}},
        {"/favicon.ico", {}},
        {"/" + token, {}},
        {"/" + wrongToken + "/", {}},
        {"/" + wrongToken + "/Hook.m4r", {}},
        {"/" + token.substr(0, 31) + "/Hook.m4r", {}},
        {"/" + token + "x/Hook.m4r", {}},
        {"/" + token + "/hook.m4r", {}},
        {"/" + token + "/Hook.m4r/", {}},
        {"/" + token + "/other.ogg", {}},
        {"/" + token + "/x/Hook.m4r", {}},
        {"/" + token + "//Hook.m4r", {}},
        {"/" + token + "/../" + token + "/Hook.m4r", {}},
        {"/" + token + "/..", {}},
        {"/" + token + "/%2e%2e/" + token + "/Hook.m4r", {}},
        {"/" + token + "/%2E%2E", {}},
        {"/" + token + "/../../../etc/passwd", {}},
        {"/" + token + "%2FHook.m4r", {}},
        {"/" + token + "/x%2FHook.m4r", {}},
        {"/" + token + "/x%2fHook.m4r", {}},
        {"/" + token + "/%5C..%5CHook.m4r", {}},
        {"/" + token + "/Hook.m4r%00", {}},
        {"/" + token + "/Hook.m4r%", {}},
        {"/" + token + "/Hook.m4r%zz", {}},
        {"/%2F" + token + "/Hook.m4r", {}},
        {"/" + token + "/" + std::string(5000, 'a'), {}},
        {"/" + token + "/Hook.m4r?" + std::string(20000, 'a'), {}},
        {"/" + token + "/Hook.m4r?a=1", {}},
        {"/" + token + "/Hook.m4r", {"-H", "X-Padding: " + std::string(10000, 'a')}},
        {"/" + token + "/Hook.m4r", {"-X", "POST", "-d", "x=1"}},
        {"/" + token + "/Hook.m4r", {"-X", "PUT", "-d", "x"}},
        {"/" + token + "/Hook.m4r", {"-X", "DELETE"}},
        {"/" + token + "/", {"-X", "OPTIONS"}},
        {"/" + token + "/", {"-X", "TRACE"}},
    };
    for (const auto& [path, options] : cases) {
        Reply reply = Fetch(Url(path), options);
        // options[1] is the method after -X or the header after -H, so the label names the
        // variant.
        const std::string label = path.substr(0, 80) + (options.empty() ? "" : " " + options[1]);
        EXPECT_EQ(reply.status, 404) << label;
        // Every refusal has the same 12-byte body, so a refusal does not show which part of the
        // request was wrong.
        EXPECT_TRUE(reply.body == "Not Found\n") << label << ": " << reply.body.size() << " bytes";
        EXPECT_EQ(reply.headers.count("content-disposition"), 0u) << label;
        EXPECT_EQ(reply.headers.count("server"), 0u) << label;
    }
    // A request too long to be read at all is refused by libmicrohttpd itself, before it
    // reaches us, with 414 or 431 and a fixed text that names nothing of ours.
    for (const auto& [path, options] : std::vector<std::pair<std::string, std::vector<std::string>>> {
             {"/" + token + "/" + std::string(100000, 'a'), {}},
             {"/" + token + "/Hook.m4r", {"-H", "X-Padding: " + std::string(100000, 'a')}},
         }) {
        Reply reply = Fetch(Url(path), options);
        EXPECT_TRUE(reply.status == 414 || reply.status == 431) << reply.status;
        EXPECT_LT(reply.body.size(), 400u);
        EXPECT_EQ(reply.body.find("Hook"), std::string::npos) << reply.body;
        EXPECT_EQ(reply.body.find(token), std::string::npos) << reply.body;
        EXPECT_EQ(reply.headers.count("content-disposition"), 0u);
        EXPECT_EQ(reply.headers.count("server"), 0u);
    }
    // No refused or over-long request reached either callback.
    EXPECT_TRUE(Downloads().empty());
    std::lock_guard<std::mutex> lock(mutex_);
    EXPECT_TRUE(pageRequests_.empty());
}

TEST_F(ServerTest, ReportsEachWholeDownloadWithThePeerAndItsDevice)
{
    REQUIRE_TEST_NETWORK();
    StartServer(Settings());
    const std::string url = Url(std::string("/") + kToken + "/Hook.m4r");
    // A player's ranges, a HEAD and the page are not downloads.
    EXPECT_EQ(Fetch(url, {"-A", kIPhone, "-H", "Range: bytes=0-1"}).status, 206);
    EXPECT_EQ(Fetch(url, {"-A", kIPhone, "-I"}).status, 200);
    EXPECT_EQ(Fetch(Url(std::string("/") + kToken + "/"), {"-A", kIPhone}).status, 200);
    // A range, a HEAD and the page fetch all ended before these checks, and none was reported.
    EXPECT_TRUE(Downloads().empty());

    EXPECT_EQ(Fetch(url, {"-A", kIPhone}).status, 200);
    EXPECT_EQ(Fetch(Url(std::string("/") + kToken + "/Caf%C3%A9%20%22Mar%22%20100%25.ogg"), {"-A", "Android"}).status,
              200);
    // The report comes when the last byte has gone: give the server's thread a moment.
    for (int i = 0; i < 100 && Downloads().size() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto downloads = Downloads();
    // The two fetches ran one after the other, so the reports come in the same order.
    ASSERT_EQ(downloads.size(), 2u);
    EXPECT_EQ(downloads[0].fileName, kAppleName);
    // curl runs in the same namespace and reaches the server's private IPv4 address, which is the
    // peer address the test expects.
    EXPECT_EQ(downloads[0].peerAddress, phone_test::kPrivateIPv4);
    EXPECT_EQ(downloads[0].userAgent, kIPhone);
    EXPECT_EQ(downloads[1].fileName, kOtherName);
    EXPECT_EQ(downloads[1].userAgent, "Android");
}

// An open TCP connection to the server's IPv4 address that sends nothing.
int OpenIdleConnection(uint16_t port)
{
    // SOCK_CLOEXEC keeps the descriptor from being inherited by programs started later, such as
    // curl.
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    inet_pton(AF_INET, phone_test::kPrivateIPv4, &address.sin_addr);
    EXPECT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return fd;
}

// True when the server closes the connection within the time given.
bool ClosedByServerWithin(int fd, int milliseconds)
{
    pollfd waiting {fd, POLLIN, 0};
    // poll returning 1 means readable or hung up; 0 means the time ran out.
    if (poll(&waiting, 1, milliseconds) != 1)
        return false;
    char byte;
    // 0 is an orderly close and a negative value a reset. A received data byte counts as not
    // closed.
    return recv(fd, &byte, 1, 0) <= 0;
}

TEST_F(ServerTest, BoundsTheConnectionsOfAPeerAndClosesIdleOnes)
{
    REQUIRE_TEST_NETWORK();
    phone::RingtoneServerSettings settings = Settings();
    // Two connections per peer and a one-second idle limit, so two silent sockets fill this peer's
    // share.
    settings.connectionsPerPeer = 2;
    settings.connectionTimeoutSeconds = 1;
    StartServer(settings);
    const std::string url = Url(std::string("/") + kToken + "/");
    const int first = OpenIdleConnection(server_.Port());
    const int second = OpenIdleConnection(server_.Port());
    // Give the server's thread the moment it needs to take both.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const Reply refused = Fetch(url);
    // The third connection from the same address gets no HTTP reply at all, so curl fails and
    // reports status 0.
    EXPECT_NE(refused.curlExit, 0);
    EXPECT_EQ(refused.status, 0);
    // Idle connections are closed after their time-out, and the peer is served again.
    EXPECT_TRUE(ClosedByServerWithin(first, 3000));
    EXPECT_TRUE(ClosedByServerWithin(second, 3000));
    close(first);
    close(second);
    // Once the idle connections are gone, the peer's count has dropped back and it is served
    // again.
    EXPECT_EQ(Fetch(url).status, 200);
}

TEST_F(ServerTest, AFileThatIsGoneIsNotFound)
{
    REQUIRE_TEST_NETWORK();
    StartServer(Settings());
    // Removed after Start, so the server must look for the file at request time. The reply is the
    // same plain 404, with no report.
    std::remove((folder_ + "/apple.m4r").c_str());
    Reply reply = Fetch(Url(std::string("/") + kToken + "/Hook.m4r"));
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.body, "Not Found\n");
    EXPECT_TRUE(Downloads().empty());
}

TEST_F(ServerTest, APeerThatLeavesMidDownloadIsNotReportedAndTheServerGoesOn)
{
    REQUIRE_TEST_NETWORK();
    // Larger than the socket buffers, so that the peer leaves while the file is being sent.
    const std::string big(16 << 20, 'x');
    std::ofstream(folder_ + "/apple.m4r", std::ios::binary | std::ios::trunc) << big;
    StartServer(Settings());
    const int fd = OpenIdleConnection(server_.Port());
    const std::string request = std::string("GET /") + kToken + "/Hook.m4r HTTP/1.1\r\nHost: x\r\n\r\n";
    // A raw request, so the socket stays in the test's hands. MSG_NOSIGNAL keeps a failed send
    // from raising SIGPIPE in the test.
    ASSERT_EQ(send(fd, request.data(), request.size(), MSG_NOSIGNAL), ssize_t(request.size()));
    char buffer[4096];
    // At least one reply byte arrived, so the transfer has begun.
    ASSERT_GT(recv(fd, buffer, sizeof buffer, 0), 0);
    // Leave with a reset: the server's next write fails (and must not end the process).
    const linger abrupt {1, 0};
    // A linger time of zero makes close send a reset instead of a normal end.
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    close(fd);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The transfer did not finish, so nothing is reported.
    EXPECT_TRUE(Downloads().empty());
    EXPECT_EQ(Fetch(Url(std::string("/") + kToken + "/")).status, 200);
    EXPECT_TRUE(server_.IsServing());
}

TEST_F(ServerTest, ListensOnlyOnTheLocalNetworkAddressesOneSocketEach)
{
    REQUIRE_TEST_NETWORK();
    StartServer(Settings());
    const std::string port = ":" + std::to_string(server_.Port());
    const std::vector<std::string> listening = ListeningAddresses();
    // Every listener in the namespace belongs to this server, one per address it reports.
    ASSERT_EQ(listening.size(), server_.ListeningAddresses().size());
    // 192.168.77.1, fd77::1 and the link-local addresses of tlw0 and tlw1.
    EXPECT_EQ(listening.size(), 4u);
    for (const std::string& local : listening) {
        // Accepted forms: the private IPv4 address with the port, the unique-local IPv6 address in
        // brackets with the port, or a bracketed link-local address whose scope names a tlw
        // interface, ending in the port.
        EXPECT_TRUE(local == phone_test::kPrivateIPv4 + port || local == "[" + std::string(phone_test::kUniqueLocalIPv6) + "]" + port ||
                    (local.rfind("[fe80::", 0) == 0 && local.find("%tlw") != std::string::npos &&
                     local.size() > port.size() && local.compare(local.size() - port.size(), port.size(), port) == 0))
            << local;
    }
    // Each address answers; the page's addresses carry the token.
    EXPECT_EQ(Fetch(Url(std::string("/") + kToken + "/", "[fd77::1]")).status, 200);
    const std::vector<std::string> urls = server_.PageUrls();
    ASSERT_EQ(urls.size(), 4u);
    // The first page URL uses the private IPv4 host and ends with the token and a slash.
    EXPECT_EQ(urls[0], Url(std::string("/") + kToken + "/"));
    for (const std::string& url : urls)
        EXPECT_EQ(Fetch(url).status, 200) << url;
}

TEST_F(ServerTest, RefusesAddressesBeyondTheLocalNetwork)
{
    REQUIRE_TEST_NETWORK();
    phone::RingtoneServerSettings settings = Settings();
    phone::LocalAddress publicAddress = settings.addresses.front();
    // Writing through sockaddr_in relies on the first local address being IPv4.
    reinterpret_cast<sockaddr_in*>(&publicAddress.socketAddress)->sin_addr.s_addr = htonl(0x0B16212C);  // 11.22.33.44
    // Marked Public, so Start must refuse it and name the address in the error.
    publicAddress.scope = phone::AddressScope::Public;
    settings.addresses = {publicAddress};
    std::string error;
    EXPECT_FALSE(server_.Start(settings, error));
    EXPECT_NE(error.find("11.22.33.44"), std::string::npos) << error;
    // After a refused start nothing listens, so no partial set of sockets is left behind.
    EXPECT_TRUE(ListeningAddresses().empty());
    EXPECT_FALSE(server_.IsServing());
}

TEST_F(ServerTest, NothingAnswersAfterStop)
{
    REQUIRE_TEST_NETWORK();
    StartServer(Settings());
    const std::vector<std::string> urls = server_.PageUrls();
    ASSERT_EQ(Fetch(urls[0]).status, 200);
    server_.Stop();
    EXPECT_FALSE(server_.IsServing());
    EXPECT_TRUE(ListeningAddresses().empty());
    for (const std::string& url : urls) {
        Reply reply = Fetch(url);
        // No socket is left on any address, IPv4 or IPv6.
        EXPECT_EQ(reply.curlExit, 7) << url;  // could not connect
        EXPECT_EQ(reply.status, 0) << url;
    }
}

TEST_F(ServerTest, NothingAnswersAfterItsLifetime)
{
    REQUIRE_TEST_NETWORK();
    phone::RingtoneServerSettings settings = Settings();
    // 1.5 s, then a 2 s wait: the server must have stopped by itself, with no Stop call.
    settings.lifetime = std::chrono::milliseconds(1500);
    StartServer(settings);
    const std::string url = Url(std::string("/") + kToken + "/Hook.m4r");
    ASSERT_EQ(Fetch(url).status, 200);
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    EXPECT_FALSE(server_.IsServing());
    EXPECT_TRUE(ListeningAddresses().empty());
    EXPECT_EQ(Fetch(url).curlExit, 7);
}

TEST_F(ServerTest, ServesAtMostFifteenMinutesAndBesideAnotherServer)
{
    REQUIRE_TEST_NETWORK();
    phone::RingtoneServerSettings settings = Settings();
    settings.lifetime = std::chrono::hours(5);
    StartServer(settings);
    // A lifetime asked for beyond the limit is cut to 15 minutes.
    EXPECT_EQ(server_.Lifetime(), std::chrono::minutes(15));
    // A second server runs on its own port, and stops on its own.
    phone::RingtoneServer second;
    std::string error;
    ASSERT_TRUE(second.Start(Settings(), error)) << error;
    EXPECT_NE(second.Port(), server_.Port());
    EXPECT_EQ(Fetch(second.PageUrls()[0]).status, 200);
    second.Stop();
    EXPECT_EQ(Fetch(server_.PageUrls()[0]).status, 200);
    // After the second server stops, the only listeners left are the first server's, so stopping
    // the second closed only its own sockets.
    EXPECT_EQ(ListeningAddresses().size(), server_.ListeningAddresses().size());
}

}  // namespace
