#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The steady rule looks at two windows of this length, in milliseconds: the last one for a
// trend, the one before it for the spread the mean may move by.
constexpr uint32_t STEADY_WINDOW_MS = 1000;
// The longest a point waits for its readings to settle, in milliseconds.
constexpr uint32_t STEADY_LIMIT_MS = 30000;
// The confidence of the interval of the slope.
constexpr double STEADY_CONFIDENCE = 0.95;

// How a point's settle ended: after the fixed time, or found by the steady rule, or at the
// limit without the readings settling.
enum class ESettled
{
    AfterTime,
    Steady,
    NotSteady,
};

// The settle a point used, from the ramp reaching its speed to the first reading averaged.
struct CSettleResult
{
    uint32_t m_nMs = 0;
    ESettled m_eHow = ESettled::AfterTime;
};

// Whether lift and drag have settled, from their readings as they come. Steady: for each of
// them, the readings of the last second show no trend (the least-squares slope over time lies
// within its 95 % interval of zero), and their mean has moved from that of the second before
// by no more than one standard deviation of that earlier second's readings. Nothing is steady
// before two seconds of readings were seen.
class CSteadyDetector
{
public:
    // Forgets every reading: a new point begins.
    void Reset();
    // A reading of lift and drag at nMs (milliseconds from any start, never falling). True
    // when the readings up to this one are steady.
    bool Add(uint32_t nMs, double dLift, double dDrag);

private:
    struct CSample
    {
        uint32_t m_nMs;
        double m_adForce[2]; // lift, drag
    };
    bool AxisSteady(size_t nAxis, uint32_t nNow);
    // The two-sided quantile of Student's t for nDegrees, computed once each.
    double SlopeQuantile(int nDegrees);

    std::vector<CSample> m_aSamples; // the last two windows, oldest first
    uint32_t m_nFirstMs = 0;         // the first reading since the reset
    bool m_bAny = false;
    std::vector<double> m_adQuantile; // by degrees of freedom; NaN until computed
};
