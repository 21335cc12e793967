#include "phone/RingtoneServer.h"

#include "phone/DownloadHeaders.h"
#include "phone/DownloadToken.h"

#include <fcntl.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace phone {

namespace {

// Longer paths are never ours: the token and a file name fit well inside.
constexpr size_t kLongestPath = 1024;
// A phone's browser sends well under this in all its headers.
constexpr size_t kLongestHeaders = 8192;
constexpr int kPortAttempts = 8;
constexpr char kNotFoundBody[] = "Not Found\n";

// libmicrohttpd would percent-decode the path before we see it, turning "%2F" into a
// slash; the path is kept as it came, and decoded by DecodeFileSegment alone.
size_t KeepEscapes(void*, MHD_Connection*, char* text)
{
    return std::strlen(text);
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decodes one path segment; false for a malformed escape, an encoded slash, backslash or
// NUL, and for "." and "..".
bool DecodeFileSegment(const std::string& segment, std::string& name)
{
    name.clear();
    for (size_t i = 0; i < segment.size(); ++i) {
        char c = segment[i];
        if (c == '%') {
            if (i + 2 >= segment.size())
                return false;
            const int high = HexValue(segment[i + 1]);
            const int low = HexValue(segment[i + 2]);
            if (high < 0 || low < 0)
                return false;
            c = char(high * 16 + low);
            i += 2;
        }
        if (c == '/' || c == '\\' || c == '\0')
            return false;
        name += c;
    }
    return !name.empty() && name != "." && name != "..";
}

std::string HeaderValue(MHD_Connection* connection, const char* name)
{
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

std::string PeerAddress(MHD_Connection* connection)
{
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    return info && info->client_addr ? AddressText(info->client_addr) : std::string();
}

MHD_Result AddHeaderLength(void* total, MHD_ValueKind, const char* name, const char* value)
{
    *static_cast<size_t*>(total) += std::strlen(name) + (value ? std::strlen(value) : 0) + 4;
    return MHD_YES;
}

// Over-long requests are refused: a path longer than ours can be, any query (our
// addresses have none), or headers beyond what a browser sends.
bool IsOverLong(MHD_Connection* connection, const char* path)
{
    if (std::strlen(path) > kLongestPath)
        return true;
    if (MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, nullptr, nullptr) > 0)
        return true;
    size_t headers = 0;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, &AddHeaderLength, &headers);
    return headers > kLongestHeaders;
}

std::string ErrnoText(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

// A listening socket on one address; -1 with errno set when it cannot be had.
int ListenOn(const LocalAddress& address, uint16_t port)
{
    const int fd = socket(address.Family(), SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_storage socketAddress = address.socketAddress;
    if (address.Family() == AF_INET6) {
        // This address only, never the IPv4 ones mapped into IPv6.
        setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
        reinterpret_cast<sockaddr_in6*>(&socketAddress)->sin6_port = htons(port);
    } else {
        reinterpret_cast<sockaddr_in*>(&socketAddress)->sin_port = htons(port);
    }
    if (bind(fd, reinterpret_cast<const sockaddr*>(&socketAddress), address.length) != 0 || listen(fd, 16) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

uint16_t PortOf(int fd)
{
    sockaddr_storage bound {};
    socklen_t length = sizeof bound;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) != 0)
        return 0;
    if (bound.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&bound)->sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in*>(&bound)->sin_port);
}

}  // namespace

// The state of a request for a whole file, until libmicrohttpd says how it ended.
struct RingtoneServer::Download {
    CompletedDownload download;
};

struct ServerCallbacks {
    static MHD_Result Request(void* self, MHD_Connection* connection, const char* url, const char* method,
                              const char*, const char*, size_t*, void** requestState)
    {
        // Nothing may unwind through libmicrohttpd's C code: a request that fails here
        // has its connection closed.
        try {
            return static_cast<RingtoneServer*>(self)->Answer(connection, url, method, requestState) == MHD_YES
                       ? MHD_YES
                       : MHD_NO;
        } catch (...) {
            return MHD_NO;
        }
    }
    static void Ended(void* self, MHD_Connection*, void** requestState, MHD_RequestTerminationCode termination)
    {
        auto* download = static_cast<RingtoneServer::Download*>(*requestState);
        *requestState = nullptr;
        try {
            static_cast<RingtoneServer*>(self)->DownloadEnded(download, termination == MHD_REQUEST_TERMINATED_COMPLETED_OK);
        } catch (...) {
            // The report is lost; the server goes on.
        }
    }
};

RingtoneServer::~RingtoneServer()
{
    Stop();
}

bool RingtoneServer::Start(RingtoneServerSettings settings, std::string& error)
{
    Stop();
    port_ = 0;
    settings_ = std::move(settings);
    settings_.lifetime = std::min<std::chrono::milliseconds>(settings_.lifetime, kLongestServingTime);
    if (settings_.token.empty() || settings_.addresses.empty() || !settings_.page) {
        error = "the server needs a token, an address and a page";
        return false;
    }
    for (const LocalAddress& address : settings_.addresses) {
        if (!IsLocalNetworkScope(address.scope)) {
            error = "the address " + address.Text() + " is not on the local network";
            return false;
        }
    }
    for (const ServedFile& file : settings_.files) {
        std::string decoded;
        if (!DecodeFileSegment(PercentEncodeSegment(file.name), decoded)) {
            error = "the file name \"" + file.name + "\" cannot be served";
            return false;
        }
    }

    // One port on every address, so that each of the page's addresses differs only in its host.
    std::vector<int> sockets;
    std::vector<LocalAddress> listening;
    for (int attempt = 0; attempt < kPortAttempts && sockets.empty(); ++attempt) {
        uint16_t port = settings_.port;
        bool portTaken = false;
        for (const LocalAddress& address : settings_.addresses) {
            const int fd = ListenOn(address, port);
            if (fd < 0) {
                // A port chosen on the first address may be taken on another: try a new one.
                portTaken = errno == EADDRINUSE && settings_.port == 0 && !sockets.empty();
                error = ErrnoText("cannot listen on " + address.Text());
                if (portTaken)
                    break;
                continue;
            }
            if (port == 0)
                port = PortOf(fd);
            sockets.push_back(fd);
            listening.push_back(address);
        }
        if (portTaken) {
            for (const int fd : sockets)
                close(fd);
            sockets.clear();
            listening.clear();
        } else {
            port_ = port;
        }
    }
    if (sockets.empty())
        return false;

    notFound_ = MHD_create_response_from_buffer(sizeof kNotFoundBody - 1, const_cast<char*>(kNotFoundBody),
                                                MHD_RESPMEM_PERSISTENT);
    MHD_add_response_header(notFound_, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    MHD_add_response_header(notFound_, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");

    const unsigned perDaemon = std::max(1u, settings_.connectionLimit / unsigned(sockets.size()));
    const unsigned perPeer = std::max(1u, std::min(settings_.connectionsPerPeer, perDaemon));
    deadline_ = std::chrono::steady_clock::now() + settings_.lifetime;
    for (size_t i = 0; i < sockets.size(); ++i) {
        const unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | (listening[i].Family() == AF_INET6 ? MHD_USE_IPv6 : 0);
        MHD_Daemon* daemon = MHD_start_daemon(
            flags, 0, nullptr, nullptr, &ServerCallbacks::Request, this,
            MHD_OPTION_LISTEN_SOCKET, sockets[i],
            MHD_OPTION_CONNECTION_LIMIT, perDaemon,
            MHD_OPTION_PER_IP_CONNECTION_LIMIT, perPeer,
            MHD_OPTION_CONNECTION_TIMEOUT, settings_.connectionTimeoutSeconds,
            MHD_OPTION_NOTIFY_COMPLETED, &ServerCallbacks::Ended, this,
            MHD_OPTION_UNESCAPE_CALLBACK, &KeepEscapes, nullptr,
            MHD_OPTION_END);
        if (!daemon) {
            error = "the web server could not start on " + listening[i].Text();
            close(sockets[i]);
            continue;
        }
        daemons_.push_back(daemon);
        listening_.push_back(listening[i]);
    }
    if (daemons_.empty()) {
        StopDaemons();
        return false;
    }
    error.clear();
    serving_ = true;
    stopping_ = false;
    watchdog_ = std::thread([this] { WatchLifetime(); });
    return true;
}

void RingtoneServer::Stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    stopRequested_.notify_all();
    if (watchdog_.joinable())
        watchdog_.join();
    StopDaemons();
}

bool RingtoneServer::IsServing() const
{
    return serving_;
}

std::vector<std::string> RingtoneServer::PageUrls() const
{
    std::vector<std::string> urls;
    for (const LocalAddress& address : listening_)
        urls.push_back("http://" + address.UrlHost() + ":" + std::to_string(port_) + "/" + settings_.token + "/");
    return urls;
}

void RingtoneServer::WatchLifetime()
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (!stopRequested_.wait_until(lock, deadline_, [this] { return stopping_; })) {
        lock.unlock();
        StopDaemons();
    }
}

void RingtoneServer::StopDaemons()
{
    // Only one thread at a time gets here: Stop joins the watchdog first.
    serving_ = false;
    // Stopping a daemon closes its listening socket and its connections, and waits for its thread.
    for (MHD_Daemon* daemon : daemons_)
        MHD_stop_daemon(daemon);
    daemons_.clear();
    listening_.clear();
    if (notFound_) {
        MHD_destroy_response(notFound_);
        notFound_ = nullptr;
    }
}

bool RingtoneServer::Expired() const
{
    return std::chrono::steady_clock::now() >= deadline_;
}

int RingtoneServer::Answer(MHD_Connection* connection, const char* url, const char* method, void** requestState)
{
    // At the end of the lifetime the connection is closed without an answer.
    if (Expired())
        return MHD_NO;
    const bool isGet = std::strcmp(method, MHD_HTTP_METHOD_GET) == 0;
    const bool isHead = std::strcmp(method, MHD_HTTP_METHOD_HEAD) == 0;
    if ((!isGet && !isHead) || IsOverLong(connection, url))
        return AnswerNotFound(connection);
    const std::string path = url;
    if (path.empty() || path[0] != '/')
        return AnswerNotFound(connection);
    const size_t tokenEnd = path.find('/', 1);
    if (tokenEnd == std::string::npos || !TokensEqual(settings_.token, path.substr(1, tokenEnd - 1)))
        return AnswerNotFound(connection);
    const std::string rest = path.substr(tokenEnd + 1);
    if (rest.empty())
        return AnswerPage(connection);
    std::string name;
    if (rest.find('/') != std::string::npos || !DecodeFileSegment(rest, name))
        return AnswerNotFound(connection);
    for (const ServedFile& file : settings_.files)
        if (file.name == name)
            return AnswerFile(connection, file, isGet, requestState);
    return AnswerNotFound(connection);
}

int RingtoneServer::AnswerNotFound(MHD_Connection* connection)
{
    return MHD_queue_response(connection, MHD_HTTP_NOT_FOUND, notFound_);
}

int RingtoneServer::AnswerPage(MHD_Connection* connection)
{
    const PageRequest request {HeaderValue(connection, MHD_HTTP_HEADER_ACCEPT_LANGUAGE),
                               HeaderValue(connection, MHD_HTTP_HEADER_USER_AGENT)};
    const std::string html = settings_.page(request);
    MHD_Response* response =
        MHD_create_response_from_buffer(html.size(), const_cast<char*>(html.data()), MHD_RESPMEM_MUST_COPY);
    if (!response)
        return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/html; charset=utf-8");
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    MHD_add_response_header(response, MHD_HTTP_HEADER_VARY, "Accept-Language, User-Agent");
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    MHD_add_response_header(response, "Referrer-Policy", "no-referrer");
    // The page needs nothing but its own style and its own files: should a name ever slip
    // through unescaped, no script of it would run and nothing would be fetched elsewhere.
    MHD_add_response_header(response, "Content-Security-Policy",
                            "default-src 'none'; media-src 'self'; style-src 'unsafe-inline'; form-action 'none'; "
                            "base-uri 'none'; frame-ancestors 'none'");
    const int queued = MHD_queue_response(connection, MHD_HTTP_OK, response);
    MHD_destroy_response(response);
    return queued;
}

int RingtoneServer::AnswerFile(MHD_Connection* connection, const ServedFile& file, bool isGet, void** requestState)
{
    const int fd = open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (fd >= 0)
            close(fd);
        return AnswerNotFound(connection);
    }
    const uint64_t size = uint64_t(status.st_size);
    const ByteRange range =
        ParseByteRange(MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_RANGE), size);
    MHD_Response* response = nullptr;
    unsigned statusCode = MHD_HTTP_OK;
    std::string contentRange;
    if (range.kind == ByteRange::Kind::Unsatisfiable) {
        close(fd);
        response = MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
        statusCode = MHD_HTTP_RANGE_NOT_SATISFIABLE;
        contentRange = "bytes */" + std::to_string(size);
    } else if (range.kind == ByteRange::Kind::Satisfiable) {
        // libmicrohttpd takes the descriptor and closes it.
        response = MHD_create_response_from_fd_at_offset64(range.last - range.first + 1, fd, range.first);
        statusCode = MHD_HTTP_PARTIAL_CONTENT;
        contentRange = "bytes " + std::to_string(range.first) + "-" + std::to_string(range.last) + "/" +
                       std::to_string(size);
    } else {
        response = MHD_create_response_from_fd64(size, fd);
    }
    if (!response) {
        if (range.kind != ByteRange::Kind::Unsatisfiable)
            close(fd);
        return MHD_NO;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, ContentTypeForFileName(file.name).c_str());
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_DISPOSITION, AttachmentDisposition(file.name).c_str());
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    MHD_add_response_header(response, MHD_HTTP_HEADER_ACCEPT_RANGES, "bytes");
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    if (!contentRange.empty())
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_RANGE, contentRange.c_str());
    // A download is a GET of the whole file without a Range header: what a browser's
    // download does. A player fetches by ranges and is not reported.
    if (isGet && statusCode == MHD_HTTP_OK)
        *requestState = new Download {{file.name, PeerAddress(connection), HeaderValue(connection, MHD_HTTP_HEADER_USER_AGENT)}};
    const int queued = MHD_queue_response(connection, statusCode, response);
    MHD_destroy_response(response);
    return queued;
}

void RingtoneServer::DownloadEnded(Download* download, bool completed)
{
    const std::unique_ptr<Download> owned(download);
    if (owned && completed && settings_.downloadCompleted)
        settings_.downloadCompleted(owned->download);
}

}  // namespace phone
