/*
 * Makes a portal call and waits for the Response signal that carries its outcome. Call subscribes
 * through Listen to the path the answer should come on, sends the call, then runs a nested event
 * loop until Answered or a timer ends it. Response leaves the outcome in members that Call and
 * Results read.
 */
#include "platform/desktop/PortalRequest.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>

#include <utility>

TPortalRequest::TPortalRequest(QDBusConnection bus, QString interface)
    : bus_(std::move(bus)), interface_(std::move(interface)) {}

// Other events of the thread are handled while this waits. Nothing resets answered_, so each
// object serves one Call.
bool TPortalRequest::Call(const QString& method, QVariantList arguments, QVariantMap options,
                          int timeout) {
    const QString token = QStringLiteral("tesserin%1").arg(QRandomGenerator::global()->generate());
    options.insert(QStringLiteral("handle_token"), token);
    // The answer's path is known before the call, so that it is listened for
    // before it can come.
    QString sender = bus_.baseService().mid(1);
    // A unique name :1.42 has become 1.42 and now 1_42; with token tesserin7 the path ends in
    // /request/1_42/tesserin7.
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    Listen(QLatin1String(PortalObject) + QStringLiteral("/request/") + sender + QLatin1Char('/') +
           token);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(PortalService), QLatin1String(PortalObject), interface_, method);
    arguments.append(options);
    call.setArguments(arguments);
    const QDBusMessage reply = bus_.call(call, QDBus::Block, PortalCallTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage) return false;
    // A portal older than handle tokens answers on a path of its own.
    const QString handle = reply.arguments().value(0).value<QDBusObjectPath>().path();
    if (handle != listened_) Listen(handle);
    // Had Response already run, Answered would be past and the loop would last the whole timeout.
    if (!answered_) {
        QEventLoop loop;
        QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
        connect(this, &TPortalRequest::Answered, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return answered_ && code_ == 0;
}

void TPortalRequest::Response(uint code, const QVariantMap& results) {
    answered_ = true;
    code_ = code;
    results_ = results;
    emit Answered();
}

void TPortalRequest::Listen(const QString& path) {
    const QString request = QStringLiteral("org.freedesktop.portal.Request");
    const QString response = QStringLiteral("Response");
    // One path is listened to at a time; listened_ is empty only before the first.
    if (!listened_.isEmpty())
        bus_.disconnect(QLatin1String(PortalService), listened_, request, response, this,
                        SLOT(Response(uint, QVariantMap)));
    listened_ = path;
    bus_.connect(QLatin1String(PortalService), path, request, response, this,
                 SLOT(Response(uint, QVariantMap)));
}
