#pragma once

#include "run/UnitConversion.h"

// Air density used by Cd: lb/ft^3 in English mode, kg/m^3 in metric mode.
extern double g_dAirDensity;
// The slot recorded last; 0 after a clear or the end of a motion.
extern int g_nLastSlot;

// English air density at the reference conditions, lb/ft^3.
constexpr double STANDARD_AIR_DENSITY = 0.074887;
// The reference air density in the density unit of a units mode (1 English, lb/ft^3; 0
// metric, kg/m^3).
double StandardAirDensity(int nUnits);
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
