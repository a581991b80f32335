#pragma once
// Typing on a Wayland compositor through the virtual-keyboard protocol
// (zwp_virtual_keyboard_manager_v1: sway and the other wlroots compositors),
// with a keymap of its own made by xkbcommon that holds exactly the text's
// characters, so that every character types whatever the user's layout, and
// with no modifiers, so that keys still held on the user's keyboard never
// combine with it (Typing.h).

#include "platform/desktop/Typing.h"

#include <string>
#include <vector>

// The keymap the virtual keyboard types characters with: one key each, of
// one level, key codes from 9 in the characters' order; a line end is the
// Return key and a tab the Tab key. Its key types, modifiers and their
// compatibility rules are the system's complete set (xkb-data, which
// xkbcommon depends on), as in any keymap a program gets from a compositor:
// XWayland builds its X keymap from it too. Compiled by xkbcommon and
// written out in full, as a compositor reads it; empty when it cannot be
// made.
std::string VirtualKeyboardKeymap(const std::vector<char32_t>& characters);

// Whether the session is a Wayland one (WAYLAND_DISPLAY, or
// XDG_SESSION_TYPE=wayland).
bool WaylandSession();

// Types text on the session's compositor. NoWay without a compositor, the
// Wayland client library or the protocol on offer.
TTyped TypeOnWayland(const QString& text, QString* why);
