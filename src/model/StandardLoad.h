#pragma once

#include <string>

class CRunTable;

// Reads the test file at strPath into the table, its Cd at the standard air density of the
// file's units (Cd depends on the density, the file holds none): how a test is read without a
// window, for export and for the report. Leaves g_dAirDensity at that density. Null when it was
// read, else the reason: "not found", "cannot be read", "not a test file".
const char* ReadTestAtStandardDensity(const std::string& strPath, CRunTable& table);
