#pragma once
// The notification area (system tray) as the program's components see it:
// Shell_NotifyIconA with the notify-icon record, in front of a replaceable
// service. The running program talks to Qt's tray (QtNotifyIconService.h);
// tests install a service of their own (SetNotifyIconService).

#include "platform/shell/WinTypes.h"

#include <QRect>
#include <QString>

#include <cstddef>
#include <functional>

class QMenu;

// Operations.
constexpr DWORD NIM_ADD = 0;
constexpr DWORD NIM_MODIFY = 1;
constexpr DWORD NIM_DELETE = 2;

// Which fields of the record an add or modify carries.
constexpr UINT NIF_MESSAGE = 1;
constexpr UINT NIF_ICON = 2;
constexpr UINT NIF_TIP = 4;

// The notify-icon record. szTip holds the tooltip as UTF-16, zero-terminated,
// in 128 units (the size of the wide record's later tooltip field): the 62
// characters a tooltip keeps fit whatever their script, even when every one
// lies beyond the Basic Multilingual Plane and takes two units. (As UTF-8 in
// 64 bytes, 62 Cyrillic letters came out as 31 and 62 CJK characters as 21.)
struct NOTIFYICONDATAA {
    DWORD cbSize;
    HWND hWnd;
    UINT uID;
    UINT uFlags;
    UINT uCallbackMessage;
    HICON hIcon;
    char16_t szTip[128];
};
static_assert(sizeof(NOTIFYICONDATAA) == 280);
static_assert(offsetof(NOTIFYICONDATAA, cbSize) == 0);
static_assert(offsetof(NOTIFYICONDATAA, hWnd) == 4);
static_assert(offsetof(NOTIFYICONDATAA, uID) == 8);
static_assert(offsetof(NOTIFYICONDATAA, uFlags) == 12);
static_assert(offsetof(NOTIFYICONDATAA, uCallbackMessage) == 16);
static_assert(offsetof(NOTIFYICONDATAA, hIcon) == 20);
static_assert(offsetof(NOTIFYICONDATAA, szTip) == 24);
static_assert(sizeof(NOTIFYICONDATAA::szTip) == 256);

// The tooltip text of a record (szTip read up to its zero, as UTF-16).
QString TipOf(const NOTIFYICONDATAA& data);

// Adds, modifies or deletes the icon the record names (its window and id).
// The shell sends the record's callback message to its window for mouse
// activity over the icon, with the mouse message number in LParam.
class INotifyIconService {
public:
    virtual ~INotifyIconService() = default;
    virtual bool NotifyIcon(DWORD operation, const NOTIFYICONDATAA& data) = 0;
    // See SetNotifyIconMenu. A service whose hosts leave menus to the program
    // ignores it.
    virtual void SetMenu(HWND window, UINT id, std::function<QMenu*()> menu) {
        (void)window, (void)id, (void)menu;
    }
    // See NotifyIconRect. A service whose hosts do not say returns an empty
    // rectangle.
    virtual QRect IconRect(HWND window, UINT id) const {
        (void)window, (void)id;
        return {};
    }
};

// Where the icon a window and id name stands on the screen, in screen
// pixels: known for an icon docked by XEmbed; empty where the tray does not
// say (a StatusNotifierItem host, no such icon).
QRect NotifyIconRect(HWND window, UINT id);

// Nonzero on success. Uses the installed service, else Qt's tray (so it is
// defined in tesserin_gui, with the Qt service).
BOOL Shell_NotifyIconA(DWORD operation, NOTIFYICONDATAA* data);

// The menu of the icon a window and id name, for tray hosts that draw an
// icon's menu themselves (StatusNotifierItem hosts read it over D-Bus, ahead of
// any click, and a right click never reaches the program). The menu is asked
// for only where such a host shows the icon; elsewhere right clicks reach the
// callback as always and the program shows its menu itself. Set it before the
// add; an empty function takes it away.
void SetNotifyIconMenu(HWND window, UINT id, std::function<QMenu*()> menu);

// Installs a service (not owned) in place of Qt's tray; nullptr restores Qt's.
// Returns the previous one.
INotifyIconService* SetNotifyIconService(INotifyIconService* service);
INotifyIconService* InstalledNotifyIconService();
