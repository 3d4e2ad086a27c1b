#pragma once

#include "model/SweepTable.h"

#include <QDialog>

class QLabel;
class QTableWidget;

// The "Sweep Results" window: the table of the last sweep, the zero's drift after it, and its
// buttons "Save CSV...", "Copy" (tab-separated, for a spreadsheet) and "Close". It does not
// block the main window.
class CSweepResultsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit CSweepResultsWindow(QWidget* pParent = nullptr);

    // Shows this table from now on.
    void SetTable(const CSweepTable& table);
    QTableWidget* Table() const { return m_pTable; }
    // The zero's drift under the table, hidden when the zero was not read again.
    QLabel* Drift() const { return m_pDrift; }

    void OnSaveCsv();
    void OnCopy();

private:
    CSweepTable m_table;
    QTableWidget* m_pTable = nullptr;
    QLabel* m_pDrift = nullptr;
};
