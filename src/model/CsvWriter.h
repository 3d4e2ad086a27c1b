#pragma once

#include <string>
#include <string_view>
#include <vector>

class CRunTable;

// The current run as CSV (RFC 4180): a header naming the columns in the graph's units, then
// one row per filled Lift slot 0 .. 1399 in slot order: wind (one decimal), lift and drag
// (six, bounded as in the test file), Cd and L/D (four). Comma separated, '.' as the decimal
// point whatever the process locale, CR LF after every row, plain ASCII (valid UTF-8, no BOM).
std::string FormatCsv(const CRunTable& graph);
// The names of those columns in the units of nUnits (1 English, 0 metric): "wind_mph",
// "lift_lbs", "drag_lbs", "cd", "l_d".
std::vector<std::string> RunColumnHeadings(int nUnits);

// The program's one way of writing CSV (RFC 4180): a field is quoted when it holds a comma, a
// quote or a line break, with its quotes doubled.
std::string CsvField(std::string_view strField);
// One record: the fields comma separated, quoted where needed, CR LF at the end.
std::string CsvRecord(const std::vector<std::string>& astrFields);
// One line of tab-separated text, for pasting into a spreadsheet: the fields as they are (none
// holds a tab or a line break), '\n' at the end.
std::string TabRecord(const std::vector<std::string>& astrFields);
