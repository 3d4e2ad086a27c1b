#pragma once

#include "model/TickLog.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The tick log as CSV, through the program's one CSV writer: a header line naming the columns
// (time_s, target_mph, ramp_mph, wind_mph, lift_lbs, drag_lbs, lift_zeroed_lbs,
// drag_zeroed_lbs, status, action, slot, point), then one line per tick. '.' decimals
// whatever the locale; a value the tick did not have is an empty field.
std::string TickLogCsvHeader();
std::string TickLogCsvRows(std::span<const CTickRow> aRows);
std::string FormatTickLogCsv(const CTickLog& log);

// The name of an action in the "action" column: "record", "settling", "exit_wait"...
const char* TickActionName(ETickAction eAction);

// Reads what TickLogCsvHeader and TickLogCsvRows wrote. A last line without its line end (the
// writer was stopped in the middle of it) is left out. False when the text is not a tick log
// or a line is not a row of one; aRows then holds the rows before it.
bool ParseTickLogCsv(std::string_view strText, std::vector<CTickRow>& aRows);

// Reads a tick log's CSV file as ParseTickLogCsv does; false when it cannot be read.
bool ReadTickLogCsv(const std::string& strPath, std::vector<CTickRow>& aRows);

// Writes the log as CSV to strPath (beside it first, then renamed over it). Empty on success,
// else the message that says why not.
std::string WriteTickLogCsv(const std::string& strPath, const CTickLog& log);
