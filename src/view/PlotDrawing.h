#pragma once

#include "model/PlotSeries.h"
#include "platform/DC.h"

#include <array>
#include <optional>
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
// Where a picture lies on a device of nWidth x nHeight pixels: the text size, the frame and the
// ranges of its axes (low, high, step).
struct CPlotLayout
{
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nText = 0;
    CRect m_rcFrame;
    std::array<double, 3> m_adRangeX{};
    std::array<double, 3> m_adRangeY{};
    bool operator==(const CPlotLayout&) const = default;
};
CPlotLayout LayoutOf(const CPlotPicture& picture, int nWidth, int nHeight);

// A window follows a recording run by drawing again only what changed: the background (page,
// title, note, grid, numbers, axis titles) once, then the lines and the legend over it.
// True when two pictures have the same background and legend (their layouts aside).
bool SameBackground(const CPlotPicture& pictureA, const CPlotPicture& pictureB);
// A picture's lines in device pixels on a layout, the points of each line: a drawing maps each
// point once, and a window following a run maps only the points that changed.
using CDeviceLines = std::vector<std::vector<CPoint>>;
CDeviceLines DeviceLinesOf(const CPlotPicture& picture, const CPlotLayout& layout);
// The points of all the picture's lines.
size_t PointCount(const CPlotPicture& picture);
// The picture's points nFrom to nTo - 1, counted through its lines in order, mapped and added
// to aLines, which holds those before nFrom: a page maps its lines a part at a time.
void MapDeviceLines(const CPlotPicture& picture, const CPlotLayout& layout, size_t nFrom,
                    size_t nTo, CDeviceLines& aLines);
// For two such pictures of one layout and as many lines, aShown the device lines of
// pictureShown: the device lines of picture into aLines, each line's equal beginning and end
// taken from aShown and only what lies between mapped; returns the device rectangle the lines
// changed in, or none.
std::optional<CRect> FollowDeviceLines(const CPlotPicture& pictureShown, const CDeviceLines& aShown,
                                       const CPlotPicture& picture, const CPlotLayout& layout,
                                       CDeviceLines& aLines);
// The background, nothing outside rcClip when there is one: a page may be drawn in bands.
void DrawPlotBackground(CDC& dc, const CPlotPicture& picture, const CPlotLayout& layout,
                        const std::optional<CRect>& rcClip);
// The lines (aLines, the picture's device lines on layout) and the legend, nothing outside
// rcClip (nor outside the frame's inside).
void DrawPlotLines(CDC& dc, const CPlotPicture& picture, const CDeviceLines& aLines,
                   const CPlotLayout& layout, const CRect& rcClip);

// Draws the plot on the whole of the context (HORZRES x VERTRES device pixels): a white page,
// the title, the frame with its ticks, numbers and titles, each line in its colour inside the
// frame, the legend of the runs' names and the note of points not shown. Sizes follow the
// device's, so a page printed at 600 dpi looks like the window.
void DrawPlot(CDC& dc, const CPlotPicture& picture);
