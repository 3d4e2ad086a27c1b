#pragma once

#include "model/SteadyStats.h"

#include <string>

// A drift is flagged when it is more than this many standard deviations of the readings of
// the zero it is measured from.
constexpr double DRIFT_LIMIT_SDS = 3.0;

// How far one force's zero crept, and how far it may creep unflagged.
struct CAxisDrift
{
    double m_dDrift = 0.0; // the zero read again less the zero held
    double m_dLimit = 0.0; // DRIFT_LIMIT_SDS of the held zero's readings
    bool IsFlagged() const;
};

// The balance zero read again with the wind at rest after a sweep that began with a zero,
// against that zero, in the force unit of the sweep's table.
struct CZeroDrift
{
    CAxisDrift m_lift;
    CAxisDrift m_drag;
    bool IsFlagged() const { return m_lift.IsFlagged() || m_drag.IsFlagged(); }
};

// The drift between the readings of the zero held (before) and those of the zero read again
// (after), both raw readings in pounds, given in the unit of nUnits (1 English, 0 metric).
CZeroDrift MeasureZeroDrift(const CSteadyStats& before, const CSteadyStats& after, int nUnits);

// "flagged" or "within limits".
const char* DriftVerdict(const CZeroDrift& drift);
// "lift 0.0123 lbs (limit 0.0009), drag -0.0001 lbs (limit 0.0006): flagged", or ": within
// limits"; pszForce names the unit.
std::string ZeroDriftText(const CZeroDrift& drift, const char* pszForce);
