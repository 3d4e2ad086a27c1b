/*
 * A top-level window that redraws the view's tick-log plot only when the log has changed.
 * paintEvent records the log's generation and row count as it draws, and a timer that runs only
 * while the window is shown compares them with the log each period.
 */
#include "qt/TimePlotWindow.h"

#include "model/WindSpeed.h"
#include "qt/QtDC.h"
#include "view/CZRVView.h"
#include "view/TimePlot.h"

#include <QPainter>

namespace
{
constexpr int INITIAL_WIDTH = 900;
constexpr int INITIAL_HEIGHT = 420;
} // namespace

CTimePlotWindow::CTimePlotWindow(const CZRVView& view, QWidget* pParent)
    : QWidget(pParent, Qt::Window), m_view(view)
{
    setObjectName(QStringLiteral("TimePlot"));
    setWindowTitle(QStringLiteral("Time Plot"));
    resize(INITIAL_WIDTH, INITIAL_HEIGHT);
    m_timer.setInterval(SAMPLE_PERIOD_MS);
    connect(&m_timer, &QTimer::timeout, this, &CTimePlotWindow::Follow);
}

QImage CTimePlotWindow::Picture() const
{
    QImage image(size(), QImage::Format_RGB32);
    CQtDC dc(&image);
    DrawTimePlot(&dc, {0, 0, width(), height()}, m_view.TickLog(), m_view.UnitsMode());
    return image;
}

void CTimePlotWindow::paintEvent(QPaintEvent* /*pEvent*/)
{
    const CTickLog& log = m_view.TickLog();
    // These are recorded before drawing, so Follow compares against exactly what this paint used.
    m_nDrawnGeneration = log.Generation();
    m_nDrawnRows = log.Size();
    QPainter painter(this);
    painter.drawImage(0, 0, Picture());
}

void CTimePlotWindow::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    m_timer.start();
}

void CTimePlotWindow::hideEvent(QHideEvent* pEvent)
{
    m_timer.stop();
    QWidget::hideEvent(pEvent);
}

void CTimePlotWindow::Follow()
{
    const CTickLog& log = m_view.TickLog();
    // A new generation catches a clear even when the row count ends up the same.
    if (log.Generation() != m_nDrawnGeneration || log.Size() != m_nDrawnRows)
        update();
}
