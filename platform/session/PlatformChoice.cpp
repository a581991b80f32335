/*
 * Prefers xcb when a Wayland and an X display are both present, and hands it to Qt through the
 * environment, which Qt reads as the application object is made.
 */
#include "platform/session/PlatformChoice.h"

#include "platform/session/QtOptions.h"

#include <QByteArray>

QString ChooseQtPlatform(const std::function<QString(const char*)>& env,
                         const QStringList& arguments) {
    if (QtOptionGiven(arguments, QStringLiteral("platform"))) return {};
    if (!env("QT_QPA_PLATFORM").isEmpty()) return {};
    // Either sign is enough: the session type counts even with WAYLAND_DISPLAY unset.
    const bool wayland =
        !env("WAYLAND_DISPLAY").isEmpty() ||
        env("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
    const bool x11 = !env("DISPLAY").isEmpty();
    if (wayland && x11) return QStringLiteral("xcb");
    return {};
}

void ApplyQtPlatformChoice(const QStringList& qtArguments) {
    const QString platform =
        ChooseQtPlatform([](const char* name) { return qEnvironmentVariable(name); }, qtArguments);
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform.toLatin1());
}
