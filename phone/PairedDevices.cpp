/*
 * Lists the phones paired through KDE Connect or GSConnect on the bus and hands a local file to
 * one of them. List() first asks the bus whether each service's name is owned, so that a stopped
 * service is never started, then asks the running ones for their devices. KDE Connect devices come
 * from the daemon's id list, dropping any device that says it lacks the share plugin; GSConnect
 * devices come from the object manager's tree and must be both paired and connected. Share()
 * checks the path, asks the device's service whether the device is reachable, and only then calls
 * that service's share method. Every call blocks for at most timeoutMs_.
 */
#include "phone/PairedDevices.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QVariantMap>

#include <sys/stat.h>

namespace phone {

namespace {

// The bus daemon itself, asked by IsRunning() who owns a service name.
const QString kBusService = "org.freedesktop.DBus";
const QString kBusPath = "/org/freedesktop/DBus";
const QString kProperties = "org.freedesktop.DBus.Properties";

const QString kKdeConnect = "org.kde.kdeconnect";
const QString kKdeConnectDaemonPath = "/modules/kdeconnect";
const QString kKdeConnectDaemon = "org.kde.kdeconnect.daemon";
const QString kKdeConnectDevicePaths = "/modules/kdeconnect/devices/";
const QString kKdeConnectDevice = "org.kde.kdeconnect.device";
const QString kKdeConnectShare = "org.kde.kdeconnect.device.share";
const QString kKdeConnectSharePlugin = "kdeconnect_share";

const QString kGSConnect = "org.gnome.Shell.Extensions.GSConnect";
const QString kGSConnectPath = "/org/gnome/Shell/Extensions/GSConnect";
const QString kGSConnectDevice = "org.gnome.Shell.Extensions.GSConnect.Device";
const QString kObjectManager = "org.freedesktop.DBus.ObjectManager";
const QString kActions = "org.gtk.Actions";

QString ServiceName(PairedDevice::Service service)
{
    return service == PairedDevice::Service::KdeConnect ? QStringLiteral("KDE Connect") : QStringLiteral("GSConnect");
}

// An error reply counts as a failure, whether it comes from a timeout, a missing service or a
// missing object.
bool IsReply(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage;
}

// The devices of GetManagedObjects' answer, a{oa{sa{sv}}}: each object path with the
// properties of its device interface, when it has one.
std::vector<std::pair<QString, QVariantMap>> ManagedDevices(const QDBusArgument& objects)
{
    std::vector<std::pair<QString, QVariantMap>> devices;
    // Each begin must be matched by its end in this order. Interfaces that are not the device
    // interface are still read in full, so the argument moves on to the next entry.
    objects.beginMap();
    while (!objects.atEnd()) {
        QDBusObjectPath path;
        objects.beginMapEntry();
        objects >> path;
        objects.beginMap();
        while (!objects.atEnd()) {
            QString interface;
            QVariantMap properties;
            objects.beginMapEntry();
            objects >> interface >> properties;
            objects.endMapEntry();
            // A path with only other interfaces adds nothing. A device therefore appears at most
            // once, with the properties of its device interface.
            if (interface == kGSConnectDevice)
                devices.emplace_back(path.path(), properties);
        }
        objects.endMap();
        objects.endMapEntry();
    }
    objects.endMap();
    return devices;
}

// The share call's failure, in the user's terms.
QString ShareError(const PairedDevice& device, const QDBusMessage& reply)
{
    const QString service = ServiceName(device.service);
    // Maps the bus error type to a cause the user can act on. Any error not listed here falls
    // through to the service's own error text.
    switch (QDBusError(reply).type()) {
    case QDBusError::ServiceUnknown:
        return QCoreApplication::translate("PairedDevices", "%1 is no longer running.").arg(service);
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return QCoreApplication::translate("PairedDevices", "%1 did not answer. Try again.").arg(service);
    // The device object, its share interface or its method is absent, which is how a disabled
    // share plugin shows up.
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
        return QCoreApplication::translate("PairedDevices",
                                           "%1 cannot send files to %2: its Share plugin is turned off.")
            .arg(service, device.name);
    default:
        return QCoreApplication::translate("PairedDevices", "%1 could not send the file to %2: %3")
            .arg(service, device.name, reply.errorMessage());
    }
}

}  // namespace

PairedDevices::PairedDevices(QDBusConnection bus, int timeoutMs) : bus_(std::move(bus)), timeoutMs_(timeoutMs) {}

QString PairedDevices::FileUrl(const std::string& localPath)
{
    return QString::fromLatin1("file://" + QByteArray::fromStdString(localPath).toPercentEncoding("/"));
}

QVariant PairedDevices::Property(const QString& service, const QString& path, const QString& interface,
                                 const QString& name) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, kProperties, "Get");
    call << interface << name;
    const QDBusMessage reply = bus_.call(call, QDBus::Block, timeoutMs_);
    // Properties.Get answers with a variant wrapped in QDBusVariant, which is unwrapped here. On
    // failure the returned QVariant is invalid, so toBool() gives false and toString() gives an
    // empty string.
    return IsReply(reply) ? qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant() : QVariant();
}

bool PairedDevices::IsRunning(const QString& service) const
{
    // With no bus connection nothing is asked, and List() returns an empty list.
    if (!bus_.isConnected())
        return false;
    // NameHasOwner answers without starting the service. A call made straight to the service could
    // start it on demand.
    QDBusMessage call = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, "NameHasOwner");
    call << service;
    const QDBusMessage reply = bus_.call(call, QDBus::Block, timeoutMs_);
    return IsReply(reply) && reply.arguments().value(0).toBool();
}

