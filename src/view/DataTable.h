#pragma once

#include "model/RunSeries.h"
#include "platform/TextTable.h"

#include <string>
#include <utility>
#include <vector>

class CRunTable;

// The data table beside the graph: one row per slot the run or the overlay recorded, in slot
// order (slot 0, every curve's anchor, never, as in the analysis). Columns: the wind, then
// lift, drag, Cd and L/D of the run, then those of the overlay when it holds a sample, named
// as the CSV export names them ("overlay_" before the overlay's). The numbers are as the
// readout shows them, with '.' whatever the locale: the wind to a tenth, forces to the
// readout's decimals, Cd and L/D to four; a side that did not record the slot has empty
// cells, and so have Cd and L/D below LOW_SPEED_LIMIT, where the table holds no ratio.
class CDataTable : public ITextTable
{
public:
    CDataTable(const CRunTable& graph, int nForceDecimals);

    int ColumnCount() const override;
    int RowCount() const override { return int(m_anSlots.size()); }
    std::string Heading(int nColumn) const override;
    std::string Cell(int nRow, int nColumn) const override;
    std::string TabText(int nFirst, int nLast) const override;
    // The whole table as TabText gives it.
    std::string TabText() const { return TabText(0, RowCount() - 1); }

    // The first and last rows whose wind lies in the range; first > last when none does.
    std::pair<int, int> RowsIn(const CWindRange& range) const;
    // The range from row nFirst's wind to row nLast's, both included.
    CWindRange RangeOf(int nFirst, int nLast) const;

private:
    int m_nUnits;
    int m_nForceDecimals;
    // The sets of four columns: the run's and, when it holds a sample, the overlay's.
    std::vector<const char*> m_apszSidePrefixes;
    std::vector<int> m_anSlots;
    // Row by row, side by side: lift, drag, Cd, L/D; EMPTY_SLOT where nothing was recorded.
    std::vector<double> m_adValues;
};
