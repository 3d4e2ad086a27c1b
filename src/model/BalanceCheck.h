#pragma once

#include "model/BalanceGain.h"
#include "model/SteadyStats.h"

#include <cstdint>
#include <span>
#include <vector>

// Each known load is read for this long, in milliseconds.
constexpr uint32_t BALANCE_AVERAGE_MS = 3000;

// A balance check under way: lift first, then drag; for each, known loads hung one after the
// other, each averaged over BALANCE_AVERAGE_MS of readings taken after the zero (without any
// gains). Loads and readings in pounds.
class CBalanceCheck
{
public:
    EBalanceAxis Axis() const { return m_eAxis; }
    // Moves on from lift to drag.
    void NextAxis() { m_eAxis = EBalanceAxis::Drag; }

    // Starts averaging the axis's readings for a known load.
    void Begin(double dLoad, uint32_t nNow);
    void Cancel() { m_bCollecting = false; }
    bool IsCollecting() const { return m_bCollecting; }
    // A sampling tick while collecting, with its reading after the zero or null. True when the
    // time is over: the load and its mean reading are then a point of the axis, unless no
    // reading arrived (Readings() is 0).
    bool OnTick(uint32_t nNow, const CReading* pReading);
    size_t Readings() const { return m_stats.Count(); }

    std::span<const CLoadPoint> Points(EBalanceAxis eAxis) const
    {
        return m_aaPoints[static_cast<int>(eAxis)];
    }
    CGainFit Fit(EBalanceAxis eAxis) const { return FitBalanceGain(Points(eAxis)); }

private:
    EBalanceAxis m_eAxis = EBalanceAxis::Lift;
    bool m_bCollecting = false;
    uint32_t m_nStart = 0;
    double m_dLoad = 0.0;
    CRunningStats m_stats;
    std::vector<CLoadPoint> m_aaPoints[BALANCE_AXES];
};
