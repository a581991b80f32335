#pragma once
// Tesserin's desktop part: its windows and tray icon, and typing into the
// focused window. It is a module of its own, loaded only by the commands
// that need the display's libraries (Qt Widgets and Gui, D-Bus, Xlib): a
// start, and --type. Everything else the command line does (--print, --copy,
// --show, --quit, --help, a wrong option) runs on QtCore alone, and costs
// what a QtCore program costs.

#include "app/CommandLine.h"
#include "platform/desktop/Typing.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

struct TDesktopPart {
    // The program in the tray, until it ends; startAgain asks for a new
    // start. core, the command line's application object, goes before the
    // windows' one is made; argc and argv are the process's, for Qt.
    int (*RunInTray)(int argc, char** argv, const TCommandLine& command,
                     std::unique_ptr<QCoreApplication> core, bool& startAgain);
    // As TypeText (platform/desktop/Typing.h).
    TTyped (*TypeText)(const QString& text, QString* why);
};

// The module's one exported function: its entry points.
extern "C" Q_DECL_EXPORT const TDesktopPart* TesserinDesktopPart();
inline constexpr char DesktopPartEntry[] = "TesserinDesktopPart";

// Loads the desktop part, once, from where the build and the installation
// put it beside the program; nullptr when it cannot be loaded (why says so).
const TDesktopPart* LoadDesktopPart(QString* why);
