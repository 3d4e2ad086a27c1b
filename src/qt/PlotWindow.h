#pragma once

#include "qt/PlotImage.h"
#include "view/LivePlot.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

class CZRVView;
class QCheckBox;
class QComboBox;
class QLabel;

// The plot drawn by the view's DrawPlot on an image in device pixels, shown one to one.
class CPlotCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit CPlotCanvas(QWidget* pParent = nullptr);
    // Shows this picture from now on; what differs is drawn again, and only that.
    void SetPicture(const CPlotPicture& picture);
    const QImage& Image() const { return m_plot.Image(); }
    bool Building() const { return m_plot.Building(); }
    QSize sizeHint() const override { return {720, 480}; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    // The picture at the widget's size times the screen's ratio; the window's part that
    // changed is painted again.
    void Show();

    CPlotPicture m_picture;
    CPlotImage m_plot;
};

// View, Plot: a chosen quantity against another for the run and the overlay, each in its
// colour, with linear or logarithmic axes and ready-made choices. While shown it follows the
// run at every tick of the view; Export writes it as PNG, SVG, PDF or CSV.
class CPlotWindow : public QDialog
{
    Q_OBJECT

public:
    explicit CPlotWindow(CZRVView& view, QWidget* pParent = nullptr);
    ~CPlotWindow() override;

    // The axes chosen now.
    CPlotAxes Axes() const;
    // Takes the runs as they are now and draws them if anything changed: the tick's work.
    void Refresh();
    void OnPreset(int nIndex);
    void OnExport();

    CPlotCanvas* Canvas() const { return m_pCanvas; }
    QComboBox* PresetBox() const { return m_pPreset; }
    QLabel* NoteLabel() const { return m_pNote; }

protected:
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void SetAxes(const CPlotAxes& axes);

    CZRVView& m_view;
    // The picture followed from tick to tick.
    CLivePlot m_live;
    int m_nTick;
    QComboBox* m_pPreset = nullptr;
    QComboBox* m_pY = nullptr;
    QComboBox* m_pX = nullptr;
    QCheckBox* m_pLogX = nullptr;
    QCheckBox* m_pLogY = nullptr;
    QLabel* m_pNote = nullptr;
    CPlotCanvas* m_pCanvas = nullptr;
};
