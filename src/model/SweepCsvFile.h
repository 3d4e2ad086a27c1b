#pragma once

#include <string>

struct CSweepTable;

// Writes the sweep table as CSV to strPath (beside it first, then renamed over it). Empty on
// success, else the message that says why not.
std::string WriteSweepCsv(const std::string& strPath, const CSweepTable& table);

// Before a sweep: empty when its CSV file can be written to strPath, else the message that
// says why not. strPath is not touched.
std::string CheckSweepCsv(const std::string& strPath);

// Asks for a file name and saves the table there; a failure is reported in a message box.
void SaveSweepCsvAs(const CSweepTable& table);
