#pragma once

#include <string>

// True when both paths lead to one file: the same file under two names, through symbolic
// links or hard links (the same device and file number). False when either does not exist.
bool IsSameFile(const std::string& strPath, const std::string& strOther);
