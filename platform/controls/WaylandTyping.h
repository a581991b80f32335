#pragma once
// Typing on a Wayland compositor through the virtual-keyboard protocol
// (zwp_virtual_keyboard_manager_v1: sway and the other wlroots compositors),
// with a keymap of its own made by xkbcommon that holds exactly the text's
// characters, so that every character types whatever the user's layout, and
// with no modifiers, so that keys still held on the user's keyboard never
// combine with it (Typing.h).

#include "platform/controls/Typing.h"

// Whether the session is a Wayland one (WAYLAND_DISPLAY, or
// XDG_SESSION_TYPE=wayland).
bool WaylandSession();

// Types text on the session's compositor. NoWay without a compositor, the
// Wayland client library or the protocol on offer.
TTyped TypeOnWayland(const QString& text, QString* why);
