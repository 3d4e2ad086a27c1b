#pragma once

#include "app/CommandLine.h"

// Runs the windowless mode the command line chose, under a QGuiApplication on the offscreen
// platform (no display is needed or wanted, whatever the environment offers); returns the exit
// status. An export starts the application only when it draws a picture.
int RunHeadlessMode(EHeadlessMode eMode, const CParsedCommandLine& parsed, int& argc, char* argv[]);
