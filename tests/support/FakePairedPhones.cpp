// fake_paired_phones: KDE Connect's daemon and GSConnect as they show paired phones on the
// session bus, for tests of the "Send to <device>" path without either program:
//
//   fake_paired_phones <bus address> kdeconnect|gsconnect...
//
// Each service named owns its bus name and offers the same devices:
//   pixel      "Pixel 7 «Ü»"        paired, reachable, sharing: the one to list
//   neighbour  "Neighbour's phone"  reachable, not paired
//   tablet     "Old tablet"         paired, not reachable
//   watch      "Watch"              paired, reachable, without the share plugin (KDE Connect)
// It prints "ready" once its names are its own, then one line for each share call:
//   kdeconnect <device id> shareUrl <url>
//   gsconnect <device id> <action> <url> <open: true|false>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMap>
#include <cstdio>
#include <vector>

namespace {

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

struct Device {
    QString id;
    QString name;
    bool paired;
    bool reachable;
    bool shares;
};

// Each device covers one case of the filters that the listing code must apply; only the first
// passes all three flags.
const std::vector<Device> kDevices = {
    {"pixel", QString::fromUtf8("Pixel 7 \xC2\xAB\xC3\x9C\xC2\xBB"), true, true, true},
    {"neighbour", "Neighbour's phone", false, true, true},
    {"tablet", "Old tablet", true, false, true},
    {"watch", "Watch", true, true, false},
};

// Returns a pointer into the static kDevices, or null for an unknown or empty id.
const Device* FindDevice(const QString& id)
{
    for (const Device& device : kDevices) {
        if (device.id == id)
            return &device;
    }
    return nullptr;
}

void Print(const QString& line)
{
    // Flushing after every line lets a test that reads this process's stdout through a pipe see
    // each line as soon as it is printed.
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

bool ReplyError(const QDBusMessage& message, const QDBusConnection& connection, QDBusError::ErrorType type)
{
    // The error text names the method and path, so a failing test shows which call was unexpected.
    return connection.send(message.createErrorReply(type, "no " + message.member() + " on " + message.path()));
}

// With no value the reply is empty, which answers a method call that returns nothing.
bool Reply(const QDBusMessage& message, const QDBusConnection& connection, const QVariant& value = {})
{
    QDBusMessage reply = message.createReply();
    if (value.isValid())
        reply << value;
    return connection.send(reply);
}

// org.freedesktop.DBus.Properties.Get of one of the device's properties.
bool ReplyProperty(const QDBusMessage& message, const QDBusConnection& connection, const QVariantMap& properties)
{
    // Argument 1 of Properties.Get is the property name; the interface name in argument 0 is not
    // checked.
    const QString name = message.arguments().value(1).toString();
    if (message.member() != "Get" || !properties.contains(name))
        return ReplyError(message, connection, QDBusError::InvalidArgs);
    return Reply(message, connection, QVariant::fromValue(QDBusVariant(properties.value(name))));
}

class KdeConnectDaemon : public QDBusVirtualObject {
public:
    // Introspection returns nothing; callers must already know the paths and methods.
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString prefix = "/modules/kdeconnect/devices/";
        if (message.path() == "/modules/kdeconnect" && message.member() == "devices") {
            // Both filters default to false when arguments are missing; with both true the list is
            // pixel and watch.
            const bool onlyReachable = message.arguments().value(0).toBool();
            const bool onlyPaired = message.arguments().value(1).toBool();
            QStringList ids;
            for (const Device& device : kDevices) {
                if ((!onlyReachable || device.reachable) && (!onlyPaired || device.paired))
                    ids.append(device.id);
            }
            return Reply(message, connection, ids);
        }
        // For example /modules/kdeconnect/devices/pixel/share splits into pixel and share; any
        // path outside the prefix gives no parts, so FindDevice fails.
        const QStringList parts = message.path().startsWith(prefix) ? message.path().mid(prefix.size()).split('/')
                                                                     : QStringList();
        const Device* device = FindDevice(parts.value(0));
        if (!device)
            return ReplyError(message, connection, QDBusError::UnknownObject);
        if (parts.size() == 1 && message.interface() == "org.freedesktop.DBus.Properties")
            return ReplyProperty(message, connection, {{"name", device->name}, {"isReachable", device->reachable}});
        if (parts.size() == 1 && message.member() == "hasPlugin")
            return Reply(message, connection, device->shares && message.arguments().value(0) == "kdeconnect_share");
        // shareUrl is accepted only on the device's share subpath and only for a sharing device;
        // it is logged in the format the test reads.
        if (parts.size() == 2 && parts[1] == "share" && device->shares && message.member() == "shareUrl") {
            Print("kdeconnect " + device->id + " shareUrl " + message.arguments().value(0).toString());
            return Reply(message, connection);
        }
        return ReplyError(message, connection, QDBusError::UnknownObject);
    }
};

class GSConnectService : public QDBusVirtualObject {
public:
    static constexpr const char* kRoot = "/org/gnome/Shell/Extensions/GSConnect";

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QString prefix = QString(kRoot) + "/Device/";
        if (message.path() == kRoot && message.member() == "GetManagedObjects") {
            ManagedObjects objects;
            for (const Device& device : kDevices) {
                // Only sharing devices are listed, so watch is absent, while neighbour and tablet
                // appear with Paired or Connected set to false.
                if (device.shares)
                    objects[QDBusObjectPath(prefix + device.id)] = {{"org.gnome.Shell.Extensions.GSConnect.Device",
                                                                      Properties(device)}};
            }
            return Reply(message, connection, QVariant::fromValue(objects));
        }
        // The path must be the device prefix plus an exact device id; sub-paths below a device
        // match no id.
        const Device* device = message.path().startsWith(prefix) ? FindDevice(message.path().mid(prefix.size())) : nullptr;
        if (!device || !device->shares)
            return ReplyError(message, connection, QDBusError::UnknownObject);
        if (message.interface() == "org.freedesktop.DBus.Properties")
            return ReplyProperty(message, connection, Properties(*device));
        if (message.interface() == "org.gtk.Actions" && message.member() == "Activate")
            return Activate(*device, message, connection);
        return ReplyError(message, connection, QDBusError::UnknownMethod);
    }

private:
    static QVariantMap Properties(const Device& device)
    {
        // Every GSConnect device reports Type phone, whatever it is.
        return {{"Id", device.id}, {"Name", device.name}, {"Paired", device.paired},
                {"Connected", device.reachable}, {"Type", "phone"}};
    }

