#pragma once

#include "model/PlotSeries.h"

#include <cstdint>
#include <vector>

// Every slot of a run a plot takes, slot 0 (the origin, no measurement) aside.
constexpr CSlotSpan EVERY_PLOT_SLOT{1, RUN_SLOTS - 1};

// Where each slot of a run went in its plot series: the place of its point, or counted as
// dropped. With it a series follows its run slot by slot: only the slots that changed are
// taken again, and the series is the one BuildPlotSeries makes of the run as it is now.
class CPlotSeriesSlots
{
public:
    // For a series of these axes in this air, holding no slot yet.
    CPlotSeriesSlots(const CPlotAxes& axes, const CAirConditions& air);

    // Takes the run's slots of span again into series, which holds what this map says: the
    // run's other slots are as they were at the last Take. Slot 0 and slots past the run's
    // end are never taken, nor, for the table's Cd or L/D, the slots below FIRST_RATIO_SLOT.
    void Take(CPlotSeries& series, const CRunSeries& run, const CSlotSpan& span);

private:
    CPlotAxes m_axes;
    CAirConditions m_air;
    CSiAir m_siAir;
    std::vector<int> m_anPointSlots;  // the slot of each point, rising
    std::vector<uint8_t> m_abDropped; // by slot: recorded but not drawable
    std::vector<CPlotPoint> m_aNew;   // a Take's points, kept to spare allocations
    std::vector<int> m_anNewSlots;    // and their slots
};
