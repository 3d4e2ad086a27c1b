/*
 * Builds CSV and tab-separated text: CsvField quotes a field, CsvRecord and TabRecord join fields,
 * and FormatCsv turns the run table's filled slots into rows under unit headings.
 */
#include "model/CsvWriter.h"

#include "model/TestFileFormat.h"
#include "base/FixedFormat.h"
#include "base/Units.h"
#include "model/RunTable.h"

#include <algorithm>

namespace
{

// Forces carry the bound the test file writes them with, so both files hold the same numbers.
std::string Force(double dValue)
{
    // Values beyond TEST_FILE_VALUE_LIMIT are written as the limit, with six decimals.
    return FormatFixed(std::clamp(dValue, -TEST_FILE_VALUE_LIMIT, TEST_FILE_VALUE_LIMIT), 0, 6);
}

} // namespace

// For example, a"b,c becomes "a""b,c"; a field with none of these characters is returned
// unchanged.
std::string CsvField(std::string_view strField)
{
    if (strField.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(strField);
    std::string strQuoted = "\"";
    for (char ch : strField)
    {
        if (ch == '"')
            strQuoted += '"';
        strQuoted += ch;
    }
    return strQuoted + '"';
}

// An empty field list gives just CR LF.
std::string CsvRecord(const std::vector<std::string>& astrFields)
{
    std::string strRecord;
    for (size_t i = 0; i < astrFields.size(); ++i)
    {
        if (i > 0)
            strRecord += ',';
        strRecord += CsvField(astrFields[i]);
    }
    return strRecord + "\r\n";
}

// Nothing is quoted or escaped here, unlike in CsvRecord.
std::string TabRecord(const std::vector<std::string>& astrFields)
{
    std::string strLine;
    for (size_t i = 0; i < astrFields.size(); ++i)
        strLine += (i > 0 ? "\t" : "") + astrFields[i];
    return strLine + "\n";
}

std::vector<std::string> RunColumnHeadings(int nUnits)
{
    const CUnitNames& units = UnitNames(nUnits);
    return {std::string("wind_") + units.m_pszSpeedId, std::string("lift_") + units.m_pszForce,
            std::string("drag_") + units.m_pszForce, "cd", "l_d"};
}

std::string FormatCsv(const CRunTable& graph)
{
    std::string strCsv = CsvRecord(RunColumnHeadings(graph.m_nUnits));
    // The rows the test file holds: slot 1400 is never written there either.
    for (int k = 0; k < LAST_SLOT; ++k)
    {
        // Rows follow the Lift slots only: a slot that is empty in Lift is skipped, whatever the
        // other curves hold.
        if (graph.m_curLift.m_adRun[k] == EMPTY_SLOT)
            continue;
        // Slot k is a wind of k/10, so slot 125 writes 12.5.
        strCsv += CsvRecord({FormatFixed(k / 10.0, 0, 1), Force(graph.m_curLift.m_adRun[k]),
                             Force(graph.m_curDrag.m_adRun[k]),
                             FormatFixed(graph.m_curCd.m_adRun[k], 0, 4),
                             FormatFixed(graph.m_curLD.m_adRun[k], 0, 4)});
    }
    return strCsv;
}
