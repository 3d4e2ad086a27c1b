#pragma once

#include "app/CommandLine.h"

#include <optional>

// Runs the windowless mode the command line chose, under a QGuiApplication on the offscreen
// platform (no display is needed or wanted, whatever the environment offers); returns the exit
// status. An export starts the application only when it draws a PNG or a PDF: a CSV and an SVG
// need nothing of Qt's GUI.
int RunHeadlessMode(EHeadlessMode eMode, const CParsedCommandLine& parsed, int& argc, char* argv[]);

// Reads the arguments into commandLine and does what needs no window (help, version, a usage
// error, a windowless mode); the exit status, or none when the window is to start.
std::optional<int> RunWithoutWindow(CCommandLine& commandLine, int& argc, char* argv[]);
