#pragma once
// The notification area on Qt's QSystemTrayIcon: what Shell_NotifyIconA talks
// to unless a test installed another service.
//
// Each added icon (a window and an id) is one QSystemTrayIcon showing the
// record's image and tooltip. Its clicks come back as the record's callback
// message, posted to the record's window with the icon id in WParam and the
// mouse message in LParam: a click gives WM_LBUTTONUP; a double-click
// WM_LBUTTONDBLCLK and then WM_LBUTTONUP; a middle click WM_MBUTTONUP; a
// right click WM_RBUTTONUP.

#include "platform/shell/ShellNotify.h"
#include "platform/shell/TrayClicks.h"

#include <QObject>
#include <QSystemTrayIcon>

#include <map>
#include <memory>
#include <utility>

class TQtNotifyIconService : public QObject, public INotifyIconService {
public:
    explicit TQtNotifyIconService(QObject* parent = nullptr);
    ~TQtNotifyIconService() override;

    // Fails for an add of an icon that exists already, or while no tray is
    // available where none can come later (on X11 an added icon is kept and
    // docks when a tray appears), and for a modify or delete of an icon that
    // does not exist.
    bool NotifyIcon(DWORD operation, const NOTIFYICONDATAA& data) override;
    void SetMenu(HWND window, UINT id, std::function<QMenu*()> menu) override;
    QRect IconRect(HWND window, UINT id) const override;

    // Whether Qt shows tray icons through a StatusNotifierItem host, which
    // draws an icon's menu itself, rather than docking them by XEmbed.
    static bool HostDrawsMenus();
    // Whether a tray host is there now: an XEmbed tray, or a
    // StatusNotifierItem host registered with the watcher.
    static bool TrayHostPresent();
    // What a click report of the host stands for (TrayClicks.h): asked once,
    // of the program that keeps the StatusNotifierWatcher.
    static TTrayHostClicks HostClicks();
    // Calls arrived once, from the event loop, when a StatusNotifierItem host
    // registers after Qt made its choice for XEmbed: Qt keeps that choice for
    // the whole run, so only a new start shows the icon there. Nothing is
    // watched where Qt already shows icons through a host, or without a
    // session bus.
    void WhenHostArrives(std::function<void()> arrived);

    // The service of the running application (a child of it), made on first
    // use; nullptr without a QApplication.
    static TQtNotifyIconService* Instance();

    // The tray icon shown for a window and id, if any (for tests and the
    // end-to-end probe).
    QSystemTrayIcon* TrayIcon(HWND window, UINT id) const;

private:
    struct Entry;
    using Key = std::pair<HWND, UINT>;

    void Apply(Entry& entry, const NOTIFYICONDATAA& data);
    void Activated(Entry& entry, QSystemTrayIcon::ActivationReason reason);
    void RemoveAll();

    void ApplyMenu(Entry& entry);

    std::map<Key, std::unique_ptr<Entry>> entries_;
    std::map<Key, std::function<QMenu*()>> menus_;
};
