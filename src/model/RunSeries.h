#pragma once

#include "model/RunTable.h"
#include "model/xycurve.h"

#include <span>

class CRunTable;

// A run's four series slot by slot, as the run table holds them: slot k is the value at wind
// k / 10 in the display unit, EMPTY_SLOT where nothing was recorded; slot 0 is the origin every
// curve is anchored at and never a measurement.
struct CRunSeries
{
    std::span<const double> m_adLift;
    std::span<const double> m_adDrag;
    std::span<const double> m_adCd;
    std::span<const double> m_adLD;
};

// A wind range in the display unit, both ends included; by default the whole table.
struct CWindRange
{
    double m_dFrom = 0.0;
    double m_dTo = LAST_SLOT / 10.0;
    bool operator==(const CWindRange&) const = default;
};

// What turns a force at a wind into a coefficient: the units mode (1 English, 0 metric), the Cd
// area in sq. in. and the air density in the density unit of the units mode.
struct CCoefficientBasis
{
    int m_nUnits = 1;
    double m_dCdArea = 1.0;
    double m_dDensity = STANDARD_AIR_DENSITY;
    bool operator==(const CCoefficientBasis&) const = default;
};

// The slots whose wind lies in the range: slot 0 never, none past the end of
// nSlots; m_nLow > m_nHigh when there are none.
CSlotSpan SlotsInRange(const CWindRange& range, int nSlots);

// The graph's run table.
CRunSeries RunSeriesOf(const CRunTable& graph);
// The graph's kept overlay.
CRunSeries OverlaySeriesOf(const CRunTable& graph);
// The graph's units and Cd area with the air density in use.
CCoefficientBasis CurrentBasisOf(const CRunTable& graph);
// The graph's units and Cd area with the standard air density of those units.
CCoefficientBasis StandardBasisOf(const CRunTable& graph);
