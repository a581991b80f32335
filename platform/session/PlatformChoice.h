#pragma once
// Which of Qt's windowing platforms Tesserin starts on.
//
// On a Wayland desktop a program may put text on the clipboard only while
// one of its windows has the keyboard focus (the compositor checks the
// serial of the program's last input). Tesserin copies from its tray icon
// and its tray menu, with no window of its own focused, so on Wayland those
// copies would be dropped without a word. Through XWayland it is an X11
// program, whose clipboard needs no focus, and its tray icon works as well.
// So where both a Wayland and an X display are there, it starts on xcb,
// unless the user chose a platform (QT_QPA_PLATFORM or -platform).

#include <QString>
#include <QStringList>
#include <functional>

// The platform to set before the application object is made, or an empty
// text to leave Qt's own choice. env reads an environment variable (empty
// when unset); arguments are the command line, or Qt's options in it.
QString ChooseQtPlatform(const std::function<QString(const char*)>& env,
                         const QStringList& arguments);

// Applies ChooseQtPlatform to this process's environment and the command
// line's Qt options.
void ApplyQtPlatformChoice(const QStringList& qtArguments);
