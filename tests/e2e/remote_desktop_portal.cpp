// A stand-in desktop portal on the session bus, for the end-to-end checks of
// tesserin --type through org.freedesktop.portal.RemoteDesktop: it answers
// CreateSession, SelectDevices and Start as the portal does (a request object
// whose Response signal follows the call), takes NotifyKeyboardKeysym, and a
// session's Close, and writes each call as a line.
//
//   tesserin_remote_desktop_portal grant|refuse|pointer
//
// grant: Start grants the devices asked for; refuse: Start answers that the
// user cancelled (1); pointer: Start grants a pointer only. It writes
// "portal ready" once it owns its name; then "CreateSession",
// "SelectDevices types=N", "Start", "keysym K S" (K the keysym in decimal,
// S 1 pressed or 0 released) and "Close".

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>

#include <cstdio>

namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString RemoteDesktop = QStringLiteral("org.freedesktop.portal.RemoteDesktop");
const QString Request = QStringLiteral("org.freedesktop.portal.Request");
const QString Session = QStringLiteral("org.freedesktop.portal.Session");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");

void Say(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class TPortal : public QDBusVirtualObject {
public:
    explicit TPortal(QString mode) : mode_(std::move(mode)) {}

    QString introspect(const QString&) const override {
        return QStringLiteral(
            "<interface name=\"org.freedesktop.portal.RemoteDesktop\">"
            "<method name=\"CreateSession\"><arg type=\"a{sv}\" direction=\"in\"/>"
            "<arg type=\"o\" direction=\"out\"/></method>"
            "<method name=\"SelectDevices\"><arg type=\"o\" direction=\"in\"/>"
            "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"o\" direction=\"out\"/></method>"
            "<method name=\"Start\"><arg type=\"o\" direction=\"in\"/>"
            "<arg type=\"s\" direction=\"in\"/><arg type=\"a{sv}\" direction=\"in\"/>"
            "<arg type=\"o\" direction=\"out\"/></method>"
            "<method name=\"NotifyKeyboardKeysym\"><arg type=\"o\" direction=\"in\"/>"
            "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"i\" direction=\"in\"/>"
            "<arg type=\"u\" direction=\"in\"/></method>"
            "<property name=\"AvailableDeviceTypes\" type=\"u\" access=\"read\"/>"
            "<property name=\"version\" type=\"u\" access=\"read\"/></interface>");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QVariantList args = message.arguments();
        const QString member = message.member();
        if (message.interface() == Session && member == QLatin1String("Close")) {
            Say(QStringLiteral("Close"));
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() == Properties) {
            const QString name = args.value(1).toString();
            if (member == QLatin1String("Get") && name == QLatin1String("version"))
                connection.send(message.createReply(QVariant::fromValue(QDBusVariant(1u))));
            else if (member == QLatin1String("Get") &&
                     name == QLatin1String("AvailableDeviceTypes"))
                connection.send(message.createReply(QVariant::fromValue(QDBusVariant(7u))));
            else
                connection.send(message.createErrorReply(
                    QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"), name));
            return true;
        }
        if (message.interface() != RemoteDesktop) return false;
        if (member == QLatin1String("NotifyKeyboardKeysym")) {
            Say(QStringLiteral("keysym %1 %2")
                    .arg(args.value(2).toInt())
                    .arg(args.value(3).toUInt()));
            connection.send(message.createReply());
            return true;
        }
        // An a{sv} comes as a D-Bus argument to be read.
        const QVariantMap options = qdbus_cast<QVariantMap>(args.value(args.size() - 1));
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString request = Path + QStringLiteral("/request/") + sender + QLatin1Char('/') +
                                options.value(QStringLiteral("handle_token")).toString();
        uint code = 0;
        QVariantMap results;
        if (member == QLatin1String("CreateSession")) {
            Say(QStringLiteral("CreateSession"));
            results[QStringLiteral("session_handle")] =
                Path + QStringLiteral("/session/") + sender + QLatin1Char('/') +
                options.value(QStringLiteral("session_handle_token")).toString();
        } else if (member == QLatin1String("SelectDevices")) {
            types_ = options.value(QStringLiteral("types")).toUInt();
            Say(QStringLiteral("SelectDevices types=%1").arg(types_));
        } else if (member == QLatin1String("Start")) {
            Say(QStringLiteral("Start"));
            if (mode_ == QLatin1String("refuse"))
                code = 1;
            else
                results[QStringLiteral("devices")] =
                    mode_ == QLatin1String("pointer") ? 2u : types_;
        } else {
            return false;
        }
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage response =
            QDBusMessage::createSignal(request, Request, QStringLiteral("Response"));
        response << code << results;
        connection.send(response);
        return true;
    }

private:
    QString mode_;
    uint types_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode != QLatin1String("grant") && mode != QLatin1String("refuse") &&
        mode != QLatin1String("pointer")) {
        Say(QStringLiteral("usage: tesserin_remote_desktop_portal grant|refuse|pointer"));
        return 2;
    }
    TPortal portal(mode);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(Path, &portal, QDBusConnection::SubPath) ||
        !bus.registerService(Service)) {
        Say(QStringLiteral("portal failed: ") + bus.lastError().message());
        return 1;
    }
    Say(QStringLiteral("portal ready"));
    return app.exec();
}
