/*
 * A non-modal dialog that shows a sweep table as a read-only grid, with a drift line under it and
 * buttons to save, copy or close. SetTable keeps its own copy of the table, rebuilds every heading
 * and cell from it and sizes the grid to the screen. OnSaveCsv and OnCopy work from that stored
 * copy, so they act on the table last given to SetTable.
 */
#include "qt/SweepResultsWindow.h"

#include "model/SweepCsvFile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
QStringList Texts(const std::vector<std::string>& astrTexts)
{
    QStringList astr;
    for (const std::string& str : astrTexts)
        astr << QString::fromStdString(str);
    return astr;
}
} // namespace

CSweepResultsWindow::CSweepResultsWindow(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("SweepResults"));
    setWindowTitle(QStringLiteral("Sweep Results"));
    setModal(false);
    m_pTable = new QTableWidget(this);
    // NoEditTriggers keeps the shown values equal to m_table, which Save and Copy use.
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();

    auto* pSave = new QPushButton(QStringLiteral("Save CSV..."), this);
    auto* pCopy = new QPushButton(QStringLiteral("Copy"), this);
    auto* pClose = new QPushButton(QStringLiteral("Close"), this);
    // The default button takes Enter, so Enter closes the dialog.
    pClose->setDefault(true);
    connect(pSave, &QPushButton::clicked, this, &CSweepResultsWindow::OnSaveCsv);
    connect(pCopy, &QPushButton::clicked, this, &CSweepResultsWindow::OnCopy);
    connect(pClose, &QPushButton::clicked, this, &QDialog::close);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    pButtons->addWidget(pSave);
    pButtons->addWidget(pCopy);
    pButtons->addWidget(pClose);
    m_pDrift = new QLabel(this);
    m_pDrift->setObjectName(QStringLiteral("Drift"));
    // Hidden until SetTable gives it a nonempty drift line.
    m_pDrift->hide();
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pTable);
    pLayout->addWidget(m_pDrift);
    pLayout->addLayout(pButtons);
}

void CSweepResultsWindow::SetTable(const CSweepTable& table)
{
    m_table = table;
    const QStringList astrHeadings = Texts(SweepWindowHeadings(table.m_nUnits));
    m_pTable->clear();
    m_pTable->setColumnCount(static_cast<int>(astrHeadings.size()));
    m_pTable->setHorizontalHeaderLabels(astrHeadings);
    m_pTable->setRowCount(static_cast<int>(table.m_aRows.size()));
    for (int nRow = 0; nRow < m_pTable->rowCount(); ++nRow)
    {
        const QStringList astrCells = Texts(SweepWindowTexts(table.m_aRows[size_t(nRow)]));
        for (int nColumn = 0; nColumn < astrCells.size(); ++nColumn)
        {
            auto* pItem = new QTableWidgetItem(astrCells[nColumn]);
            pItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_pTable->setItem(nRow, nColumn, pItem);
        }
    }
    // An empty drift line hides the label, so the grid takes its room.
    const QString strDrift = QString::fromStdString(SweepDriftLine(table));
    m_pDrift->setText(strDrift);
    m_pDrift->setVisible(!strDrift.isEmpty());
    m_pTable->resizeColumnsToContents();
    m_pTable->resizeRowsToContents();
    // The whole table without scrolling where the screen has room for it.
    const int nFrame = m_pTable->frameWidth() * 2;
    // The width is the sum of the column widths and the height is the header plus the sum of the
    // row heights, both plus the frame on two sides. The resize to contents above must come first.
    const QSize sizeTable(m_pTable->horizontalHeader()->length() + nFrame,
                          m_pTable->horizontalHeader()->sizeHint().height() +
                              m_pTable->verticalHeader()->length() + nFrame);
    // The size is capped at 80% of the screen's free area. For 1200x900 wanted on 1920x1080 free,
    // the room is 1536x864 and the minimum becomes 1200x864, so the rows scroll.
    const QSize sizeRoom = screen()->availableSize() * 0.8;
    m_pTable->setMinimumSize(sizeTable.boundedTo(sizeRoom));
    adjustSize();
}

void CSweepResultsWindow::OnSaveCsv()
{
    SaveSweepCsvAs(m_table);
}

void CSweepResultsWindow::OnCopy()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(SweepTabText(m_table)));
}
