#pragma once

#include "platform/TextTable.h"

#include <QDockWidget>

#include <memory>
#include <utility>

class CDataTableModel;
class CView;
class QTableView;

// The data table beside the graph (View, Data Table): the view's table of the recorded
// slots, whose rows the user selects with the mouse or the keys. A selection made here goes to
// the view, which selects the same winds on the graph; the view's selection comes back as rows
// to select. Copy (the button, Ctrl+C in the table) puts the selected rows, or all of them,
// on the clipboard as the view's table writes them: tab-separated under a line of headings.
class CDataTableDock : public QDockWidget
{
    Q_OBJECT

public:
    CDataTableDock(CView& view, QWidget* pParent);

    // Shows this table from now on; the selection and the scrolled place stay where they were.
    void SetTable(std::shared_ptr<const ITextTable> pTable);
    // Selects rows nFirst to nLast, none when nFirst > nLast, without telling the view.
    void SelectRows(int nFirst, int nLast);
    QTableView* Table() const { return m_pTable; }
    void OnCopy();

private:
    // The rows the user selected go to the view.
    void OnSelectionChanged();
    void FitColumns();
    // The first and last selected rows; first > last when none is.
    std::pair<int, int> SelectedRows() const;

    CView& m_view;
    CDataTableModel* m_pModel = nullptr;
    QTableView* m_pTable = nullptr;
    // Set while the dock changes the selection itself: that is no choice of the user's.
    bool m_bSelecting = false;
};
