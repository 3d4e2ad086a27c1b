/*
 * Turns the tick log into CSV text and reads that text back. Writing formats each row field by
 * field and passes the twelve texts to CsvRecord. A NaN value, a slot below zero or a point of
 * zero becomes an empty field. The log is handed over one block's span at a time. Reading requires
 * the text to start with exactly the header built here, then splits each CR LF line at its commas
 * and reads the fields in column order, stopping at the first one that does not parse.
 */
#include "model/TickLogCsv.h"

#include "base/FixedFormat.h"
#include "base/NumberText.h"
#include "base/Units.h"
#include "model/CsvWriter.h"
#include "model/SafeSave.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <iterator>

namespace
{
constexpr int SPEED_DECIMALS = 3;
constexpr int FORCE_DECIMALS = 6;
constexpr int TIME_DECIMALS = 3;
constexpr size_t COLUMN_COUNT = 12;

// Indexed by the ETickAction value, so the order must follow the enum's; the assertion checks only
// that the counts agree.
constexpr const char* ACTION_NAMES[] = {"none",     "record",    "no_reading",
                                        "zero",     "ramping",   "settling",
                                        "averaging", "stopping", "exit_wait"};
static_assert(std::size(ACTION_NAMES) == size_t(ETickAction::ExitWait) + 1);

// The NaN a tick row uses for "no value" is written as an empty field, which ReadValue turns back
// into NaN.
std::string Value(double dValue, int nDecimals)
{
    return std::isnan(dValue) ? std::string() : FormatFixed(dValue, 0, nDecimals);
}

std::vector<std::string> HeaderFields()
{
    // The log keeps the instrument's own units whatever the view shows.
    const CUnitNames& units = UnitNames(1);
    const std::string strSpeed = std::string("_") + units.m_pszSpeedId;
    const std::string strForce = std::string("_") + units.m_pszForce;
    return {"time_s",
            "target" + strSpeed,
            "ramp" + strSpeed,
            "wind" + strSpeed,
            "lift" + strForce,
            "drag" + strForce,
            "lift_zeroed" + strForce,
            "drag_zeroed" + strForce,
            "status",
            "action",
            "slot",
            "point"};
}

// The fields of one line, CR LF taken off; no field of the log is ever quoted.
std::vector<std::string_view> SplitFields(std::string_view strLine)
{
    // Splits at every comma, so "1,,2" gives "1", "", "2" and an empty line gives one empty field.
    // At the last field nComma is npos, and the substring takes the rest of the line.
    std::vector<std::string_view> aFields;
    for (size_t nStart = 0;;)
    {
        const size_t nComma = strLine.find(',', nStart);
        aFields.push_back(strLine.substr(nStart, nComma - nStart));
        if (nComma == std::string_view::npos)
            return aFields;
        nStart = nComma + 1;
    }
}

// An empty field is the only text accepted as "no value"; anything else must parse whole.
bool ReadValue(std::string_view strField, double& dValue)
{
    if (strField.empty())
    {
        dValue = TICK_NO_VALUE;
        return true;
    }
    return ParseWhole(strField, dValue);
}

// Target and ramp are always written, so an empty field here fails the row.
bool ReadSpeed(std::string_view strField, float& fValue)
{
    double dValue = 0.0;
    if (!ParseWhole(strField, dValue))
        return false;
    fValue = static_cast<float>(dValue);
    return true;
}

bool ReadAction(std::string_view strField, ETickAction& eAction)
{
    for (size_t i = 0; i < std::size(ACTION_NAMES); ++i)
        if (strField == ACTION_NAMES[i])
        {
            eAction = static_cast<ETickAction>(i);
            return true;
        }
    return false;
}

// The range is checked on the 64-bit value before the cast, so an out-of-range number fails
// instead of wrapping. Only an empty field gives none, so slot text "-1" and point text "0" are
// rejected, just as the writer never produces them.
template <class T>
bool ReadWhole(std::string_view strField, T& value, T none, int64_t nMin, int64_t nMax)
{
    if (strField.empty())
    {
        value = none;
        return true;
    }
    int64_t nValue = 0;
    if (!ParseWhole(strField, nValue) || nValue < nMin || nValue > nMax)
        return false;
    value = static_cast<T>(nValue);
    return true;
}

bool ReadRow(std::string_view strLine, CTickRow& row)
{
    const std::vector<std::string_view> aFields = SplitFields(strLine);
    if (aFields.size() != COLUMN_COUNT)
        return false;
    double dSeconds = 0.0;
    // The upper bound keeps the milliseconds within uint32_t. For example, "12.345" becomes 12345
    // ms.
    if (!ParseWhole(aFields[0], dSeconds) || dSeconds < 0 || dSeconds > UINT32_MAX / 1000.0)
        return false;
    row.m_nMs = static_cast<uint32_t>(std::lround(dSeconds * 1000.0));
    // The chain stops at the first field that fails, which may leave the row partly filled; the
    // caller then discards it.
    return ReadSpeed(aFields[1], row.m_fTargetMph) && ReadSpeed(aFields[2], row.m_fRampMph) &&
           ReadValue(aFields[3], row.m_dWind) && ReadValue(aFields[4], row.m_dLift) &&
           ReadValue(aFields[5], row.m_dDrag) && ReadValue(aFields[6], row.m_dLiftZeroed) &&
           ReadValue(aFields[7], row.m_dDragZeroed) &&
           ReadWhole<uint32_t>(aFields[8], row.m_nStatus, 0, 0, UINT32_MAX) &&
           ReadAction(aFields[9], row.m_eAction) &&
           ReadWhole<int16_t>(aFields[10], row.m_nSlot, -1, 0, INT16_MAX) &&
           ReadWhole<uint8_t>(aFields[11], row.m_nPoint, 0, 1, UINT8_MAX);
}
} // namespace

