#pragma once

// The program's version, the one place it is written: CMake reads it from this line for the
// project and the package, and the About box, the splash and --version show it.
#define ZRV_VERSION "4.01"

// The product and version line of the About box.
constexpr const char* VERSION_LINE = "Zorvantellique  Version " ZRV_VERSION;
// The product and version as --version prints it and exported documents name their maker.
constexpr const char* VERSION_NAME = "Zorvantellique " ZRV_VERSION;
// The splash picture's version text.
constexpr const char* SPLASH_VERSION = "Version " ZRV_VERSION;
