#include "platform/desktop/PortalTyping.h"

#include "platform/desktop/PortalRequest.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>

#include <xkbcommon/xkbcommon.h>

namespace {

const QString RemoteDesktop = QStringLiteral("org.freedesktop.portal.RemoteDesktop");
const QString SessionInterface = QStringLiteral("org.freedesktop.portal.Session");
// The device types of RemoteDesktop: the keyboard's bit.
constexpr uint KeyboardDevice = 1;
// How long a request's answer is waited for; the start of a session waits
// for the user to answer the portal's question.
constexpr int AnswerTimeout = 5000;
constexpr int PermissionTimeout = 120000;
constexpr uint Released = 0;
constexpr uint Pressed = 1;

// The keysym of a character; line ends and tabs are the Return and Tab keys.
int KeysymOf(char32_t c) {
    return static_cast<int>(c == U'\n'   ? XKB_KEY_Return
                            : c == U'\t' ? XKB_KEY_Tab
                                         : xkb_utf32_to_keysym(static_cast<uint32_t>(c)));
}

} // namespace

TTyped TypeThroughPortal(const QString& text, QString* why) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return TTyped::NoWay;
    // A session with a keyboard among its devices: the user is asked here.
    QString session;
    {
        TPortalRequest create(bus, RemoteDesktop);
        if (!create.Call(QStringLiteral("CreateSession"), {},
                         {{QStringLiteral("session_handle_token"), QStringLiteral("tesserin")}},
                         AnswerTimeout))
            return TTyped::NoWay;
        // A string; early portals sent an object path.
        const QVariant handle = create.Results().value(QStringLiteral("session_handle"));
        session = handle.metaType() == QMetaType::fromType<QDBusObjectPath>()
                      ? handle.value<QDBusObjectPath>().path()
                      : handle.toString();
    }
    if (session.isEmpty()) return TTyped::NoWay;
    const QVariant sessionPath = QVariant::fromValue(QDBusObjectPath(session));
    auto close = [&] {
        bus.call(QDBusMessage::createMethodCall(QLatin1String(PortalService), session,
                                                SessionInterface, QStringLiteral("Close")),
                 QDBus::Block, PortalCallTimeout);
    };
    TPortalRequest select(bus, RemoteDesktop), start(bus, RemoteDesktop);
    if (!select.Call(QStringLiteral("SelectDevices"), {sessionPath},
                     {{QStringLiteral("types"), KeyboardDevice}}, AnswerTimeout)) {
        close();
        return TTyped::NoWay;
    }
    // Turned down (by the user, or by the portal for the user), or granted
    // without the keyboard: the typing is not to go round it another way.
    if (!start.Call(QStringLiteral("Start"), {sessionPath, QString()}, {}, PermissionTimeout) ||
        !(start.Results().value(QStringLiteral("devices")).toUInt() & KeyboardDevice)) {
        close();
        return TTyped::Refused;
    }
    // The keys in order; the last one waited for, so that all were taken.
    bool sent = true;
    const QList<uint> characters = text.toUcs4();
    for (qsizetype i = 0; sent && i < characters.size(); ++i)
        for (const uint state : {Pressed, Released}) {
            QDBusMessage key = QDBusMessage::createMethodCall(
                QLatin1String(PortalService), QLatin1String(PortalObject), RemoteDesktop,
                QStringLiteral("NotifyKeyboardKeysym"));
            key.setArguments({sessionPath, QVariantMap(), KeysymOf(characters[i]), state});
            if (i + 1 < characters.size() || state == Pressed)
                sent = bus.send(key) && sent;
            else
                sent = bus.call(key, QDBus::Block, PortalCallTimeout).type() ==
                           QDBusMessage::ReplyMessage &&
                       sent;
        }
    close();
    if (!sent) {
        *why = QCoreApplication::translate("Typing", "the desktop portal did not take every key");
        return TTyped::Failed;
    }
    return TTyped::Done;
}
