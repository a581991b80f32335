#include "platform/shell/QtNotifyIconService.h"

#include "platform/shell/IconHandles.h"
#include "platform/shell/MessageWindow.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QPointer>
#include <QStyleHints>
#include <QSystemTrayIcon>

#include <utility>

struct TQtNotifyIconService::Entry {
    HWND window = 0;
    UINT id = 0;
    UINT callbackMessage = 0;
    bool hasCallback = false;
    QSystemTrayIcon* icon = nullptr;
    // Whether the icon shows the blank picture of a record without an image.
    bool blank = false;
    TTrayClickTranslator clicks;
};

namespace {

// Shown for a record without an image: the icon keeps its place in the tray.
QIcon BlankIcon() {
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

TTrayActivation ActivationOf(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
        return TTrayActivation::DoubleClick;
    case QSystemTrayIcon::MiddleClick:
        return TTrayActivation::MiddleClick;
    case QSystemTrayIcon::Context:
        return TTrayActivation::ContextClick;
    default:
        return TTrayActivation::Click;
    }
}

// Whether an added icon can reach a tray, now or later. On X11 a tray may
// start after the program (a panel that loads late): its manager announces
// itself on the root window, and Qt then docks every QSystemTrayIcon that is
// shown, with its picture and tooltip. That is an event, so waiting for a
// tray costs the idle program nothing. Qt never docks an icon that was not
// shown, though: the add is kept rather than refused, since a refused icon
// would stay away until the program happened to add it again. Where Qt has
// no tray and cannot learn of one (the offscreen platform), it is refused.
bool TrayCanShowIcons() {
    return QSystemTrayIcon::isSystemTrayAvailable() ||
           QGuiApplication::platformName() == QLatin1String("xcb");
}

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");

// The watcher's question whether a host is registered, as a D-Bus message.
QDBusMessage HostRegisteredQuestion() {
    QDBusMessage get = QDBusMessage::createMethodCall(
        WatcherService, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << WatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    return get;
}

bool HostRegisteredAnswer(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    return qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
}

// Waits for a StatusNotifierItem host: the watcher's name appearing on the
// bus (a panel or GNOME's extension that starts late) or a host registering
// with a watcher already there. Each asks the watcher, without waiting for
// its answer, whether a host is registered now; the first yes is told once.
class THostWatch final : public QObject {
    Q_OBJECT
public:
    THostWatch(QDBusConnection bus, std::function<void()> arrived, QObject* parent)
        : QObject(parent), bus_(std::move(bus)), arrived_(std::move(arrived)) {
        auto* names = new QDBusServiceWatcher(WatcherService, bus_,
                                              QDBusServiceWatcher::WatchForRegistration, this);
        connect(names, &QDBusServiceWatcher::serviceRegistered, this, &THostWatch::Ask);
        bus_.connect(QString(), WatcherPath, WatcherService,
                     QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(Ask()));
    }

public Q_SLOTS:
    void Ask() {
        auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(HostRegisteredQuestion()), this);
        connect(pending, &QDBusPendingCallWatcher::finished, this, [this, pending] {
            pending->deleteLater();
            if (!arrived_ || !HostRegisteredAnswer(pending->reply())) return;
            bus_.disconnect(QString(), WatcherPath, WatcherService,
                            QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(Ask()));
            std::exchange(arrived_, {})();
        });
    }

private:
    QDBusConnection bus_;
    std::function<void()> arrived_;
};

std::int64_t MonotonicMs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

} // namespace

TQtNotifyIconService::TQtNotifyIconService(QObject* parent) : QObject(parent) {
    // Icons still shown at the end leave while the platform is still there.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &TQtNotifyIconService::RemoveAll);
}

TQtNotifyIconService::~TQtNotifyIconService() {
    RemoveAll();
}

void TQtNotifyIconService::RemoveAll() {
    for (auto& [key, entry] : entries_)
        delete entry->icon;
    entries_.clear();
}

TQtNotifyIconService* TQtNotifyIconService::Instance() {
    static QPointer<TQtNotifyIconService> instance;
    if (!instance) {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (!app) return nullptr;
        instance = new TQtNotifyIconService(app);
    }
    return instance;
}

bool TQtNotifyIconService::NotifyIcon(DWORD operation, const NOTIFYICONDATAA& data) {
    const Key key{data.hWnd, data.uID};
    auto it = entries_.find(key);
    switch (operation) {
    case NIM_ADD: {
        if (it != entries_.end() || !TrayCanShowIcons()) return false;
        auto entry = std::make_unique<Entry>();
        entry->clicks = TTrayClickTranslator(HostClicks());
        entry->window = data.hWnd;
        entry->id = data.uID;
        entry->icon = new QSystemTrayIcon;
        Entry* raw = entry.get();
        connect(entry->icon, &QSystemTrayIcon::activated, this,
                [this, raw](QSystemTrayIcon::ActivationReason reason) { Activated(*raw, reason); });
        Apply(*entry, data);
        // A host that draws the menu reads it when the icon registers.
        ApplyMenu(*entry);
        entry->icon->show();
        entries_.emplace(key, std::move(entry));
        return true;
    }
    case NIM_MODIFY:
        if (it == entries_.end()) return false;
        Apply(*it->second, data);
        return true;
    case NIM_DELETE: {
        if (it == entries_.end()) return false;
        QSystemTrayIcon* icon = it->second->icon;
        entries_.erase(it);
        // Clicks reach the service only through posted messages, so the icon
        // is never inside its own signal here and can go at once.
        delete icon;
        return true;
    }
    default:
        return false;
    }
}

