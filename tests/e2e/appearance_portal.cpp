// A stand-in desktop portal on the session bus, for the end-to-end checks of
// the light and dark schemes: it serves the freedesktop appearance
// preference (org.freedesktop.appearance color-scheme) through
// org.freedesktop.portal.Settings, version 2 (Read, ReadAll, ReadOne).
//
//   tesserin_appearance_portal SCHEME
//
// SCHEME is the preference to start with: 0 none, 1 dark, 2 light. Each line
// "N" on standard input changes it and emits SettingChanged. It writes
// "portal ready" once it owns its name, and "scheme N" after each change.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Settings = QStringLiteral("org.freedesktop.portal.Settings");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString Appearance = QStringLiteral("org.freedesktop.appearance");
const QString ColorScheme = QStringLiteral("color-scheme");
const uint Version = 2;

using TNamespaces = QMap<QString, QVariantMap>;

void Say(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QVariant Wrapped(const QVariant& value) {
    return QVariant::fromValue(QDBusVariant(value));
}

class TPortal : public QDBusVirtualObject {
public:
    explicit TPortal(uint scheme) : scheme_(scheme) {}

    void SetScheme(uint scheme) {
        scheme_ = scheme;
        QDBusMessage signal = QDBusMessage::createSignal(Path, Settings, "SettingChanged");
        signal << Appearance << ColorScheme << Wrapped(scheme_);
        QDBusConnection::sessionBus().send(signal);
        Say(QStringLiteral("scheme %1").arg(scheme_));
    }

    QString introspect(const QString&) const override {
        return QStringLiteral(
            "<interface name=\"org.freedesktop.portal.Settings\">"
            "<method name=\"ReadAll\"><arg type=\"as\" direction=\"in\"/>"
            "<arg type=\"a{sa{sv}}\" direction=\"out\"/></method>"
            "<method name=\"Read\"><arg type=\"s\" direction=\"in\"/>"
            "<arg type=\"s\" direction=\"in\"/><arg type=\"v\" direction=\"out\"/></method>"
            "<method name=\"ReadOne\"><arg type=\"s\" direction=\"in\"/>"
            "<arg type=\"s\" direction=\"in\"/><arg type=\"v\" direction=\"out\"/></method>"
            "<signal name=\"SettingChanged\"><arg type=\"s\"/><arg type=\"s\"/>"
            "<arg type=\"v\"/></signal>"
            "<property name=\"version\" type=\"u\" access=\"read\"/></interface>");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QVariantList args = message.arguments();
        const QString member = message.member();
        auto answer = [&](const QVariant& value) {
            connection.send(message.createReply(value));
            return true;
        };
        if (message.interface() == Properties) {
            if (args.value(0).toString() != Settings) return Fail(message, connection);
            if (member == "Get" && args.value(1).toString() == "version")
                return answer(Wrapped(Version));
            if (member == "GetAll") return answer(QVariantMap{{"version", Version}});
            return Fail(message, connection);
        }
        if (message.interface() != Settings) return false;
        if (member == "ReadAll") {
            const QStringList wanted = args.value(0).toStringList();
            TNamespaces all;
            if (wanted.isEmpty() || wanted.contains(Appearance) || wanted.contains(""))
                all[Appearance] = QVariantMap{{ColorScheme, scheme_}};
            return answer(QVariant::fromValue(all));
        }
        const bool known =
            args.value(0).toString() == Appearance && args.value(1).toString() == ColorScheme;
        if (!known) return Fail(message, connection);
        // Read, of version 1, answers a variant in a variant; ReadOne a variant.
        if (member == "Read") return answer(Wrapped(Wrapped(scheme_)));
        if (member == "ReadOne") return answer(Wrapped(scheme_));
        return false;
    }

private:
    static bool Fail(const QDBusMessage& message, const QDBusConnection& connection) {
        connection.send(
            message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                     QStringLiteral("Requested setting not found")));
        return true;
    }

    uint scheme_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<TNamespaces>();
    bool ok = false;
    const uint scheme = argc > 1 ? QString::fromLocal8Bit(argv[1]).toUInt(&ok) : 0;
    if (argc > 1 && (!ok || scheme > 2)) {
        Say(QStringLiteral("usage: tesserin_appearance_portal [0|1|2]"));
        return 2;
    }
    TPortal portal(scheme);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(Path, &portal) || !bus.registerService(Service)) {
        Say(QStringLiteral("portal failed: ") + bus.lastError().message());
        return 1;
    }
    // Each line on standard input is a new preference; past its end (or with
    // none) the portal serves on, until it is ended by a signal.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[256];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(chunk, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            bool good = false;
            const uint value = pending.left(end).trimmed().toUInt(&good);
            if (good && value <= 2) portal.SetScheme(value);
        }
    });
    Say(QStringLiteral("portal ready"));
    return app.exec();
}
