/*
 * Serves one ringtone offer. Begin stops any earlier offer and takes over the two files. It names
 * them as phones will see them, picks the addresses and a new token, and starts a RingtoneServer
 * whose page callback builds the HTML from the stored title, length and names. Stop, which Begin
 * and the destructor call, shuts the server down, forgets the URLs and deletes both files under
 * the same mutex that guards the URL getters.
 */
#include "phone/PhoneSending.h"

#include "phone/DownloadToken.h"

#include <unistd.h>

#include <algorithm>

namespace phone {

namespace {

// The extension of a path's file name, with its dot; empty when it has none.
std::string ExtensionOf(const std::string& path)
{
    // Only a dot after the last slash starts an extension: "/w/a.b/c" gives nothing, and
    // "/w/x.tar.m4r" gives ".m4r".
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return path.substr(dot);
}

}  // namespace

std::string ServedFileName(const std::string& title, const std::string& path)
{
    std::string name = title;
    for (char& c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '_';
    // Leading and trailing spaces are trimmed, so " a/b " becomes "a_b". A title of spaces alone
    // becomes empty and so takes the "Ringtone" branch below.
    const size_t first = name.find_first_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
    // A title of dots alone, or of nothing, gives no name a phone could save the file under.
    if (name.find_first_not_of('.') == std::string::npos)
        name = "Ringtone";
    // With the title "Bell" and the path "/w/x.m4r" this gives "Bell.m4r".
    return name + ExtensionOf(path);
}

PhoneSending::PhoneSending() = default;

// A longer lifetime is cut down to kLongestServingTime.
PhoneSending::PhoneSending(std::vector<LocalAddress> addresses, std::chrono::milliseconds lifetime)
    : givenAddresses_(std::move(addresses)), lifetime_(std::min<std::chrono::milliseconds>(lifetime, kLongestServingTime))
{
}

PhoneSending::~PhoneSending()
{
    Stop();
}

PhoneSending::Start PhoneSending::Begin(const SendingFiles& files, std::function<void(const PhoneDownload&)> onDownload,
                                        std::string& error)
{
    // Stopping first removes the files of any earlier offer and frees the server before its
    // settings are replaced. The lock is taken only afterwards, because Stop takes it too.
    Stop();
    std::lock_guard<std::mutex> lock(stopping_);
    // From here on the files are this offer's: every failed return below leaves them in files_, so
    // the next Stop or the destructor removes them.
    files_ = files;
    appleName_ = ServedFileName(files.title, files.appleFilePath);
    otherName_ = ServedFileName(files.title, files.otherFilePath);
    // Two files of one kind (both M4R) still need a name each.
    if (otherName_ == appleName_)
        otherName_ = ServedFileName(files.title + " (2)", files.otherFilePath);

    RingtoneServerSettings settings;
    // Only the test constructor sets givenAddresses_; otherwise the network is looked up again on
    // each Begin.
    if (givenAddresses_) {
        settings.addresses = *givenAddresses_;
    } else {
        LocalNetwork network = FindLocalNetwork();
        if (network.status == LocalNetwork::Status::Failed) {
            error = network.error;
            return Start::Failed;
        }
        settings.addresses = std::move(network.addresses);
    }
    // An empty address list, whether given or found, is reported apart from a failed lookup.
    if (settings.addresses.empty()) {
        error = "this computer is on no local network";
        return Start::NoLocalNetwork;
    }
    const std::optional<std::string> token = NewDownloadToken();
    if (!token) {
        error = "no random numbers for the download's secret address";
        return Start::Failed;
    }
    settings.token = *token;
    settings.files = {{appleName_, files.appleFilePath}, {otherName_, files.otherFilePath}};
    settings.lifetime = lifetime_;
    // The server calls this from its own threads. The fields it reads are written only by Begin
    // and Stop, each while the server is stopped.
    settings.page = [this](const PageRequest& request) { return Page(request); };
    // Without a callback, downloadCompleted stays empty and the server reports nothing.
    if (onDownload) {
        settings.downloadCompleted = [onDownload = std::move(onDownload)](const CompletedDownload& download) {
            onDownload({PhoneKindOf(download.userAgent), download.peerAddress, download.fileName});
        };
    }
    if (!server_.Start(std::move(settings), error))
        return Start::Failed;
    urls_ = server_.PageUrls();
    return Start::Serving;
}

std::string PhoneSending::Page(const PageRequest& request) const
{
    const RingtonePageContent content {files_.title, files_.lengthMs, appleName_, otherName_};
    return BuildRingtonePage(content, request.userAgent, request.acceptLanguage);
}

std::string PhoneSending::PageUrl() const
{
    std::lock_guard<std::mutex> lock(stopping_);
    return urls_.empty() ? std::string() : urls_.front();
}

std::vector<std::string> PhoneSending::PageUrls() const
{
    std::lock_guard<std::mutex> lock(stopping_);
    return urls_;
}

std::chrono::steady_clock::time_point PhoneSending::Deadline() const
{
    return server_.Deadline();
}

bool PhoneSending::IsServing() const
{
    return server_.IsServing();
}

void PhoneSending::Stop()
{
    std::lock_guard<std::mutex> lock(stopping_);
    // The server stops first so that no request opens a file after it is removed.
    server_.Stop();
    urls_.clear();
    RemoveFiles();
}

void PhoneSending::RemoveFiles()
{
    for (std::string* path : {&files_.appleFilePath, &files_.otherFilePath}) {
        if (!path->empty())
            unlink(path->c_str());
        // Clearing the paths means a second Stop, such as the destructor's after an explicit one,
        // removes nothing.
        path->clear();
    }
}

}  // namespace phone
