#pragma once

#include "model/SteadyStats.h"

#include <cstdint>

struct CReading;

// Zeroing takes the readings of this long, in milliseconds.
constexpr uint32_t ZERO_AVERAGE_MS = 2000;

// The balance's zero: lift and drag read with the wind off, in pounds, taken off every later
// reading until the next zero or the end of the program.
class CForceZero
{
public:
    // Starts collecting readings; the offsets held so far stay in force until it ends. With
    // bCheck the readings only check the held zero (CheckStats()), and the offsets stay.
    void Begin(uint32_t nNow, bool bCheck = false);
    void Cancel() { m_bCollecting = false; }
    bool IsCollecting() const { return m_bCollecting; }
    bool IsChecking() const { return m_bCollecting && m_bCheck; }

    // A sampling tick while collecting, with its raw reading or null. True when the time is
    // over: the offsets are then the mean of the readings, or unchanged when none arrived
    // (Readings() is 0); a check keeps its readings in CheckStats().
    bool OnTick(uint32_t nNow, const CReading* pReading);
    size_t Readings() const { return m_stats.m_lift.Count(); }

    bool IsHeld() const { return m_bHeld; }
    double Lift() const { return m_dLift; }
    double Drag() const { return m_dDrag; }
    // The raw readings the held offsets are the mean of, and those of the last check.
    const CSteadyStats& HeldStats() const { return m_heldStats; }
    const CSteadyStats& CheckStats() const { return m_checkStats; }
    // Takes the held offsets off a reading.
    void Apply(CReading& reading) const;

private:
    bool m_bCollecting = false;
    bool m_bCheck = false;
    uint32_t m_nStart = 0;
    CSteadyStats m_stats;
    CSteadyStats m_heldStats;
    CSteadyStats m_checkStats;
    bool m_bHeld = false;
    double m_dLift = 0.0;
    double m_dDrag = 0.0;
};
