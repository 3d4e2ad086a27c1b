#pragma once

#include "base/Units.h"
#include "model/OverlayRuns.h"
#include "model/xycurve.h"

#include <string>

constexpr int COMMENT_LINES = 10;

// Air density used by Cd: lb/ft^3 in English mode, kg/m^3 in metric mode.
extern double g_dAirDensity;
// The slot recorded last; 0 after a clear or the end of a motion.
extern int g_nLastSlot;

// English air density at the reference conditions, lb/ft^3.
constexpr double STANDARD_AIR_DENSITY = 0.074887;
// The standard air density in the units of a mode: lb/ft^3 in English, kg/m^3 in metric.
inline double StandardAirDensity(int nUnits)
{
    return nUnits != 0 ? STANDARD_AIR_DENSITY : STANDARD_AIR_DENSITY / KGM3_TO_LBFT3;
}
// The drag coefficient of a force at a wind, both in the display units of nUnits, for a Cd
// area in sq. in. and an air density in the density unit of nUnits; 0 without dynamic pressure
// or area. Not capped: the run table caps what it stores.
double UnlimitedCd(double dWind, double dForce, int nUnits, double dCdArea, double dDensity);
// Below this wind, in display units, the forces are too small for meaningful ratios: Cd and
// L/D are recorded as 0.
constexpr double LOW_SPEED_LIMIT = 5.0;

// The slots a sample touches: the stretch of the curves from m_nLow to m_nHigh.
struct CSlotSpan
{
    int m_nLow = 0;
    int m_nHigh = 0;
};

// The slot of a wind speed (display units), or -1 when it has none (-0.1 or less, 140.1 or
// more, not a number).
int SlotOfWind(double dWind);

// The run of a test and its kept overlay, by series, with what the coefficients of a sample
// depend on: the units mode and the Cd area. Holds data only; the graph draws it.
class CRunTable
{
public:
    // Run table, data side.
    double ComputeCd(double dWind, double dDrag) const;
    double ComputeLD(double dLift, double dDrag) const;
    // Every run slot empty, slot 0 of each series 0.0, g_nLastSlot 0; the run has no file name.
    void ClearRun();
    // Empties the slots passed over between g_nLastSlot and nSlot; returns those slots and
    // nSlot, which the sample stored next changes.
    CSlotSpan EmptyPassedSlots(int nSlot);
    // Stores a sample with its Cd and L/D (0 below 5.0 display units) in slot nSlot.
    void StoreSample(int nSlot, double dLift, double dDrag, double dWind);
    // A span end whose slot became empty falls back to nSlot.
    void NarrowToFilled(CSlotSpan& span, int nSlot) const;

    // The units mode becomes nUnits (1 English, 0 metric, any other value English). When it
    // changes between English and metric every overlay follows: each of its speeds moves to the
    // slot of the new unit, lift and drag are converted, L/D is computed again and Cd, a pure
    // number, keeps its value; below 5 units of the new speed both are 0, as when recording.
    // The run is the caller's.
    void SetUnits(int nUnits);

    // The four series in drawing order (Lift, Drag, Cd, L/D).
    xycurve& Series(int nIndex);
    const xycurve& Series(int nIndex) const;

private:
    // Moves an overlay's four series (Lift, Drag, Cd, L/D) from the other units into those
    // of bEnglish, as SetUnits describes.
    void ConvertOverlay(double* const (&apSlots)[SERIES_COUNT], bool bEnglish) const;

public:
    xycurve m_curLift;
    xycurve m_curDrag;
    xycurve m_curCd;
    xycurve m_curLD;
    // The overlays beside the run, and the name the run goes by in their legend.
    COverlayRuns m_overlays;
    int m_nUnits = 0;
    double m_dCdArea = 1.0;
    std::string m_astrComment[COMMENT_LINES];
};