void TQtNotifyIconService::SetMenu(HWND window, UINT id, std::function<QMenu*()> menu) {
    const Key key{window, id};
    if (menu)
        menus_[key] = std::move(menu);
    else
        menus_.erase(key);
    if (auto it = entries_.find(key); it != entries_.end()) ApplyMenu(*it->second);
}

QRect TQtNotifyIconService::IconRect(HWND window, UINT id) const {
    const QSystemTrayIcon* icon = TrayIcon(window, id);
    return icon ? icon->geometry() : QRect();
}

void TQtNotifyIconService::ApplyMenu(Entry& entry) {
    if (!HostDrawsMenus()) return;
    auto it = menus_.find({entry.window, entry.id});
    entry.icon->setContextMenu(it == menus_.end() ? nullptr : it->second());
}

bool TQtNotifyIconService::HostDrawsMenus() {
    // Qt 6.4 makes this choice once, with its first tray icon: it asks the
    // StatusNotifierWatcher on the session bus whether a host is registered
    // and, if so, shows every icon as a StatusNotifierItem for the rest of the
    // run. The same question asked once gives the same answer. (On XEmbed, Qt
    // would pop an icon's context menu up itself on a right click, beside the
    // program's own menu: there the menu must not be set.)
    static const bool drawn = [] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) return false;
        return HostRegisteredAnswer(bus.call(HostRegisteredQuestion(), QDBus::Block, 2000));
    }();
    return drawn;
}

TTrayHostClicks TQtNotifyIconService::HostClicks() {
    // GNOME's extension runs inside gnome-shell, which then keeps the
    // watcher's name.
    static const TTrayHostClicks clicks = [] {
        if (!HostDrawsMenus()) return TTrayHostClicks::EachClick;
        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        if (!bus) return TTrayHostClicks::EachClick;
        const QDBusReply<uint> pid = bus->servicePid(WatcherService);
        if (!pid.isValid()) return TTrayHostClicks::EachClick;
        QFile name(QStringLiteral("/proc/%1/comm").arg(pid.value()));
        if (!name.open(QIODevice::ReadOnly)) return TTrayHostClicks::EachClick;
        return HostClicksOf(QString::fromLocal8Bit(name.readAll()).trimmed());
    }();
    return clicks;
}

void TQtNotifyIconService::WhenHostArrives(std::function<void()> arrived) {
    if (HostDrawsMenus()) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    new THostWatch(bus, std::move(arrived), this);
}

bool TQtNotifyIconService::TrayHostPresent() {
    return QSystemTrayIcon::isSystemTrayAvailable() || HostDrawsMenus();
}

QSystemTrayIcon* TQtNotifyIconService::TrayIcon(HWND window, UINT id) const {
    auto it = entries_.find({window, id});
    return it == entries_.end() ? nullptr : it->second->icon;
}

void TQtNotifyIconService::Apply(Entry& entry, const NOTIFYICONDATAA& data) {
    if (data.uFlags & NIF_MESSAGE) {
        entry.callbackMessage = data.uCallbackMessage;
        entry.hasCallback = true;
    }
    // A record that repeats what the icon shows (the day icon is refreshed
    // every 30 seconds) changes nothing: setting the same picture again would
    // have Qt draw it anew in the tray, some milliseconds of processor each
    // time.
    if (data.uFlags & NIF_ICON) {
        const QIcon image = IconOfHandle(data.hIcon);
        if (image.isNull()) {
            if (!entry.blank) {
                entry.icon->setIcon(BlankIcon());
                entry.blank = true;
            }
        } else if (entry.blank || image.cacheKey() != entry.icon->icon().cacheKey()) {
            entry.icon->setIcon(image);
            entry.blank = false;
        }
    }
    if (data.uFlags & NIF_TIP) {
        const QString tip = TipOf(data);
        if (tip != entry.icon->toolTip()) entry.icon->setToolTip(tip);
    }
}

void TQtNotifyIconService::Activated(Entry& entry, QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Unknown) return;
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const std::vector<LPARAM> messages =
        entry.clicks.Translate(ActivationOf(reason), MonotonicMs(), interval);
    if (!entry.hasCallback) return;
    for (LPARAM message : messages)
        PostMessageA(entry.window, entry.callbackMessage, entry.id, message);
}

void SetNotifyIconMenu(HWND window, UINT id, std::function<QMenu*()> menu) {
    if (INotifyIconService* installed = InstalledNotifyIconService())
        installed->SetMenu(window, id, std::move(menu));
    else if (TQtNotifyIconService* qt = TQtNotifyIconService::Instance())
        qt->SetMenu(window, id, std::move(menu));
}

QRect NotifyIconRect(HWND window, UINT id) {
    if (INotifyIconService* installed = InstalledNotifyIconService())
        return installed->IconRect(window, id);
    const TQtNotifyIconService* qt = TQtNotifyIconService::Instance();
    return qt ? qt->IconRect(window, id) : QRect();
}

BOOL Shell_NotifyIconA(DWORD operation, NOTIFYICONDATAA* data) {
    if (!data) return 0;
    if (INotifyIconService* installed = InstalledNotifyIconService())
        return installed->NotifyIcon(operation, *data) ? 1 : 0;
    TQtNotifyIconService* qt = TQtNotifyIconService::Instance();
    return qt && qt->NotifyIcon(operation, *data) ? 1 : 0;
}

#include "QtNotifyIconService.moc"
