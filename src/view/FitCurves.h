#pragma once

#include "model/RunAnalysis.h"
#include "view/xygraph.h"

#include <span>
#include <vector>

// How a fitted curve is dashed: the square laws in plain dashes, the power law in dashes and
// dots, so that the two fits of drag can be told apart where they part.
enum class EFitDash
{
    Square,
    Power,
};

// A fitted law drawn over the graph: force = a V^n against the force axis, in the darker shade
// of its series' colour, over the winds of the points it was fitted to.
struct CFitCurve
{
    xycurve CRunTable::*m_pSeries; // the series fitted: lift or drag
    double m_dA;
    double m_dN;
    CWindRange m_winds;
    EFitDash m_eDash;
};

// The fits of an analysis that were made, as curves: drag's power law, drag's and lift's
// square laws.
std::vector<CFitCurve> FittedCurves(const CRunAnalysis& analysis);

// The device points of a fitted curve at every tenth of wind it covers within the wind axis
// shown, mapped as the run's curves are (negative values mirrored above the zero line);
// consecutive points on the same pixel are one. Maps the plot of the force axis.
std::vector<CPoint> FitCurvePoints(const xygraph& graph, CDC* pDC, const CFitCurve& fit);

// Draws each fitted curve of a shown series dashed, inside the plot frame, with copy pens;
// the dashes are sized to the plot, so a page shows them as the screen does.
void DrawFitCurves(const xygraph& graph, CDC* pDC, std::span<const CFitCurve> aFits);
