#pragma once

class CParsedCommandLine;

// --list-ports, --link-port, --unlink-port: the serial ports as Qt sees them.
int RunPortMode(const CParsedCommandLine& parsed);
