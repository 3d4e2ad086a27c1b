/*
 * Hosts a CView in a widget. The view draws into an off-screen RGB32 image sized in device pixels;
 * paintEvent copies the dirty part of it one image pixel per device pixel, then lays the selection
 * band and the view's vector overlay on top. Timers and left-button mouse input go to the view,
 * and its status, indicator and table calls go out through optional callbacks, which do nothing
 * when unset.
 */
#include "qt/QtViewWidget.h"

#include "qt/QtDC.h"
#include "qt/QtVectorDC.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimerEvent>
#include <QtMath>

CQtViewWidget::CQtViewWidget(CView* pView, QWidget* pParent) : QWidget(pParent), m_pView(pView)
{
    // paintEvent covers every pixel from the image, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The cursor readout follows the pointer with no button held.
    setMouseTracking(true);
    // The view reaches its window through m_pWnd; the destructor clears it only if no other widget
    // has since taken it over.
    m_pView->m_pWnd = this;
}

CQtViewWidget::~CQtViewWidget()
{
    if (m_pView->m_pWnd == this)
        m_pView->m_pWnd = nullptr;
}

CRect CQtViewWidget::GetClientRect() const
{
    return {0, 0, m_image.width(), m_image.height()};
}

QSize CQtViewWidget::DeviceSize() const
{
    const qreal dRatio = devicePixelRatioF();
    // Rounded up so the image covers the whole widget: 301 logical pixels at ratio 1.5 is 451.5,
    // giving 452.
    return {qCeil(width() * dRatio), qCeil(height() * dRatio)};
}

void CQtViewWidget::NewImage()
{
    m_image = QImage(DeviceSize(), QImage::Format_RGB32);
    m_image.fill(Qt::white);
    m_bInvalid = false;
    // A new image is blank, so the view repaints at once, and a pending invalidation is cleared
    // because the whole picture is redrawn here.
    m_pView->OnPaint();
}

std::unique_ptr<CDC> CQtViewWidget::GetClientDC()
{
    // The context draws straight into the image, and its callback schedules a repaint so the
    // change reaches the screen.
    return std::make_unique<CQtDC>(&m_image, false, [this] { update(); });
}

int CQtViewWidget::SetTimer(int nId, int nElapseMs)
{
    KillTimer(nId);
    int nQtId = startTimer(nElapseMs);
    // On failure the view gets 0, and its id is left with no timer.
    if (nQtId == 0)
        return 0;
    m_mapTimers[nId] = nQtId;
    return nId;
}

void CQtViewWidget::KillTimer(int nId)
{
    auto it = m_mapTimers.find(nId);
    if (it == m_mapTimers.end())
        return;
    killTimer(it->second);
    m_mapTimers.erase(it);
}

void CQtViewWidget::SetStatusText(const std::string& strText)
{
    m_strStatus = strText;
    if (m_fnStatus)
        m_fnStatus(strText);
}

void CQtViewWidget::SetZeroIndicator(bool bHeld)
{
    if (m_fnZeroIndicator)
        m_fnZeroIndicator(bHeld);
}

void CQtViewWidget::SetGainIndicator(bool bApplied)
{
    if (m_fnGainIndicator)
        m_fnGainIndicator(bApplied);
}

void CQtViewWidget::SetCursorText(const std::string& strText)
{
    if (m_fnCursorText)
        m_fnCursorText(strText);
}

void CQtViewWidget::ShowOverPicture()
{
    update();
}

void CQtViewWidget::ShowAnalysis(bool bShown)
{
    if (m_fnShowAnalysis)
        m_fnShowAnalysis(bShown);
}

void CQtViewWidget::SetAnalysisText(const std::string& strText)
{
    if (m_fnAnalysisText)
        m_fnAnalysisText(strText);
}

void CQtViewWidget::ShowDataTable(bool bShown)
{
    if (m_fnShowDataTable)
        m_fnShowDataTable(bShown);
}

void CQtViewWidget::SetDataTable(std::shared_ptr<const ITextTable> pTable)
{
    if (m_fnDataTable)
        m_fnDataTable(std::move(pTable));
}

void CQtViewWidget::SelectDataRows(int nFirst, int nLast)
{
    if (m_fnSelectDataRows)
        m_fnSelectDataRows(nFirst, nLast);
}

