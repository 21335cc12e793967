// fake_file_portal: the desktop's file chooser as the XDG desktop portal offers it, on the
// bus it is given, for tests that run the real QFileDialog on Qt's xdgdesktopportal theme
// without any desktop. It owns org.freedesktop.portal.Desktop and answers every
// org.freedesktop.portal.FileChooser.OpenFile with the one file URI from its command line:
//
//   fake_file_portal <bus address> <file URI> <record file>
//
// It prints "ready" once the name is its own. Each OpenFile's filters and current filter
// are appended to the record file, one line each, as "filter: Name (*.a *.b)" and
// "current_filter: Name (*.a)", so a test can check what the dialog offered.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QTimer>
#include <cstdio>

namespace {

const QString kPortalPath = "/org/freedesktop/portal/desktop";
const QString kFileChooser = "org.freedesktop.portal.FileChooser";
const QString kProperties = "org.freedesktop.DBus.Properties";
constexpr uint kFileChooserVersion = 3;

// One entry of the portal's filters, a(sa(us)), as the dialog would show it.
QString FilterText(const QDBusArgument& filter)
{
    QString name;
    QStringList patterns;
    filter.beginStructure();
    filter >> name;
    filter.beginArray();
    while (!filter.atEnd()) {
        uint type = 0;
        QString pattern;
        filter.beginStructure();
        filter >> type >> pattern;
        filter.endStructure();
        patterns.append(pattern);
    }
    filter.endArray();
    filter.endStructure();
    return name.trimmed() + " (" + patterns.join(' ') + ")";
}

QStringList OptionLines(const QVariantMap& options)
{
    QStringList lines;
    if (options.contains("filters")) {
        const auto filters = qvariant_cast<QDBusArgument>(options.value("filters"));
        filters.beginArray();
        while (!filters.atEnd())
            lines.append("filter: " + FilterText(filters));
        filters.endArray();
    }
    if (options.contains("current_filter"))
        lines.append("current_filter: " + FilterText(qvariant_cast<QDBusArgument>(options.value("current_filter"))));
    return lines;
}

// The request's object path as the real portal forms it from the caller and its token.
QString HandlePath(const QString& sender, const QString& token)
{
    QString caller = sender.mid(1);
    caller.replace('.', '_');
    return kPortalPath + "/request/" + caller + "/" + token;
}

class FileChooserPortal : public QDBusVirtualObject {
public:
    FileChooserPortal(QDBusConnection bus, QString uri, QString recordPath)
        : bus_(std::move(bus)), uri_(std::move(uri)), recordPath_(std::move(recordPath))
    {
        // Qt's portal dialog listens for the answer only after OpenFile has replied, so a
        // single answer sent at once would be missed: it is sent again until the test ends.
        // A dialog that has its answer is gone by the next one.
        answerTimer_.setInterval(50);
        QObject::connect(&answerTimer_, &QTimer::timeout, [this] { SendAnswer(); });
    }

    QString introspect(const QString&) const override
    {
        return "<interface name=\"" + kFileChooser +
               "\"><method name=\"OpenFile\"><arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
               "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"o\" direction=\"out\"/></method>"
               "<property name=\"version\" type=\"u\" access=\"read\"/></interface>";
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.path() != kPortalPath)
            return false;
        const QList<QVariant> args = message.arguments();
        if (message.interface() == kProperties && message.member() == "Get" && args.size() == 2 &&
            args[0].toString() == kFileChooser && args[1].toString() == "version") {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(kFileChooserVersion))));
            return true;
        }
        if (message.interface() == kProperties && message.member() == "GetAll" && args.size() == 1 &&
            args[0].toString() == kFileChooser) {
            const QVariantMap all{{"version", kFileChooserVersion}};
            connection.send(message.createReply(QVariant::fromValue(all)));
            return true;
        }
        if (message.interface() == kFileChooser && message.member() == "OpenFile" && args.size() == 3) {
            const auto options = qdbus_cast<QVariantMap>(args[2]);
            Record(OptionLines(options));
            handle_ = HandlePath(message.service(), options.value("handle_token", "fake").toString());
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(handle_))));
            answerTimer_.start();
            return true;
        }
        return false;
    }

private:
    void SendAnswer()
    {
        QDBusMessage response = QDBusMessage::createSignal(handle_, "org.freedesktop.portal.Request", "Response");
        response << 0u << QVariantMap{{"uris", QStringList{uri_}}};
        bus_.send(response);
    }

    void Record(const QStringList& lines) const
    {
        QFile record(recordPath_);
        if (record.open(QIODevice::Append | QIODevice::Text))
            record.write((lines.join('\n') + '\n').toUtf8());
    }

    QDBusConnection bus_;
    QString uri_;
    QString recordPath_;
    QString handle_;
    QTimer answerTimer_;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: fake_file_portal <bus address> <file URI> <record file>\n");
        return 2;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[1]), "portal");
    if (!bus.isConnected()) {
        std::fprintf(stderr, "fake_file_portal: cannot connect to %s\n", argv[1]);
        return 1;
    }
    FileChooserPortal portal(bus, QString::fromLatin1(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (!bus.registerVirtualObject(kPortalPath, &portal) ||
        !bus.registerService("org.freedesktop.portal.Desktop")) {
        std::fprintf(stderr, "fake_file_portal: cannot serve the portal: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
