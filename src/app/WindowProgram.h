#pragma once

// The window is a program of its own, so that the command line's windowless modes never load
// the widget and printing libraries. It has this program's name, so that the process keeps its
// name (ps, killall) when it becomes the window, in a folder of its own: lib/zorvantellique/
// under this program's folder in the build tree, ../lib/zorvantellique/ from it once installed.
constexpr const char* WINDOW_PROGRAM_FOLDER = "lib/zorvantellique";
constexpr const char* WINDOW_PROGRAM_NAME = "zorvantellique";

// Replaces this process with the window program, given the same arguments (argv as main got
// it) and environment: the same process, so whoever started it still holds it. The ending
// signals stay blocked until its signal watcher unblocks them. Returns only when that fails,
// with status 1, having said why on standard error.
int StartWindowProgram(char* argv[]);
