#pragma once
// A request of the desktop portal and its answer: the portal's methods
// answer with a request object, whose Response signal brings the outcome
// later (org.freedesktop.portal.Request).

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

// The portal's service and object, and how long one of its calls is waited
// for.
inline constexpr char PortalService[] = "org.freedesktop.portal.Desktop";
inline constexpr char PortalObject[] = "/org/freedesktop/portal/desktop";
inline constexpr int PortalCallTimeout = 5000;

class TPortalRequest : public QObject {
    Q_OBJECT
public:
    TPortalRequest(QDBusConnection bus, QString interface);

    // Calls a method of the interface with its arguments and an options map
    // that gets a fresh handle token, and waits for the answer up to timeout
    // milliseconds; true when the portal answered with success.
    bool Call(const QString& method, QVariantList arguments, QVariantMap options, int timeout);

    // What the answer brought.
    const QVariantMap& Results() const { return results_; }

signals:
    void Answered();

private slots:
    void Response(uint code, const QVariantMap& results);

private:
    void Listen(const QString& path);

    QDBusConnection bus_;
    QString interface_;
    QString listened_;
    bool answered_ = false;
    uint code_ = 2;
    QVariantMap results_;
};