void CQtViewWidget::Invalidate()
{
    // Only marks the picture stale; the view redraws in the next paintEvent, so several calls
    // before it cost one redraw.
    m_bInvalid = true;
    update();
}

void CQtViewWidget::paintEvent(QPaintEvent* pEvent)
{
    // A window moved to a screen of another ratio needs a picture of the new resolution.
    if (m_image.size() != DeviceSize())
        NewImage();
    if (m_bInvalid)
    {
        // Cleared first: the view's drawing asks for an update of its own.
        m_bInvalid = false;
        m_pView->OnPaint();
    }
    QPainter painter(this);
    // The painter scales logical pixels by the ratio; undone, each image pixel lands on one
    // device pixel, unscaled and unfiltered.
    const qreal dRatio = devicePixelRatioF();
    painter.scale(1 / dRatio, 1 / dRatio);
    // The dirty rectangle in logical pixels, scaled to image pixels and widened to whole pixels,
    // so only that part is copied.
    const QRect rcDevice =
        QRectF(QPointF(pEvent->rect().topLeft()) * dRatio, QSizeF(pEvent->rect().size()) * dRatio)
            .toAlignedRect();
    painter.drawImage(rcDevice.topLeft(), m_image, rcDevice);
    // The selected range over the picture, never in it: a light band between two lines.
    if (const std::optional<CRect> rcBand = m_pView->SelectionBand())
    {
        // QRect's right and bottom are inclusive, so the band's exclusive edges step back one
        // pixel: a band from 10 to 20 has its lines at x 10 and 19.
        const QRect rc(QPoint(rcBand->left, rcBand->top),
                       QPoint(rcBand->right - 1, rcBand->bottom - 1));
        painter.fillRect(rc, QColor(0, 90, 200, 50));
        painter.setPen(QColor(0, 90, 200));
        painter.drawLine(rc.topLeft(), rc.bottomLeft());
        painter.drawLine(rc.topRight(), rc.bottomRight());
    }
    // Drawn on the scaled painter, so the overlay is in device pixels like the image. It is redone
    // at every paint and never touches the image.
    CQtVectorDC dcOver(&painter, m_image.width(), m_image.height(), false);
    m_pView->DrawOverPicture(&dcOver);
}

void CQtViewWidget::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    NewImage();
}

void CQtViewWidget::timerEvent(QTimerEvent* pEvent)
{
    // Qt's timer ids are mapped back to the view's ids; an event for none of ours goes on to
    // QWidget.
    for (const auto& [nId, nQtId] : m_mapTimers)
    {
        if (nQtId == pEvent->timerId())
        {
            m_pView->OnTimer(nId);
            return;
        }
    }
    QWidget::timerEvent(pEvent);
}

void CQtViewWidget::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    // The view chooses a speed with the left button only; a right double-click is someone
    // looking for a menu.
    if (pEvent->button() != Qt::LeftButton)
    {
        QWidget::mouseDoubleClickEvent(pEvent);
        return;
    }
    m_pView->OnLButtonDblClk(DevicePoint(pEvent));
}

void CQtViewWidget::mouseMoveEvent(QMouseEvent* pEvent)
{
    m_pView->OnMouseMove(DevicePoint(pEvent));
    QWidget::mouseMoveEvent(pEvent);
}

void CQtViewWidget::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        m_pView->OnLButtonDown(DevicePoint(pEvent));
    QWidget::mousePressEvent(pEvent);
}

void CQtViewWidget::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        m_pView->OnLButtonUp(DevicePoint(pEvent));
    QWidget::mouseReleaseEvent(pEvent);
}

void CQtViewWidget::leaveEvent(QEvent* pEvent)
{
    m_pView->OnMouseLeave();
    QWidget::leaveEvent(pEvent);
}

CPoint CQtViewWidget::DevicePoint(const QMouseEvent* pEvent) const
{
    // Logical position times the ratio, rounded, gives the device pixels the view draws in: 100.4
    // at ratio 2 gives 201.
    const QPoint pt = (pEvent->position() * devicePixelRatioF()).toPoint();
    return {pt.x(), pt.y()};
}
