/*
 * Learns the desktop's color-scheme setting over the session bus and reports it as a TColorScheme,
 * without blocking. Follow subscribes to the change signal, then asks for the interface's version,
 * and that answer decides which method Read calls. The answer to Read and the signal handled by
 * SettingChanged both go through ColorSchemeFromReply before learnt_ hears them. The two share
 * changed_, which silences an answer that arrives after a signal.
 */
#include "platform/desktop/ColorSchemePreference.h"

#include "platform/desktop/PortalRequest.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

#include <utility>

namespace {

const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString AppearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString ColorSchemeKey = QStringLiteral("color-scheme");

// Calls a portal method without waiting; `answered` gets the reply's first
// argument, or an invalid value for an error (no portal, no such method).
template <typename F>
void CallPortal(QObject* context, const QString& interface, const QString& method,
                const QVariantList& arguments, F answered) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(PortalService), QLatin1String(PortalObject), interface, method);
    call.setArguments(arguments);
    // The context is both the watcher's parent and the receiver of the connection, so destroying
    // it drops a pending call and answered, which may hold a pointer to it, is not run afterwards.
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, answered](QDBusPendingCallWatcher*) {
                         // Deleted later, not at once: the watcher is still emitting finished, and
                         // its reply is read just below.
                         watcher->deleteLater();
                         const QDBusMessage reply = watcher->reply();
                         const bool good = reply.type() == QDBusMessage::ReplyMessage &&
                                           !reply.arguments().isEmpty();
                         answered(good ? reply.arguments().constFirst() : QVariant());
                     });
}

// The whole number a reply holds inside its variants, or -1.
qint64 NumberInside(const QVariant& value) {
    QVariant inner = value;
    // Peels at most four layers, so odd nesting cannot keep it going. A variant in a variant
    // around the number 1 takes two passes and leaves 1.
    for (int depth = 0; depth < 4 && inner.metaType() == QMetaType::fromType<QDBusVariant>();
         ++depth)
        inner = inner.value<QDBusVariant>().variant();
    switch (inner.metaType().id()) {
    // Only whole-number types count. A string "1" would convert too, but gives -1, as does the
    // invalid value of a failed call.
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::Short:
    case QMetaType::ULongLong:
    case QMetaType::LongLong:
        return inner.toLongLong();
    default:
        return -1;
    }
}

} // namespace

TColorScheme ColorSchemeFromReply(const QVariant& value) {
    switch (NumberInside(value)) {
    case 1:
        return TColorScheme::Dark;
    case 2:
        return TColorScheme::Light;
    default:
        return TColorScheme::NoPreference;
    }
}

TColorSchemePreference::TColorSchemePreference(QObject* parent) : QObject(parent) {}

void TColorSchemePreference::Follow(Learnt learnt) {
    learnt_ = std::move(learnt);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // Subscribed before the first question, so that a change made while the answers are under way
    // is not missed.
    bus.connect(QLatin1String(PortalService), QLatin1String(PortalObject), SettingsInterface,
                QStringLiteral("SettingChanged"), this, SLOT(SettingChanged(QDBusMessage)));
    // ReadOne came with version 2 of the interface; Read, which every
    // version has, is deprecated since.
    CallPortal(this, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
               {SettingsInterface, QStringLiteral("version")},
               [this](const QVariant& version) { Read(NumberInside(version) >= 2); });
}

// A failed version query gives -1, which is below 2, so Read is then the method asked.
void TColorSchemePreference::Read(bool one) {
    CallPortal(this, SettingsInterface, one ? QStringLiteral("ReadOne") : QStringLiteral("Read"),
               {AppearanceNamespace, ColorSchemeKey}, [this](const QVariant& value) {
                   if (!changed_ && learnt_) learnt_(ColorSchemeFromReply(value));
               });
}

void TColorSchemePreference::SettingChanged(const QDBusMessage& message) {
    // (namespace, key, value): other settings change too.
    const QVariantList arguments = message.arguments();
    // The size is tested first because the indexing after it, here and below, needs three
    // arguments.
    if (arguments.size() < 3 || arguments[0].toString() != AppearanceNamespace ||
        arguments[1].toString() != ColorSchemeKey)
        return;
    changed_ = true;
    if (learnt_) learnt_(ColorSchemeFromReply(arguments[2]));
}
