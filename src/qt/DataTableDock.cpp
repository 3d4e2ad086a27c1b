/*
 * Shows the view's text table in a dockable Qt table and keeps the row selection in step with the
 * view in both directions. The model holds a shared pointer to the current table and reads cells
 * only when Qt asks for them. Selections the user makes go to the view's OnDataRowsSelected.
 * Selections the view asks for through SelectRows, and selection changes caused by swapping
 * tables, are masked by m_bSelecting so they do not echo back. Copy, by button or key, puts the
 * selected span, or every row when none is selected, on the clipboard as tab-separated text.
 */
#include "qt/DataTableDock.h"

#include "platform/View.h"

#include <QAbstractTableModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

// The view's table as Qt's model: cells are read when they are shown.
class CDataTableModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // pTable must not be null, because its counts are read first.
    void SetTable(std::shared_ptr<const ITextTable> pTable)
    {
        const int nNewRows = pTable->RowCount();
        const int nNewColumns = pTable->ColumnCount();
        // A different column count cannot be expressed as row changes, so the model is reset,
        // which drops the selection. With no table yet, columnCount() is 0, so the first table
        // resets unless it has no columns.
        if (nNewColumns != columnCount())
        {
            beginResetModel();
            m_pTable = std::move(pTable);
            endResetModel();
            return;
        }
        // Rows come and go at the end, so the selection and the scrolled place keep their
        // rows; every cell is then read again.
        const int nOldRows = rowCount();
        // Only the tail changes: going from 10 to 15 rows announces rows 10 to 14 as inserted, and
        // going from 15 to 10 announces rows 10 to 14 as removed. The begin call comes before the
        // swap, so attached views see the old count.
        if (nNewRows > nOldRows)
            beginInsertRows({}, nOldRows, nNewRows - 1);
        else if (nNewRows < nOldRows)
            beginRemoveRows({}, nNewRows, nOldRows - 1);
        m_pTable = std::move(pTable);
        if (nNewRows > nOldRows)
            endInsertRows();
        else if (nNewRows < nOldRows)
            endRemoveRows();
        // Rows that stay may hold new text, so all of them are reported as changed; with no rows
        // there is no valid range to report.
        if (nNewRows > 0)
            emit dataChanged(index(0, 0), index(nNewRows - 1, nNewColumns - 1));
        // The headings may have changed while the column count stayed the same.
        emit headerDataChanged(Qt::Horizontal, 0, nNewColumns - 1);
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A table model has no children, so a valid parent gets 0; with no table yet, the model is
        // empty.
        return parent.isValid() || !m_pTable ? 0 : m_pTable->RowCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !m_pTable ? 0 : m_pTable->ColumnCount();
    }
    QVariant data(const QModelIndex& index, int nRole) const override
    {
        if (nRole == Qt::DisplayRole)
            return QString::fromStdString(m_pTable->Cell(index.row(), index.column()));
        if (nRole == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    const ITextTable* Table() const { return m_pTable.get(); }

    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole) const override
    {
        // Only the horizontal display headings come from the table; every other case falls back to
        // the base class.
        if (orientation == Qt::Horizontal && nRole == Qt::DisplayRole && m_pTable)
            return QString::fromStdString(m_pTable->Heading(nSection));
        return QAbstractTableModel::headerData(nSection, orientation, nRole);
    }

private:
    std::shared_ptr<const ITextTable> m_pTable;
};

namespace
{
// A table whose copy key copies the dock's text: the key is the table's while it has the
// focus, not the main window's accelerator.
class CCopyingTableView : public QTableView
{
public:
    CCopyingTableView(QWidget* pParent, std::function<void()> fnCopy)
        : QTableView(pParent), m_fnCopy(std::move(fnCopy))
    {
    }

protected:
    bool event(QEvent* pEvent) override
    {
        // Accepting the ShortcutOverride for Copy makes Qt deliver the key to keyPressEvent here
        // instead of firing a window shortcut bound to the same keys.
        if (pEvent->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(pEvent)->matches(QKeySequence::Copy))
        {
            pEvent->accept();
            return true;
        }
        return QTableView::event(pEvent);
    }
    void keyPressEvent(QKeyEvent* pEvent) override
    {
        if (pEvent->matches(QKeySequence::Copy))
        {
            m_fnCopy();
            pEvent->accept();
            return;
        }
        // Other keys keep the table's own handling, such as moving the current cell and extending
        // the selection.
        QTableView::keyPressEvent(pEvent);
    }

private:
    std::function<void()> m_fnCopy;
};
} // namespace

CDataTableDock::CDataTableDock(CView& view, QWidget* pParent)
    : QDockWidget(QStringLiteral("Data Table"), pParent), m_view(view)
{
    // The view says when the table shows, so it closes only through View, Data Table.
    setObjectName(QStringLiteral("dataTable"));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* pPanel = new QWidget(this);
    m_pModel = new CDataTableModel(this);
    // The copy key and the Copy button both end in OnCopy.
    m_pTable = new CCopyingTableView(pPanel, [this] { OnCopy(); });
    m_pTable->setModel(m_pModel);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    // Rows and columns of sizes set once need not be measured: a long run stays quick to show.
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTable->verticalHeader()->setDefaultSectionSize(m_pTable->fontMetrics().height() + 6);
    // The selection model exists only once a model is set, so this connection must follow
    // setModel.
    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDataTableDock::OnSelectionChanged);

    auto* pCopy = new QPushButton(QStringLiteral("Cop&y"), pPanel);
    pCopy->setObjectName(QStringLiteral("copy"));
    connect(pCopy, &QPushButton::clicked, this, &CDataTableDock::OnCopy);
    auto* pLayout = new QVBoxLayout(pPanel);
    pLayout->addWidget(m_pTable);
    pLayout->addWidget(pCopy, 0, Qt::AlignRight);
    setWidget(pPanel);
}