    // Activate(s action, av parameter, a{sv} platform data); shareFile's parameter is (sb).
    static bool Activate(const Device& device, const QDBusMessage& message, const QDBusConnection& connection)
    {
        const QString action = message.arguments().value(0).toString();
        // The av argument arrives unmarshalled as a QDBusArgument and is read element by element
        // below.
        const auto parameters = qvariant_cast<QDBusArgument>(message.arguments().value(1));
        if (action != "shareFile" || parameters.currentSignature() != "av")
            return ReplyError(message, connection, QDBusError::InvalidArgs);
        QStringList seen;
        parameters.beginArray();
        while (!parameters.atEnd()) {
            QDBusVariant parameter;
            parameters >> parameter;
            const auto structure = qvariant_cast<QDBusArgument>(parameter.variant());
            // Each element of the av must hold an (sb) structure; anything else rejects the whole
            // call.
            if (structure.currentSignature() != "(sb)")
                return ReplyError(message, connection, QDBusError::InvalidSignature);
            QString url;
            bool open = true;
            structure.beginStructure();
            structure >> url >> open;
            structure.endStructure();
            // The logged fields are the URL and the open flag as true or false, so one shared file
            // prints a line such as gsconnect pixel shareFile URL true.
            seen << url << (open ? "true" : "false");
        }
        parameters.endArray();
        Print("gsconnect " + device.id + " " + action + " " + seen.join(' '));
        return Reply(message, connection);
    }
};

}  // namespace

Q_DECLARE_METATYPE(Interfaces)
Q_DECLARE_METATYPE(ManagedObjects)

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // At least a bus address and one service name are required; usage errors exit with 2.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: fake_paired_phones <bus address> kdeconnect|gsconnect...\n");
        return 2;
    }
    // Registration must come before any GetManagedObjects reply, so the nested maps can be
    // marshalled into D-Bus.
    qDBusRegisterMetaType<Interfaces>();
    qDBusRegisterMetaType<ManagedObjects>();
    QDBusConnection bus = QDBusConnection::connectToBus(args[1], "fake_paired_phones");
    // The objects live on main's stack for the whole event loop, since the bus keeps only pointers
    // to them.
    KdeConnectDaemon kdeConnect;
    GSConnectService gsConnect;
    for (const QString& service : args.mid(2)) {
        // SubPath sends every path below the root to handleMessage. The object is registered
        // before the name is claimed, so a client that sees the name finds the object already
        // there. An unknown service name counts as a failure.
        const bool registered =
            service == "kdeconnect"
                ? bus.registerVirtualObject("/modules/kdeconnect", &kdeConnect, QDBusConnection::SubPath) &&
                      bus.registerService("org.kde.kdeconnect")
                : service == "gsconnect" &&
                      bus.registerVirtualObject(GSConnectService::kRoot, &gsConnect, QDBusConnection::SubPath) &&
                      bus.registerService("org.gnome.Shell.Extensions.GSConnect");
        if (!registered) {
            std::fprintf(stderr, "cannot offer %s: %s\n", qPrintable(service), qPrintable(bus.lastError().message()));
            return 1;
        }
    }
    // Printed only after every requested name is owned, so a test waiting for ready can query the
    // bus at once.
    Print("ready");
    return app.exec();
}
