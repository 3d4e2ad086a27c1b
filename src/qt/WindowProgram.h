#pragma once

// The window is a program of its own, zorvantellique-window, so that the command line's
// windowless modes never load the widget and printing libraries. It lies beside this program in
// the build tree, and in ../lib/zorvantellique/ from it once installed.
constexpr const char* WINDOW_PROGRAM_NAME = "zorvantellique-window";

// Replaces this process with the window program, given the same arguments (argv as main got
// it) and environment: the same process, so whoever started it still holds it. The ending
// signals stay blocked until its signal watcher unblocks them. Returns only when that fails,
// with status 1, having said why on standard error.
int StartWindowProgram(char* argv[]);