void CDataTableDock::SetTable(std::shared_ptr<const ITextTable> pTable)
{
    // The column count is compared before the model takes the table, because afterwards the two
    // would agree.
    const bool bNewColumns = pTable->ColumnCount() != m_pModel->columnCount();
    // Raised while the table is swapped, so the selection changes caused by inserts, removals or a
    // reset are not passed to the view as the user's choice. The previous value is restored rather
    // than cleared.
    const bool bWasSelecting = std::exchange(m_bSelecting, true);
    m_pModel->SetTable(std::move(pTable));
    m_bSelecting = bWasSelecting;
    // Widths are fitted only when the columns change, so a table that only gains rows keeps the
    // widths the user dragged.
    if (bNewColumns)
        FitColumns();
}

void CDataTableDock::FitColumns()
{
    // Each column as wide as its heading or a number as wide as the widest a run holds, and
    // the dock as wide as its columns where the window has room: nothing to scroll sideways.
    const QFontMetrics metrics = m_pTable->fontMetrics();
    const int nNumber = metrics.horizontalAdvance(QStringLiteral("-000.0000"));
    const QMargins margins = widget()->layout()->contentsMargins();
    // The dock's width starts with the layout margins, the table's frame on both sides and a
    // vertical scroll bar.
    int nWidth = margins.left() + margins.right() + 2 * m_pTable->frameWidth() +
                 m_pTable->verticalScrollBar()->sizeHint().width();
    for (int nColumn = 0; nColumn < m_pModel->columnCount(); ++nColumn)
    {
        const QString strHeading =
            m_pModel->headerData(nColumn, Qt::Horizontal, Qt::DisplayRole).toString();
        // For example, with a number 60 pixels wide, a heading 80 wide and an average character of
        // 7, the column is 80 + 14 = 94 pixels.
        const int nColumnWidth = std::max(nNumber, metrics.horizontalAdvance(strHeading)) +
                                 2 * metrics.averageCharWidth();
        m_pTable->setColumnWidth(nColumn, nColumnWidth);
        nWidth += nColumnWidth;
    }
    // Only a dock inside a QMainWindow can be resized this way; otherwise only the column widths
    // are set.
    if (auto* pWindow = qobject_cast<QMainWindow*>(parentWidget()))
        pWindow->resizeDocks({this}, {nWidth}, Qt::Horizontal);
}

// Returns the lowest and the highest selected row. With a Ctrl selection the rows between them
// need not all be selected, so the pair is a span, not a set.
std::pair<int, int> CDataTableDock::SelectedRows() const
{
    const QModelIndexList aRows = m_pTable->selectionModel()->selectedRows();
    // {0, -1} keeps the rule that first > last means no rows.
    if (aRows.isEmpty())
        return {0, -1};
    const auto [itMin, itMax] = std::minmax_element(
        aRows.begin(), aRows.end(),
        [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return {itMin->row(), itMax->row()};
}

void CDataTableDock::SelectRows(int nFirst, int nLast)
{
    QItemSelectionModel* pSelection = m_pTable->selectionModel();
    const int nSelected = int(pSelection->selectedRows().size());
    // The span and the count are compared together. Rows 3 to 7 with row 5 left out give the same
    // span but 4 rows instead of 5, so they are selected again.
    const std::pair rows = SelectedRows();
    // Already so (a selection made here, or a tick that changed nothing): left alone, so a
    // drag across the rows goes on undisturbed.
    if (nFirst > nLast ? nSelected == 0
                       : rows == std::pair{nFirst, nLast} && nSelected == nLast - nFirst + 1)
        return;
    // Raised so that this change, made for the view, is not reported back to it.
    const bool bWasSelecting = std::exchange(m_bSelecting, true);
    if (nFirst > nLast)
        pSelection->clearSelection();
    else
    {
        const QModelIndex first = m_pModel->index(nFirst, 0);
        pSelection->select(QItemSelection(first, m_pModel->index(nLast, 0)),
                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The table scrolls only when the first row moved, so growing a range at its end leaves
        // the scrolled place as it is.
        if (nFirst != rows.first)
            m_pTable->scrollTo(first, QAbstractItemView::PositionAtTop);
    }
    m_bSelecting = bWasSelecting;
}

void CDataTableDock::OnSelectionChanged()
{
    // Changes made by SetTable or SelectRows are skipped, so only the user's own reach the view.
    if (m_bSelecting)
        return;
    const auto [nFirst, nLast] = SelectedRows();
    m_view.OnDataRowsSelected(nFirst, nLast);
}

void CDataTableDock::OnCopy()
{
    const ITextTable* pText = m_pModel->Table();
    // With no table yet, there is nothing to copy and the clipboard is left untouched.
    if (pText == nullptr)
        return;
    auto [nFirst, nLast] = SelectedRows();
    // With nothing selected, rows 0 to RowCount() - 1 are copied; an empty table passes 0 and -1
    // to TabText.
    if (nFirst > nLast)
        std::tie(nFirst, nLast) = std::pair{0, pText->RowCount() - 1};
    QGuiApplication::clipboard()->setText(QString::fromStdString(pText->TabText(nFirst, nLast)));
}
