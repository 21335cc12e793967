#pragma once
// The local web server that hands a ringtone to a phone on the same network. It faces a
// network that we do not control, so it allows little: it listens only on the
// local-network addresses it is given (one socket each, never on all addresses), answers
// only GET and HEAD of the token's page and its files, keeps a bounded number of
// connections with a time limit each, and stops by itself at the end of its lifetime.
// Everything else gets the same plain 404.
//
// Built on libmicrohttpd, which parses the requests and keeps the connections; each
// address gets a daemon with its own thread. The callbacks run on those threads and must
// not call Stop().
#include "phone/LocalAddresses.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct MHD_Connection;
struct MHD_Daemon;
struct MHD_Response;

namespace phone {

// A file the server hands out, under the name the phone sees (one path segment).
struct ServedFile {
    std::string name;
    std::string path;
};

// What the page may be made for: the phone's languages and its kind.
struct PageRequest {
    std::string acceptLanguage;
    std::string userAgent;
};

// A whole file sent to a phone.
struct CompletedDownload {
    std::string fileName;
    std::string peerAddress;  // "192.168.1.23", "fe80::1c2b:..."
    std::string userAgent;
};

// The longest a server may serve.
constexpr std::chrono::minutes kLongestServingTime {15};

struct RingtoneServerSettings {
    std::vector<LocalAddress> addresses;  // each must be of a local-network scope
    std::string token;                    // the first path segment
    std::vector<ServedFile> files;
    std::function<std::string(const PageRequest&)> page;                 // the page's HTML
    std::function<void(const CompletedDownload&)> downloadCompleted;    // may be empty
    std::chrono::milliseconds lifetime = kLongestServingTime;           // at most kLongestServingTime
    unsigned connectionLimit = 32;        // open connections in all
    unsigned connectionsPerPeer = 8;      // a phone's browser opens several
    unsigned connectionTimeoutSeconds = 20;  // an idle connection is closed after this
    uint16_t port = 0;                    // 0: a free port, the same on every address
};

class RingtoneServer {
public:
    RingtoneServer() = default;
    ~RingtoneServer();
    RingtoneServer(const RingtoneServer&) = delete;
    RingtoneServer& operator=(const RingtoneServer&) = delete;

    // Starts serving; false with the reason in `error` when nothing could be served.
    // An address that cannot be listened on is left out as long as one other can.
    bool Start(RingtoneServerSettings settings, std::string& error);
    // Closes every socket and waits for the server's threads: nothing answers afterwards.
    void Stop();

    // True from Start until Stop or the end of the lifetime.
    bool IsServing() const;
    uint16_t Port() const { return port_; }
    // How long it serves from Start: the lifetime asked for, at most kLongestServingTime.
    std::chrono::milliseconds Lifetime() const { return settings_.lifetime; }
    // When it stops by itself: Start's time plus the lifetime.
    std::chrono::steady_clock::time_point Deadline() const { return deadline_; }
    // The addresses actually listened on.
    const std::vector<LocalAddress>& ListeningAddresses() const { return listening_; }
    // "http://<host>:<port>/<token>/" for each address listened on, best first.
    std::vector<std::string> PageUrls() const;

private:
    friend struct ServerCallbacks;  // libmicrohttpd's callbacks, which call the members below
    struct Download;

    int Answer(MHD_Connection* connection, const char* url, const char* method, void** requestState);
    int AnswerPage(MHD_Connection* connection);
    int AnswerFile(MHD_Connection* connection, const ServedFile& file, bool isGet, void** requestState);
    int AnswerNotFound(MHD_Connection* connection);
    void DownloadEnded(Download* download, bool completed);
    bool Expired() const;
    void WatchLifetime();
    void StopDaemons();

    RingtoneServerSettings settings_;
    uint16_t port_ = 0;
    std::vector<LocalAddress> listening_;
    std::vector<MHD_Daemon*> daemons_;
    MHD_Response* notFound_ = nullptr;
    std::chrono::steady_clock::time_point deadline_;
    std::atomic<bool> serving_ {false};

    std::mutex mutex_;
    std::condition_variable stopRequested_;
    bool stopping_ = false;
    std::thread watchdog_;
};

}  // namespace phone