std::vector<PairedDevice> PairedDevices::List() const
{
    std::vector<PairedDevice> devices;
    if (IsRunning(kKdeConnect))
        AddKdeConnectDevices(devices);
    if (IsRunning(kGSConnect))
        AddGSConnectDevices(devices);
    return devices;
}

void PairedDevices::AddKdeConnectDevices(std::vector<PairedDevice>& devices) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(kKdeConnect, kKdeConnectDaemonPath, kKdeConnectDaemon, "devices");
    call << true << true;  // only reachable, only paired
    const QDBusMessage reply = bus_.call(call, QDBus::Block, timeoutMs_);
    if (!IsReply(reply))
        return;
    // Each id is also the last part of the device's object path.
    for (const QString& id : reply.arguments().value(0).toStringList()) {
        const QString path = kKdeConnectDevicePaths + id;
        // A device whose share plugin is not loaded cannot take a file; an older daemon
        // that cannot tell is trusted to have it.
        QDBusMessage hasPlugin = QDBusMessage::createMethodCall(kKdeConnect, path, kKdeConnectDevice, "hasPlugin");
        hasPlugin << kKdeConnectSharePlugin;
        const QDBusMessage pluginReply = bus_.call(hasPlugin, QDBus::Block, timeoutMs_);
        if (IsReply(pluginReply) && !pluginReply.arguments().value(0).toBool())
            continue;

        const QString name = Property(kKdeConnect, path, kKdeConnectDevice, "name").toString();
        // A device whose name cannot be read is shown by its id.
        devices.push_back({PairedDevice::Service::KdeConnect, id, name.isEmpty() ? id : name});
    }
}

void PairedDevices::AddGSConnectDevices(std::vector<PairedDevice>& devices) const
{
    const QDBusMessage call =
        QDBusMessage::createMethodCall(kGSConnect, kGSConnectPath, kObjectManager, "GetManagedObjects");
    const QDBusMessage reply = bus_.call(call, QDBus::Block, timeoutMs_);
    // The type is checked before the cast, so an unexpected reply is ignored rather than misread.
    if (!IsReply(reply) || !reply.arguments().value(0).canConvert<QDBusArgument>())
        return;
    const auto objects = qvariant_cast<QDBusArgument>(reply.arguments().value(0));
    // ManagedDevices() walks exactly this nesting, so any other shape is rejected here.
    if (objects.currentSignature() != "a{oa{sa{sv}}}")
        return;
    for (const auto& [path, properties] : ManagedDevices(objects)) {
        // A missing property reads as false, so the device is skipped.
        if (!properties.value("Paired").toBool() || !properties.value("Connected").toBool())
            continue;
        const QString name = properties.value("Name").toString();
        // With no name, the last path part is shown instead: ".../Device/abc123" gives "abc123".
        devices.push_back({PairedDevice::Service::GSConnect, path, name.isEmpty() ? path.section('/', -1) : name});
    }
}

ShareResult PairedDevices::Share(const PairedDevice& device, const std::string& localPath) const
{
    struct stat file {};
    // The path must be non-empty before front() can be read. The checks reject relative paths,
    // missing files, and anything that is not a regular file, such as a folder.
    if (localPath.empty() || localPath.front() != '/' || stat(localPath.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
        return {false, QCoreApplication::translate("PairedDevices", "The ringtone file %1 cannot be found.")
                           .arg(QString::fromStdString(localPath))};
    // Both services take a file for a phone that has gone without a word: ask first.
    const bool reachable =
        device.service == PairedDevice::Service::KdeConnect
            ? Property(kKdeConnect, kKdeConnectDevicePaths + device.id, kKdeConnectDevice, "isReachable").toBool()
            : Property(kGSConnect, device.id, kGSConnectDevice, "Connected").toBool();
    if (!reachable)
        // The phone's side of both is the KDE Connect app.
        return {false, QCoreApplication::translate("PairedDevices",
                                                   "%1 cannot be reached now. Open KDE Connect on the phone, check "
                                                   "that it is on the same network as this computer, and try again.")
                           .arg(device.name)};
    const QString url = FileUrl(localPath);
    return device.service == PairedDevice::Service::KdeConnect ? ShareThroughKdeConnect(device, url)
                                                               : ShareThroughGSConnect(device, url);
}

ShareResult PairedDevices::ShareThroughKdeConnect(const PairedDevice& device, const QString& url) const
{
    // The share plugin has its own object under the device's path.
    const QString path = kKdeConnectDevicePaths + device.id + "/share";
    QDBusMessage call = QDBusMessage::createMethodCall(kKdeConnect, path, kKdeConnectShare, "shareUrl");
    call << url;
    const QDBusMessage reply = bus_.call(call, QDBus::Block, timeoutMs_);
    // A reply only means the service accepted the URL; the transfer itself continues afterwards.
    if (IsReply(reply))
        return {true, {}};
    return {false, ShareError(device, reply)};
}

ShareResult PairedDevices::ShareThroughGSConnect(const PairedDevice& device, const QString& url) const
{
    // The action's parameter is (sb): the file and whether the phone opens it on arrival.
    QDBusArgument parameter;
    // The (sb) structure goes into Activate's parameter array (av) as a single variant. The empty
    // map is the action's platform data, so the call's signature is (sava{sv}).
    parameter.beginStructure();
    parameter << url << false;
    parameter.endStructure();
    QDBusMessage call = QDBusMessage::createMethodCall(kGSConnect, device.id, kActions, "Activate");
    call << QStringLiteral("shareFile") << QVariantList{QVariant::fromValue(parameter)} << QVariantMap();
    const QDBusMessage reply = bus_.call(call, QDBus::Block, timeoutMs_);
    if (IsReply(reply))
        return {true, {}};
    return {false, ShareError(device, reply)};
}

}  // namespace phone
