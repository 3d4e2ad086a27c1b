/*
 * Turns the run's and the overlay's series into a table for display and export. The constructor
 * picks the sides, keeps each slot where any side recorded lift, and stores the values in one
 * flat, row-major vector. Heading and Cell find their entries by column arithmetic. RowsIn and
 * RangeOf translate between wind ranges and row indices by searching the sorted slot list.
 */
#include "view/DataTable.h"

#include "base/FixedFormat.h"
#include "model/CsvWriter.h"
#include "model/RangeStats.h"
#include "view/CZRVView.h"

#include <algorithm>

namespace
{
// Each side has four columns, one per series: lift, drag, Cd, L/D.
constexpr int SIDE_COLUMNS = SERIES_COUNT;

// A side of the table: the columns of one recording, under a prefix.
struct CTableSide
{
    const char* m_pszPrefix;
    CRunSeries m_series;
};

// The span is inclusive at both ends, and lift stands for all four series of a slot.
bool HoldsSample(const CRunSeries& series, const CSlotSpan& span)
{
    for (int k = span.m_nLow; k <= span.m_nHigh; ++k)
        if (series.m_adLift[k] != EMPTY_SLOT)
            return true;
    return false;
}

// The run always; the overlay when it holds a sample.
std::vector<CTableSide> TableSides(const CRunTable& graph, const CSlotSpan& span)
{
    // The run always comes first, with an empty prefix, so its headings are the plain ones.
    std::vector<CTableSide> aSides{{"", RunSeriesOf(graph)}};
    const CRunSeries overlay = OverlaySeriesOf(graph);
    if (HoldsSample(overlay, span))
        aSides.push_back({"overlay_", overlay});
    return aSides;
}
} // namespace

CDataTable::CDataTable(const CRunTable& graph, int nForceDecimals)
    : m_nUnits(graph.m_nUnits), m_nForceDecimals(nForceDecimals)
{
    // The candidate rows are the slots SlotsInRange gives for a default CWindRange.
    const CSlotSpan span = SlotsInRange(CWindRange{}, RUN_SLOTS);
    const std::vector<CTableSide> aSides = TableSides(graph, span);
    for (const CTableSide& side : aSides)
        m_apszSidePrefixes.push_back(side.m_pszPrefix);
    for (int k = span.m_nLow; k <= span.m_nHigh; ++k)
    {
        // A slot becomes a row when any side recorded lift there.
        const bool bRecorded = std::any_of(aSides.begin(), aSides.end(), [k](const auto& side) {
            return side.m_series.m_adLift[k] != EMPTY_SLOT;
        });
        if (!bRecorded)
            continue;
        // Slots are appended in increasing order, which the binary searches in RowsIn need. Every
        // side pushes all four values even where it is empty, so each row holds (ColumnCount() -
        // 1) values.
        m_anSlots.push_back(k);
        for (const CTableSide& side : aSides)
            for (auto adSlots : {side.m_series.m_adLift, side.m_series.m_adDrag,
                                 side.m_series.m_adCd, side.m_series.m_adLD})
                m_adValues.push_back(adSlots[k]);
    }
}

int CDataTable::ColumnCount() const
{
    // With the run and an overlay this gives 1 + 2 * 4 = 9 columns; with the run alone it gives 5.
    return 1 + int(m_apszSidePrefixes.size()) * SIDE_COLUMNS;
}

std::string CDataTable::Heading(int nColumn) const
{
    const std::vector<std::string> astrNames = RunColumnHeadings(m_nUnits);
    if (nColumn == 0)
        return astrNames[0];
    // Column 6, for example, gives side (6 - 1) / 4 = 1, the overlay, and heading index 1 + 5 % 4
    // = 2, the drag heading.
    const int nSide = (nColumn - 1) / SIDE_COLUMNS;
    return m_apszSidePrefixes[size_t(nSide)] + astrNames[size_t(1 + (nColumn - 1) % SIDE_COLUMNS)];
}

std::string CDataTable::Cell(int nRow, int nColumn) const
{
    const int nSlot = m_anSlots[size_t(nRow)];
    if (nColumn == 0)
        return FormatFixed(nSlot / 10.0, 0, 1);
    const int nSeries = (nColumn - 1) % SIDE_COLUMNS;
    // The index of row 3, column 6 with two sides is 3 * 8 + 6 - 1 = 29.
    const double dValue = m_adValues[size_t(nRow * (ColumnCount() - 1) + nColumn - 1)];
    if (dValue == EMPTY_SLOT)
        return {};
    // Series 0 and 1 are forces; the ratios stay blank below FIRST_RATIO_SLOT.
    if (nSeries < 2)
        return FormatFixed(dValue, 0, m_nForceDecimals);
    return nSlot >= FIRST_RATIO_SLOT ? CZRVView::ReadoutRatio(dValue) : std::string();
}

std::string CDataTable::TabText(int nFirst, int nLast) const
{
    std::vector<std::string> astrFields;
    for (int nColumn = 0; nColumn < ColumnCount(); ++nColumn)
        astrFields.push_back(Heading(nColumn));
    std::string strText = TabRecord(astrFields);
    // The requested rows are clamped to those that exist; when nothing is left, only the heading
    // line comes back.
    nFirst = std::max(nFirst, 0);
    nLast = std::min(nLast, RowCount() - 1);
    for (int nRow = nFirst; nRow <= nLast; ++nRow)
    {
        for (int nColumn = 0; nColumn < ColumnCount(); ++nColumn)
            astrFields[size_t(nColumn)] = Cell(nRow, nColumn);
        strText += TabRecord(astrFields);
    }
    return strText;
}

std::pair<int, int> CDataTable::RowsIn(const CWindRange& range) const
{
    const CSlotSpan span = SlotsInRange(range, RUN_SLOTS);
    // With slots {5, 7, 12} and a span of 6 to 10, the first search gives index 1 and the second
    // gives index 2, so the result is {1, 1}. When no slot lies in the span, the result's first
    // equals its last plus one.
    const auto itFirst = std::lower_bound(m_anSlots.begin(), m_anSlots.end(), span.m_nLow);
    const auto itEnd = std::upper_bound(itFirst, m_anSlots.end(), span.m_nHigh);
    return {int(itFirst - m_anSlots.begin()), int(itEnd - m_anSlots.begin()) - 1};
}

CWindRange CDataTable::RangeOf(int nFirst, int nLast) const
{
    // Dividing a slot by ten gives its wind back; the row indices must already be valid, as
    // OnDataRowsSelected checks.
    return {m_anSlots[size_t(nFirst)] / 10.0, m_anSlots[size_t(nLast)] / 10.0};
}
