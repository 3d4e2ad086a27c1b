#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Checks the include structure of a source tree: ROOT/src/<layer>/... and ROOT/sim/.
//  - a file includes only from its own layer and those below it ("layer/..." paths);
//  - only the top layer (the last in the order) includes Qt headers, and each of its files
//    (taken with its header or source of the same name) uses Qt, directly or through one of
//    its own headers that does (a main.cpp, which only wires, need not);
//  - no file names a class that only a higher layer defines;
//  - every file under src/ lies in a layer; sim/ includes nothing from src/.
// Returns one line per fault, "path[:line]: what"; empty when the tree keeps the rules.
std::vector<std::string> CheckLayers(const std::filesystem::path& root,
                                     const std::vector<std::string>& astrLayers);
