#pragma once

class CParsedCommandLine;

// The sweep without a window (--sweep), once the command line is parsed; no display is
// needed. Returns the program's exit status.
int RunSweepMode(const CParsedCommandLine& parsed);
