#pragma once
// The commands that end without starting the program: --print, which needs
// no display, and --show, --copy and --quit, which ask the running instance
// (a copy starts one when none runs). Each returns the exit status.

#include "app/CommandLine.h"

// Under the command line's application object (QtCore alone).
int PrintDate(const TCommandLine& command);
int AskInstance(const TCommandLine& command);
