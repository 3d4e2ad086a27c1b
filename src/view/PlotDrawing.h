#pragma once

#include "model/PlotSeries.h"
#include "platform/DC.h"

#include <string>
#include <vector>

// One run's points and the colour they are drawn in.
struct CPlotLine
{
    CPlotSeries m_series;
    COLORREF m_cr = 0;
    bool operator==(const CPlotLine&) const = default;
};

// Everything a plot of one quantity against another shows: its axes with their titles
// (Windows-1252) and a line per run, the run first.
struct CPlotPicture
{
    CPlotAxes m_axes;
    std::string m_strXTitle;
    std::string m_strYTitle;
    std::vector<CPlotLine> m_aLines;
    bool operator==(const CPlotPicture&) const = default;
};

// The points of the lines in the order they are drawn, for the CSV.
std::vector<CPlotSeries> SeriesOf(const CPlotPicture& picture);
// "3 points not shown: not positive on a logarithmic axis" (or "without a value" when no axis
// is logarithmic); empty when every recorded point is drawn.
std::string DroppedNote(const CPlotPicture& picture);
// Draws the plot on the whole of the context (HORZRES x VERTRES device pixels): a white page,
// the title, the frame with its ticks, numbers and titles, each line in its colour inside the
// frame, the legend of the runs' names and the note of points not shown. Sizes follow the
// device's, so a page printed at 600 dpi looks like the window.
void DrawPlot(CDC& dc, const CPlotPicture& picture);
