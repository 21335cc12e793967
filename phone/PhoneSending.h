#pragma once
// One offer of a ringtone to the phones on the local network, as the window's "Send to
// phone…" dialog and `tallowick --ringtone --send` make it: the ringtone's two files (an
// M4R for an iPhone, an Ogg or MP3 for the others) are served under a new secret token on
// this machine's private-network addresses, with the page that offers each phone its
// file, until Stop or for at most 15 minutes. Each whole download is reported with the
// kind of phone and its address. The files belong to the offer from Begin on: Stop (and
// the destructor) removes them, whether serving started or not.
#include "phone/LocalAddresses.h"
#include "phone/RingtonePage.h"   // PhoneKind, PhoneKindOf
#include "phone/RingtoneServer.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace phone {

struct SendingFiles {            // both made from the same selection with the same options
    std::string title;           // UTF-8, shown on the page
    long long lengthMs = 0;
    std::string appleFilePath;   // .m4r, in the private work folder
    std::string otherFilePath;   // .ogg (or .mp3), in the private work folder
};

struct PhoneDownload {
    PhoneKind kind;
    std::string peerAddress;   // "192.168.1.23"
    std::string fileName;      // as the phone saw it
};

// The file's name as the phone sees it: the title with the path's extension, every byte
// that cannot stand in one path segment (slash, backslash, control bytes) as "_";
// "Ringtone" where the title leaves nothing.
std::string ServedFileName(const std::string& title, const std::string& path);

class PhoneSending {
public:
    enum class Start { Serving, NoLocalNetwork, Failed };

    // Serves on the machine's local-network addresses, found at Begin.
    PhoneSending();
    // Serves on the addresses given (none: there is no local network), for at most the
    // lifetime given; for tests, which know their network.
    PhoneSending(std::vector<LocalAddress> addresses, std::chrono::milliseconds lifetime);
    ~PhoneSending();            // the destructor calls Stop()
    PhoneSending(const PhoneSending&) = delete;
    PhoneSending& operator=(const PhoneSending&) = delete;

    // Starts serving on this machine's private-network addresses (never loopback alone,
    // never all addresses); onDownload runs on a server thread for each complete download.
    // It must neither call Stop nor wait for the thread that calls Stop (Stop waits for the
    // server's threads): the window queues it to its own thread, never blocking on it.
    // `error` says why with Failed.
    Start Begin(const SendingFiles& files, std::function<void(const PhoneDownload&)> onDownload, std::string& error);
    std::string PageUrl() const;                   // "http://<best address>:<port>/<token>/", for the QR code
    std::vector<std::string> PageUrls() const;     // one for each address served on, best first; none after Stop
    std::chrono::steady_clock::time_point Deadline() const;   // when it stops by itself (≤15 min)
    bool IsServing() const;
    void Stop();                                    // nothing answers afterwards; both files are removed

private:
    std::string Page(const PageRequest& request) const;
    void RemoveFiles();

    std::optional<std::vector<LocalAddress>> givenAddresses_;
    std::chrono::milliseconds lifetime_ = kLongestServingTime;
    SendingFiles files_;
    std::string appleName_;
    std::string otherName_;
    std::vector<std::string> urls_;   // kept from Begin: the server forgets them when its lifetime ends
    RingtoneServer server_;
    mutable std::mutex stopping_;   // Stop may come from the window's thread and a signal's at once
};

}  // namespace phone
