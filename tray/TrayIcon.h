#pragma once
// TTrayIcon2: owns one icon in the notification area, with its image and
// tooltip, and turns the shell's mouse notifications into events and a
// pop-up menu. It receives those notifications through a hidden window of its
// own.

#include "platform/runtime/Component.h"
#include "platform/runtime/Events.h"
#include "platform/shell/ShellNotify.h"
#include "platform/shell/WinTypes.h"

#include <QRect>
#include <QString>

class TIcon;
class TPopupMenu;

// The callback message the shell sends for mouse activity over the icon.
constexpr UINT WM_TRAYICON = WM_USER + 1;
// Posted to itself after an add with an empty tooltip, to send the tooltip again.
constexpr UINT WM_RESETTOOLTIP = WM_USER + 2;

// Where the menu of a right click opens: at the pointer, as on any tray,
// unless the pointer is not over the icon (a Wayland compositor that draws
// the tray forwards the click, and XWayland reports the pointer where it last
// crossed an X window): then at the icon, below it in the upper half of the
// screen and above it in the lower, ending at its right edge.
TPoint MenuPointFor(TPoint cursor, const QRect& icon, const QRect& screen);

class TTrayIcon2 : public TComponent {
public:
    // The longest tooltip kept; longer texts lose the rest.
    static constexpr int MaxToolTip = 62;

    explicit TTrayIcon2(TComponent* owner = nullptr);
    ~TTrayIcon2() override;

    // Published properties.
    bool Active() const { return active_; }
    void SetActive(bool value);
    bool ShowDesigning() const { return showDesigning_; }
    void SetShowDesigning(bool value);
    TIcon* Icon() const { return icon_; }
    // Copies the given icon's image (the caller keeps its object).
    void SetIcon(TIcon* value);
    const QString& ToolTip() const { return toolTip_; }
    void SetToolTip(const QString& value);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnRightClick;
    TMouseEvent OnMidClick;
    // Not owned: the menu must outlive the component or be unassigned first.
    TPopupMenu* PopupMenu = nullptr;

    HWND WindowHandle() const { return windowHandle_; }
    // The record as last filled for the shell.
    const NOTIFYICONDATAA& IconData() const { return iconData_; }

protected:
    void FillIconData();
    bool AddIcon();
    bool ModifyIcon();
    bool DeleteIcon();
    void HandleMessage(TMessage& message);
    void DoRightClick();
    void DoMidClick();

private:
    NOTIFYICONDATAA iconData_{};
    TIcon* icon_;
    QString toolTip_;
    HWND windowHandle_;
    bool active_ = false;
    bool showDesigning_ = false;
};
