#pragma once
// Phones paired with this computer through KDE Connect or GSConnect (GNOME's take on the
// same protocol), reached over the session bus, and their share call, which sends a file
// to the phone over the local network.
//
//   KDE Connect: the daemon org.kde.kdeconnect lists the paired, reachable devices
//     (org.kde.kdeconnect.daemon.devices(true, true) on /modules/kdeconnect), each with its
//     "name" property on /modules/kdeconnect/devices/<id>; a file is sent by the share
//     plugin's shareUrl(<file URL>) on /modules/kdeconnect/devices/<id>/share.
//   GSConnect: org.gnome.Shell.Extensions.GSConnect is an object manager with a device
//     under /org/gnome/Shell/Extensions/GSConnect/Device/<id> (its Name, Connected and
//     Paired properties); a file is sent by activating the device's "shareFile" action
//     with (<file URL>, false) through org.gtk.Actions.
//
// The phone saves a file sent so in its Downloads folder, not among its ringtones: the
// caller tells the user the step that adds it to the list (on Android, the ringtone
// setting's entry for adding a sound, which picks the file from Downloads; where that entry
// sits differs between makers and versions).
//
// A service that is not running is not started (both can be started on demand over the
// bus): it lists nothing. Every call has a short time limit, so a service that hangs
// costs the dialog at most that long per call. The share call returns once the service
// has taken the file; the transfer then runs in the service, which shows its own
// notification when it ends.
//
// Typical use:
//   phone::PairedDevices paired;                        // the session bus
//   for (const phone::PairedDevice& d : paired.List())  // add "Send to " + d.name
//   phone::ShareResult r = paired.Share(device, "/run/user/1000/tallowick/Song.ogg");
//   if (!r.sent) show r.error;
#include <QDBusConnection>
#include <QString>
#include <QVariant>

#include <string>
#include <vector>

namespace phone {

struct PairedDevice {
    enum class Service { KdeConnect, GSConnect };
    Service service = Service::KdeConnect;
    QString id;    // KDE Connect's device id; GSConnect's device object path
    QString name;  // "Pixel 7": shown as "Send to <name>"
};

struct ShareResult {
    bool sent = false;
    QString error;  // when not sent: why, for the user
};

class PairedDevices {
public:
    // Each bus call waits at most this long.
    static constexpr int kDefaultTimeoutMs = 2000;

    explicit PairedDevices(QDBusConnection bus = QDBusConnection::sessionBus(), int timeoutMs = kDefaultTimeoutMs);

    // The devices paired and reachable now: KDE Connect's, then GSConnect's. Empty, and no
    // error, when neither service runs or the bus cannot be reached.
    std::vector<PairedDevice> List() const;

    // Hands the local file (an absolute path) to the device's share call.
    ShareResult Share(const PairedDevice& device, const std::string& localPath) const;

    // "file:///run/user/1000/tallowick/My%20Song%20%C3%A9.ogg": the path's bytes with every
    // byte but unreserved ones and "/" percent-encoded, as both services read a file URL.
    static QString FileUrl(const std::string& localPath);

private:
    bool IsRunning(const QString& service) const;
    // A property's value; invalid when the call fails.
    QVariant Property(const QString& service, const QString& path, const QString& interface, const QString& name) const;
    void AddKdeConnectDevices(std::vector<PairedDevice>& devices) const;
    void AddGSConnectDevices(std::vector<PairedDevice>& devices) const;
    ShareResult ShareThroughKdeConnect(const PairedDevice& device, const QString& url) const;
    ShareResult ShareThroughGSConnect(const PairedDevice& device, const QString& url) const;

    QDBusConnection bus_;
    int timeoutMs_;
};

}  // namespace phone
