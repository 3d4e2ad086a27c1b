/*
 * Toggles the data table panel. While the panel is shown, a tick calls UpdateDataTable, which
 * rebuilds the table only when the run revision or the force decimals change. The selection is
 * carried both ways, from wind range to rows and from rows to wind range.
 */
#include "view/CZRVView.h"

#include "base/CommandIds.h"
#include "view/DataTable.h"
#include "view/ViewCommands.h"

namespace
{
// Binds the menu command to its toggle handler.
constexpr CViewCommand DATA_TABLE_COMMANDS[] = {
    {ID_VIEW_DATA_TABLE, &CZRVView::OnViewDataTable},
};
} // namespace

std::span<const CViewCommand> DataTableCommands()
{
    return DATA_TABLE_COMMANDS;
}

void CZRVView::OnViewDataTable()
{
    m_bDataTableShown = !m_bDataTableShown;
    if (m_pWnd != nullptr)
        m_pWnd->ShowDataTable(m_bDataTableShown);
    if (m_bDataTableShown)
    {
        // Forgetting the last inputs forces a rebuild on show, even if they still match.
        m_dataTableInputs.reset();
        UpdateDataTable();
        m_ticks.Start(m_nDataTableTick);
    }
    else
    {
        m_ticks.Stop(m_nDataTableTick);
        // While hidden, no table is kept; the next show builds a fresh one.
        m_pDataTable.reset();
    }
}

void CZRVView::UpdateDataTable()
{
    // Most ticks cost a comparison; the table itself formats only the cells shown.
    const std::pair inputs{m_nRunRevision, ReadoutForceDecimals()};
    if (m_dataTableInputs == inputs)
        return;
    m_dataTableInputs = inputs;
    m_pDataTable = std::make_shared<const CDataTable>(Graph(), inputs.second);
    if (m_pWnd != nullptr)
        m_pWnd->SetDataTable(m_pDataTable);
    // A rebuilt table may have other rows, so the selection's rows are worked out again.
    SelectDataRows();
}

void CZRVView::SelectDataRows() const
{
    if (m_pWnd == nullptr || m_pDataTable == nullptr)
        return;
    const auto [nFirst, nLast] =
        m_selection ? m_pDataTable->RowsIn(*m_selection) : std::pair{0, -1};
    m_pWnd->SelectDataRows(nFirst, nLast);
}

void CZRVView::OnDataRowsSelected(int nFirst, int nLast)
{
    // Any empty or out-of-range row pick clears the selection.
    if (m_pDataTable == nullptr || nFirst < 0 || nFirst > nLast ||
        nLast >= m_pDataTable->RowCount())
        SetSelection(std::nullopt);
    else
        SetSelection(m_pDataTable->RangeOf(nFirst, nLast));
}
