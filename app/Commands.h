#pragma once
// The commands that end without starting the program: --print, which needs
// no display, and --show, --copy and --quit, which ask the running instance
// (a copy starts one when none runs). Each returns the exit status.

#include "app/CommandLine.h"

int PrintDate(const TCommandLine& command, int argc, char** argv);
int AskInstance(const TCommandLine& command);
