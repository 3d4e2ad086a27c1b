#pragma once

#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <cstdint>

class CZRVView;

// The "Time Plot" window: wind, lift and drag of the view's tick log against time, drawn
// through the view's own drawing (DrawTimePlot). While shown it looks at the log once a tick
// and draws again when rows were added or the log was cleared. It does not block the main
// window; the view outlives it.
class CTimePlotWindow : public QWidget
{
    Q_OBJECT

public:
    CTimePlotWindow(const CZRVView& view, QWidget* pParent = nullptr);

    // The picture as it is drawn now, of the window's size.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void Follow();

    const CZRVView& m_view;
    QTimer m_timer;
    uint32_t m_nDrawnGeneration = 0;
    size_t m_nDrawnRows = 0;
};
