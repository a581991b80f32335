#include "tray/TrayIcon.h"

#include "platform/shell/ApplicationObject.h"
#include "platform/controls/Desktop.h"
#include "platform/controls/Icon.h"
#include "platform/controls/Menus.h"
#include "platform/shell/MessageWindow.h"
#include "platform/runtime/Text.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace {

// Copies the text into the record's tooltip field as UTF-8, zero-terminated.
// A text that does not fit in the field (only possible beyond ASCII) loses
// whole characters at its end, never part of one.
void CopyTip(char (&field)[64], const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    qsizetype length = std::min<qsizetype>(utf8.size(), sizeof field - 1);
    // Step back over continuation bytes (10xxxxxx) of a cut character.
    if (length < utf8.size())
        while (length > 0 && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80)
            --length;
    std::memset(field, 0, sizeof field);
    std::memcpy(field, utf8.constData(), static_cast<std::size_t>(length));
}

} // namespace

TTrayIcon2::TTrayIcon2(TComponent* owner)
    : TComponent(owner), icon_(nullptr),
      windowHandle_(AllocateHWnd([this](TMessage& message) { HandleMessage(message); })) {
    icon_ = new TIcon;
}

TTrayIcon2::~TTrayIcon2() {
    if ((!Designing() && active_) || (Designing() && showDesigning_)) DeleteIcon();
    delete icon_;
    // A WM_RESETTOOLTIP still queued for the window is dropped with it.
    DeallocateHWnd(windowHandle_);
}

void TTrayIcon2::SetActive(bool value) {
    if (value == active_) return;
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
    const bool added = Shell_NotifyIconA(NIM_ADD, &iconData_) != 0;
    // Some shells show no tooltip for an icon added without one; send it
    // again once the loop comes round.
    if (toolTip_.isEmpty()) PostMessageA(windowHandle_, WM_RESETTOOLTIP, 0, 0);
    return added;
}

bool TTrayIcon2::ModifyIcon() {
    FillIconData();
    if (!active_) return true;
    return Shell_NotifyIconA(NIM_MODIFY, &iconData_) != 0;
}

bool TTrayIcon2::DeleteIcon() {
    return Shell_NotifyIconA(NIM_DELETE, &iconData_) != 0;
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

void TTrayIcon2::DoRightClick() {
    TPoint cursor;
    GetCursorPos(&cursor);
    if (PopupMenu) {
        SetForegroundWindow(Application.Handle());
        Application.ProcessMessages();
        PopupMenu->Popup(cursor.X, cursor.Y);
    }
    if (OnRightClick) OnRightClick(this, mbRight, TShiftState{}, cursor.X, cursor.Y);
}

void TTrayIcon2::DoMidClick() {
    TPoint cursor;
    GetCursorPos(&cursor);
    if (OnMidClick) OnMidClick(this, mbMiddle, TShiftState{}, cursor.X, cursor.Y);
}
