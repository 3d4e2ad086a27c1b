#pragma once

#include "platform/View.h"
#include "platform/ViewWindow.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <map>

// The window of a view: it keeps the picture in an off-screen image of the client size in
// device pixels (the widget's size times the screen's device pixel ratio), shows that image
// one to one when painted, and gives the view contexts that draw into it: the graph is drawn
// at the screen's own resolution, so text and lines are sharp at any scale factor. A new
// size or ratio means a new image and a full repaint by the view. The view's client
// rectangle and pointer positions are in those device pixels.
class CQtViewWidget : public QWidget, public IViewWindow
{
    Q_OBJECT

public:
    explicit CQtViewWidget(CView* pView, QWidget* pParent = nullptr);
    ~CQtViewWidget() override;

    CRect GetClientRect() const override;
    std::unique_ptr<CDC> GetClientDC() override;
    int SetTimer(int nId, int nElapseMs) override;
    void KillTimer(int nId) override;
    void SetStatusText(const std::string& strText) override;
    void SetZeroIndicator(bool bHeld) override;
    void SetGainIndicator(bool bApplied) override;
    void SetCursorText(const std::string& strText) override;
    void ShowOverPicture() override;
    void ShowAnalysis(bool bShown) override;
    void SetAnalysisText(const std::string& strText) override;
    void ShowDataTable(bool bShown) override;
    void SetDataTable(std::shared_ptr<const ITextTable> pTable) override;
    void SelectDataRows(int nFirst, int nLast) override;
    void Invalidate() override;

    const QImage& Image() const { return m_image; }
    const std::string& StatusText() const { return m_strStatus; }
    // Where pane 0 texts go besides StatusText (the main window's status bar).
    std::function<void(const std::string&)> m_fnStatus;
    // Where the "ZERO" pane's state goes (the main window's status bar).
    std::function<void(bool)> m_fnZeroIndicator;
    // Where the "CAL" pane's state goes (the main window's status bar).
    std::function<void(bool)> m_fnGainIndicator;
    // Where the cursor readout goes (its pane of the main window's status bar).
    std::function<void(const std::string&)> m_fnCursorText;
    // Where the analysis panel's state and text go (the main window's dock).
    std::function<void(bool)> m_fnShowAnalysis;
    std::function<void(const std::string&)> m_fnAnalysisText;
    // Where the data table's state, table and selected rows go (the main window's dock).
    std::function<void(bool)> m_fnShowDataTable;
    std::function<void(std::shared_ptr<const ITextTable>)> m_fnDataTable;
    std::function<void(int, int)> m_fnSelectDataRows;

protected:
    // The client size in device pixels: the widget's size times its device pixel ratio,
    // rounded up so that the image covers every device pixel of the widget.
    QSize DeviceSize() const;
    // A new image of the device size and a full repaint by the view.
    void NewImage();

    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    // A pointer position in the device pixels the view draws in.
    CPoint DevicePoint(const QMouseEvent* pEvent) const;

    CView* m_pView;
    QImage m_image;
    std::string m_strStatus;
    bool m_bInvalid = false;        // the view draws the whole image again at the next paint
    std::map<int, int> m_mapTimers; // the view's timer id -> Qt's
};
