#pragma once
// The commands that end without starting the program: --print, which needs
// no display; --type, which types on the display itself (with the desktop
// part's libraries, app/DesktopPart.h); and --show, --copy and --quit, which
// ask the running instance (a copy starts one when none runs). Each returns
// the exit status.

#include "app/CommandLine.h"

// Under the command line's application object (QtCore alone).
int PrintDate(const TCommandLine& command);
int TypeDate(const TCommandLine& command);

// The status of a --type that could not type and put the date on the
// clipboard instead.
inline constexpr int TypedToClipboardStatus = 3;
int AskInstance(const TCommandLine& command);