const char* TickActionName(ETickAction eAction)
{
    // The enum's value is used directly as the index into ACTION_NAMES.
    return ACTION_NAMES[size_t(eAction)];
}

std::string TickLogCsvHeader()
{
    return CsvRecord(HeaderFields());
}

std::string TickLogCsvRows(std::span<const CTickRow> aRows)
{
    std::string strCsv;
    for (const CTickRow& row : aRows)
        strCsv += CsvRecord({FormatFixed(row.m_nMs / 1000.0, 0, TIME_DECIMALS),
                             FormatFixed(row.m_fTargetMph, 0, SPEED_DECIMALS),
                             FormatFixed(row.m_fRampMph, 0, SPEED_DECIMALS),
                             Value(row.m_dWind, SPEED_DECIMALS),
                             Value(row.m_dLift, FORCE_DECIMALS),
                             Value(row.m_dDrag, FORCE_DECIMALS),
                             Value(row.m_dLiftZeroed, FORCE_DECIMALS),
                             Value(row.m_dDragZeroed, FORCE_DECIMALS),
                             std::to_string(row.m_nStatus),
                             TickActionName(row.m_eAction),
                             row.m_nSlot >= 0 ? std::to_string(row.m_nSlot) : std::string(),
                             row.m_nPoint > 0 ? std::to_string(row.m_nPoint) : std::string()});
    return strCsv;
}

std::string FormatTickLogCsv(const CTickLog& log)
{
    std::string strCsv = TickLogCsvHeader();
    // Rows are contiguous only within a block, so each span covers at most BLOCK_ROWS rows
    // starting at a block's first row. For example, 5000 rows go out as 4096 and then 904.
    for (size_t i = 0; i < log.Size(); i += CTickLog::BLOCK_ROWS)
        strCsv += TickLogCsvRows(std::span(&log[i], std::min(CTickLog::BLOCK_ROWS, log.Size() - i)));
    return strCsv;
}

bool ParseTickLogCsv(std::string_view strText, std::vector<CTickRow>& aRows)
{
    aRows.clear();
    const std::string strHeader = TickLogCsvHeader();
    // The header must match byte for byte, line end included; a log with other columns or units is
    // refused.
    if (!strText.starts_with(strHeader))
        return false;
    strText.remove_prefix(strHeader.size());
    for (;;)
    {
        const size_t nEnd = strText.find("\r\n");
        // Whatever follows the last CR LF, which is nothing when the text ends cleanly, is dropped
        // without an error.
        if (nEnd == std::string_view::npos)
            return true; // empty, or a line cut short
        CTickRow row;
        if (!ReadRow(strText.substr(0, nEnd), row))
            return false;
        aRows.push_back(row);
        strText.remove_prefix(nEnd + 2);
    }
}

bool ReadTickLogCsv(const std::string& strPath, std::vector<CTickRow>& aRows)
{
    aRows.clear();
    // Binary mode keeps the CR LF pairs as they are in the file, and the parser looks for exactly
    // those pairs.
    std::ifstream file(strPath, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream text;
    text << file.rdbuf();
    return ParseTickLogCsv(text.str(), aRows);
}

std::string WriteTickLogCsv(const std::string& strPath, const CTickLog& log)
{
    // Returns the message from SaveReplacingSaid, which is empty when the file was written.
    return SaveReplacingSaid(strPath, FormatTickLogCsv(log), "The tick log was not saved");
}
