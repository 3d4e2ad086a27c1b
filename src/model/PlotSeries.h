#pragma once

#include "model/PlotQuantities.h"

#include <span>
#include <string>
#include <vector>

// What is plotted against what, and which axes are logarithmic.
struct CPlotAxes
{
    EQuantity m_eY = EQuantity::Drag;
    EQuantity m_eX = EQuantity::Wind;
    bool m_bLogX = false;
    bool m_bLogY = false;
    bool operator==(const CPlotAxes&) const = default;
};

struct CPlotPoint
{
    double m_dX = 0.0;
    double m_dY = 0.0;
    bool operator==(const CPlotPoint&) const = default;
};

// The pictures of the wind tunnel, ready to choose: "Drag polar (CL against CD)", "CD against
// Reynolds number" (its Re axis logarithmic), "Drag against V²", "L/D against CL".
struct CPlotPreset
{
    const char* m_pszName; // Windows-1252
    CPlotAxes m_axes;
};
std::span<const CPlotPreset> PlotPresets();

// One run's points in slot order, and how many of its recorded slots are not among them.
struct CPlotSeries
{
    std::string m_strName;
    std::vector<CPlotPoint> m_aPoints;
    int m_nDropped = 0;
    bool operator==(const CPlotSeries&) const = default;
};

// A point for every recorded slot of the run (slot 0, the origin, is no measurement), but one
// with a value that is not positive on a logarithmic axis or none at all (not finite): those
// are counted in m_nDropped.
CPlotSeries BuildPlotSeries(const std::string& strName, const CRunSeries& run,
                            const CPlotAxes& axes, const CAirConditions& air);

// The points as CSV: the header "run,x,y", then a row per point of each series in order, the
// run's name and the shortest text of each number that reads back the same, '.' decimals
// whatever the locale.
std::string PlotCsv(std::span<const CPlotSeries> aSeries);
