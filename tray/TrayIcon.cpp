/*
 * Keeps one notification-area icon in step with the component's state. The setters store a value
 * and pass through FillIconData, which rebuilds a single shared record before the shell is told to
 * add or modify; removal reuses the record as last filled. In the other direction, the shell posts
 * mouse activity to the component's window, where HandleMessage turns it into events or a pop-up
 * menu. The window must exist before the first add and outlast the removal, since the record names
 * it.
 */
#include "tray/TrayIcon.h"

#include "platform/controls/Desktop.h"
#include "platform/controls/Icon.h"
#include "platform/controls/Menus.h"
#include "platform/runtime/Text.h"
#include "platform/shell/ApplicationObject.h"
#include "platform/shell/MessageWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <iterator>

namespace {

// Copies the text into the record's tooltip field, zero-terminated. The
// field holds the 62 characters a tooltip keeps in any script; a longer text
// would lose whole characters at its end, never half of a surrogate pair.
void CopyTip(char16_t (&field)[128], const QString& text) {
    const qsizetype room = static_cast<qsizetype>(std::size(field)) - 1;
    qsizetype length = std::min(text.size(), room);
    // If the first unit dropped is a low surrogate, its high half is the last one kept, so that
    // goes too: with a pair at 126 and 127, length falls from 127 to 126.
    if (length < text.size() && length > 0 && text[length].isLowSurrogate()) --length;
    std::fill(std::begin(field), std::end(field), u'\0');
    std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), length, field);
}

} // namespace

TTrayIcon2::TTrayIcon2(TComponent* owner)
    : TComponent(owner), icon_(nullptr),
      windowHandle_(AllocateHWnd([this](TMessage& message) { HandleMessage(message); })) {
    icon_ = new TIcon;
}

TTrayIcon2::~TTrayIcon2() {
    // Active() may be true at design time with no icon added, so each mode checks its own flag.
    if ((!Designing() && active_) || (Designing() && showDesigning_)) DeleteIcon();
    delete icon_;
    // A WM_RESETTOOLTIP still queued for the window is dropped with it.
    DeallocateHWnd(windowHandle_);
}

void TTrayIcon2::SetActive(bool value) {
    if (value == active_) return;
    // Set before AddIcon because ModifyIcon sends nothing while this is false. It records the
    // request, not whether the shell accepted it.
    active_ = value;
    if (Designing()) return;
    if (value)
        AddIcon();
    else
        DeleteIcon();
}

void TTrayIcon2::SetShowDesigning(bool value) {
    if (!Designing()) return;
    if (value == showDesigning_) return;
    showDesigning_ = value;
    if (value)
        AddIcon();
    else
        DeleteIcon();
}

void TTrayIcon2::SetIcon(TIcon* value) {
    if (value == icon_) return;
    icon_->Assign(value);
    ModifyIcon();
}

void TTrayIcon2::SetToolTip(const QString& value) {
    // There is no early return for an equal text: WM_RESETTOOLTIP passes the current tooltip back
    // in and relies on reaching ModifyIcon.
    toolTip_ = value.left(UnitsOfFirstCharacters(value, MaxToolTip));
    ModifyIcon();
}

void TTrayIcon2::FillIconData() {
    iconData_.cbSize = sizeof(NOTIFYICONDATAA);
    iconData_.hWnd = windowHandle_;
    iconData_.uID = 0;
    iconData_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    iconData_.uCallbackMessage = WM_TRAYICON;
    iconData_.hIcon = icon_->Handle();
    CopyTip(iconData_.szTip, toolTip_);
}

bool TTrayIcon2::AddIcon() {
    FillIconData();
    // Hosts that draw the menu themselves read it when the icon arrives.
    if (TPopupMenu* menu = PopupMenu)
        SetNotifyIconMenu(windowHandle_, iconData_.uID, [menu] { return menu->HostMenu(); });
    else
        SetNotifyIconMenu(windowHandle_, iconData_.uID, {});
    const bool added = Shell_NotifyIconA(NIM_ADD, &iconData_) != 0;
    // Some shells show no tooltip for an icon added without one; send it
    // again once the loop comes round.
    if (toolTip_.isEmpty()) PostMessageA(windowHandle_, WM_RESETTOOLTIP, 0, 0);
    return added;
}

bool TTrayIcon2::ModifyIcon() {
    FillIconData();
    // An inactive icon still gets its record refreshed, and having nothing to send counts as
    // success.
    if (!active_) return true;
    return Shell_NotifyIconA(NIM_MODIFY, &iconData_) != 0;
}

bool TTrayIcon2::DeleteIcon() {
    const bool deleted = Shell_NotifyIconA(NIM_DELETE, &iconData_) != 0;
    // Replaces the callable from AddIcon, which captured a raw menu pointer, with an empty one.
    SetNotifyIconMenu(windowHandle_, iconData_.uID, {});
    return deleted;
}

void TTrayIcon2::HandleMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_RESETTOOLTIP:
        SetToolTip(ToolTip());
        break;
    case WM_TRAYICON:
        switch (message.LParam) {
        case WM_LBUTTONUP:
            if (OnClick) OnClick(this);
            break;
        case WM_LBUTTONDBLCLK:
            if (OnDblClick) OnDblClick(this);
            break;
        case WM_RBUTTONUP:
            DoRightClick();
            break;
        case WM_MBUTTONUP:
            DoMidClick();
            break;
        default:
            break;
        }
        break;
    default:
        message.Result = DefWindowProcA(windowHandle_, message.Msg, message.WParam, message.LParam);
        break;
    }
}

TPoint MenuPointFor(TPoint cursor, const QRect& icon, const QRect& screen) {
    // A few pixels of slack: a pointer on the icon's edge is on the icon.
    constexpr int Slack = 4;
    if (icon.isEmpty() || icon.adjusted(-Slack, -Slack, Slack, Slack).contains(cursor.X, cursor.Y))
        return cursor;
    const bool upperHalf = icon.center().y() < screen.center().y();
    // QRect::right() and bottom() are the last pixels inside, hence the added ones. A 24-pixel
    // icon at (1000, 0) on a 1920x1080 screen gives (1024, 24); at (1000, 1056) it gives (1024,
    // 1056).
    return {icon.right() + 1, upperHalf ? icon.bottom() + 1 : icon.top()};
}

void TTrayIcon2::DoRightClick() {
    TPoint cursor;
    // Read before messages are pumped, so the menu and OnRightClick both work from the same early
    // position even if the pointer moves on.
    GetCursorPos(&cursor);
    if (PopupMenu) {
        // Without the foreground, a Windows pop-up menu may stay open when the user clicks
        // elsewhere.
        SetForegroundWindow(Application.Handle());
        Application.ProcessMessages();
        const QRect icon = NotifyIconRect(windowHandle_, iconData_.uID);
        const QScreen* screen = QGuiApplication::screenAt(icon.center());
        // screenAt gives null when the icon's centre lies on no screen.
        if (!screen) screen = QGuiApplication::primaryScreen();
        const TPoint at = MenuPointFor(cursor, icon, screen ? screen->geometry() : QRect());
        PopupMenu->Popup(at.X, at.Y);
    }
    if (OnRightClick) OnRightClick(this, mbRight, TShiftState{}, cursor.X, cursor.Y);
}

void TTrayIcon2::DoMidClick() {
    TPoint cursor;
    GetCursorPos(&cursor);
    if (OnMidClick) OnMidClick(this, mbMiddle, TShiftState{}, cursor.X, cursor.Y);
}
