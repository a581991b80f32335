#include "platform/controls/Appearance.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString AppearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString ColorSchemeKey = QStringLiteral("color-scheme");

// Calls a portal method without waiting; `answered` gets the reply's first
// argument, or an invalid value for an error (no portal, no such method).
template <typename F>
void CallPortal(QObject* context, const QString& interface, const QString& method,
                const QVariantList& arguments, F answered) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(PortalService, PortalPath, interface, method);
    call.setArguments(arguments);
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, answered](QDBusPendingCallWatcher*) {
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
    for (int depth = 0; depth < 4 && inner.metaType() == QMetaType::fromType<QDBusVariant>();
         ++depth)
        inner = inner.value<QDBusVariant>().variant();
    switch (inner.metaType().id()) {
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

TAppearance::TAppearance(QObject* parent) : QObject(parent), desktop_(QApplication::palette()) {}

void TAppearance::Follow() {
    Apply(TColorScheme::NoPreference);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    bus.connect(PortalService, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"),
                this, SLOT(SettingChanged(QDBusMessage)));
    // ReadOne came with version 2 of the interface; Read, which every
    // version has, is deprecated since.
    CallPortal(this, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
               {SettingsInterface, QStringLiteral("version")},
               [this](const QVariant& version) { Read(NumberInside(version) >= 2); });
}

void TAppearance::Read(bool one) {
    CallPortal(this, SettingsInterface, one ? QStringLiteral("ReadOne") : QStringLiteral("Read"),
               {AppearanceNamespace, ColorSchemeKey}, [this](const QVariant& value) {
                   if (!changed_) Apply(ColorSchemeFromReply(value));
               });
}

void TAppearance::SettingChanged(const QDBusMessage& message) {
    // (namespace, key, value): other settings change too.
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 3 || arguments[0].toString() != AppearanceNamespace ||
        arguments[1].toString() != ColorSchemeKey)
        return;
    changed_ = true;
    Apply(ColorSchemeFromReply(arguments[2]));
}

void TAppearance::Apply(TColorScheme scheme) {
    scheme_ = scheme;
    // The application's palette is left as the desktop gives it until a
    // scheme asks for another look: once a palette is set on the
    // application, Qt's styles cache their pictures anew for every menu made
    // (the tray menu is made at each popup), a cache that grows toward its
    // 10 MiB bound while the program runs.
    if (!paletteSet_ && scheme != TColorScheme::Dark) return;
    const QPalette palette = SchemePalette(scheme, desktop_);
    if (palette != QApplication::palette()) {
        QApplication::setPalette(palette);
        paletteSet_ = true;
    }
}
