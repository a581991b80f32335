#pragma once
// Typing through the desktop portal's RemoteDesktop interface
// (org.freedesktop.portal.RemoteDesktop, over the session bus), keyboard
// only: the way on GNOME and KDE Plasma on Wayland, whose compositors offer
// no virtual keyboard to programs (Typing.h). The portal asks the user, as
// it asks it, whether the program may send keys; each character goes as its
// keysym, which the compositor types through its own keymap.

#include "platform/desktop/Typing.h"

// Types text through the portal. NoWay without a portal or its interface;
// Refused when the user or the portal turned the session down, or granted it
// without the keyboard.
TTyped TypeThroughPortal(const QString& text, QString* why);
