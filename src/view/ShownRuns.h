#pragma once

#include "model/RunSeries.h"
#include "view/SeriesColours.h"

#include <string>
#include <vector>

// How one run or overlay is drawn: each series' colour (Lift, Drag, Cd, L/D), its dash, and the
// colour of its legend entry (an added overlay's one colour; for the run and Set Overlay's, the
// colour of their first series switched on).
struct CRunLook
{
    COLORREF m_acrSeries[SERIES_COUNT];
    CDash m_dash;
    COLORREF m_crLegend;
};

// A run on the graph as everything that draws or lists it reads it.
struct CShownRun
{
    std::string m_strName; // the file name without its folder, or "Run" / "Overlay"
    int m_nOverlay;        // -1 for the run, else the overlay's number (0: Set Overlay's)
    CRunLook m_look;
    // Slot k is the value at wind k / 10 in the display unit; EMPTY_SLOT where none.
    CRunSeries m_series;
};

// The run, then every overlay that is there and shown, in the legend's order (Set Overlay's
// first, then the added ones as they came). The series stay valid while the table is unchanged.
std::vector<CShownRun> ShownRuns(const CRunTable& table);
// The same for overlay nOverlay alone, shown or not; it must be there.
CShownRun OverlayRun(const CRunTable& table, int nOverlay);
