/*
 * Checks and expands the sweep settings into target speeds, then steps a CSweep through its
 * points, one tick at a time. Start loads the targets. Each OnTick moves Ramping to Settling when
 * the ramp reports its speed, Settling to Averaging when Settled says the settle is over, and
 * Averaging to the next point's Ramping once the average time has passed. Entering a phase clears
 * the point's statistics, and entering Settling also clears the steady detector. A finished
 * point's statistics, target and settle are copied into the Done fields before the point index
 * moves on.
 */
#include "model/Sweep.h"

#include "base/FixedFormat.h"
#include "link/Commands.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace
{
// Step counts this close to a whole number are that number: 10:30:10 has three points even
// where (30 - 10) / 10 rounds a hair below 2.
constexpr double STEP_COUNT_SLACK = 1e-9;

// Whole steps between From and To, in either direction: 10 to 40 by 10 gives 3, so 4 points. The
// slack keeps a count that lands just under a whole number on that number.
double StepCount(const CSweepSettings& settings)
{
    return std::floor(std::abs(settings.m_dTo - settings.m_dFrom) / settings.m_dStep +
                      STEP_COUNT_SLACK);
}

bool Within(double dValue, double dLow, double dHigh)
{
    return dValue >= dLow && dValue <= dHigh;
}

bool IsBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
} // namespace

// Trims blanks at both ends, then compares each letter, lowered, with the lowercase text: " AUTO "
// matches, while "autos" does not, since the lengths differ.
bool IsAutoSettleText(std::string_view strText)
{
    while (!strText.empty() && IsBlank(strText.front()))
        strText.remove_prefix(1);
    while (!strText.empty() && IsBlank(strText.back()))
        strText.remove_suffix(1);
    const std::string_view strAuto = AUTO_SETTLE_TEXT;
    return std::equal(
        strText.begin(), strText.end(), strAuto.begin(), strAuto.end(),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The checks run in order, and only the first problem found is returned.
std::string CheckSweepSettings(const CSweepSettings& settings, double dMaxSpeed,
                               const char* pszUnit)
{
    if (!Within(settings.m_dFrom, 0, dMaxSpeed) || !Within(settings.m_dTo, 0, dMaxSpeed))
        return "From and To must be between 0 and " + FormatFixed(dMaxSpeed, 0, 1) + " " + pszUnit +
               ".";
    if (!(settings.m_dStep > 0))
        return "Step must be greater than 0.";
    // Points are steps plus one: 0 to 100 by 1 makes 101 points, one over the limit.
    if (StepCount(settings) + 1 > static_cast<double>(MAX_SWEEP_POINTS))
        return "A sweep has at most " + std::to_string(MAX_SWEEP_POINTS) +
               " points: make the step larger.";
    // An automatic settle ignores m_dSettle, so only a fixed settle is range-checked.
    if (!settings.m_bAutoSettle && !Within(settings.m_dSettle, 0, MAX_SWEEP_WAIT_S))
        return "Settle must be between 0 and 3600 s.";
    if (!(settings.m_dAverage > 0) || settings.m_dAverage > MAX_SWEEP_WAIT_S)
        return "Average must be more than 0 and at most 3600 s.";
    // The isfinite test also refuses an infinite length, which passes the test for greater than 0.
    if (!(settings.m_dLength > 0) || !std::isfinite(settings.m_dLength))
        return "Reference length must be greater than 0.";
    return {};
}

std::vector<double> SweepTargets(const CSweepSettings& settings)
{
    // Step is always added as a positive size, and this sign turns it downward when To lies below
    // From.
    const double dDirection = settings.m_dTo < settings.m_dFrom ? -1.0 : 1.0;
    const int nSteps = static_cast<int>(StepCount(settings));
    std::vector<double> adTargets;
    for (int i = 0; i <= nSteps; ++i)
        adTargets.push_back(settings.m_dFrom + dDirection * i * settings.m_dStep);
    return adTargets;
}

void CSweep::Start(std::vector<double> adTargets, uint32_t nSettleMs, uint32_t nAverageMs,
                   bool bAutoSettle)
{
    m_adTargets = std::move(adTargets);
    m_nSettleMs = nSettleMs;
    m_nAverageMs = nAverageMs;
    m_bAutoSettle = bAutoSettle;
    m_nPoint = 0;
    // An empty list of targets leaves the sweep idle, so no tick ever reads a target that is not
    // there.
    m_ePhase = m_adTargets.empty() ? ESweepPhase::Idle : ESweepPhase::Ramping;
}

void CSweep::Stop()
{
    m_ePhase = ESweepPhase::Idle;
}

double CSweep::Target() const
{
    return m_nPoint < m_adTargets.size() ? m_adTargets[m_nPoint] : 0.0;
}

void CSweep::EnterPhase(ESweepPhase ePhase, uint32_t nNow)
{
    m_ePhase = ePhase;
    m_nPhaseStart = nNow;
    // Statistics start afresh in every phase, so only the readings of the Averaging phase reach
    // DoneStats.
    m_stats = {};
    if (ePhase == ESweepPhase::Settling)
        m_steady.Reset();
}

// With a fixed settle, the time alone decides. With auto, each reading goes to the detector, timed
// from the phase start, and after STEADY_LIMIT_MS the point moves on marked NotSteady. m_settle is
// rewritten on every tick, so it holds the tick that ended the settle.
bool CSweep::Settled(uint32_t nElapsed, const CReading* pReading)
{
    if (!m_bAutoSettle)
    {
        m_settle = {nElapsed, ESettled::AfterTime};
        return nElapsed >= m_nSettleMs;
    }
    // A tick without a reading cannot make the point steady, but its time still counts toward the
    // limit.
    if (pReading != nullptr && m_steady.Add(nElapsed, pReading->m_dLift, pReading->m_dDrag))
    {
        m_settle = {nElapsed, ESettled::Steady};
        return true;
    }
    m_settle = {nElapsed, ESettled::NotSteady};
    return nElapsed >= STEADY_LIMIT_MS;
}

bool CSweep::OnTick(uint32_t nNow, bool bReached, const CReading* pReading)
{
    // Differences of the wrapping millisecond count stay right across the wrap.
    const uint32_t nElapsed = nNow - m_nPhaseStart;
    switch (m_ePhase)
    {
    case ESweepPhase::Idle:
        return false;
    case ESweepPhase::Ramping:
        if (bReached)
            EnterPhase(ESweepPhase::Settling, nNow);
        return false;
    case ESweepPhase::Settling:
        // The reading of the tick that ends the settling is still settling.
        if (Settled(nElapsed, pReading))
            EnterPhase(ESweepPhase::Averaging, nNow);
        return false;
    case ESweepPhase::Averaging:
        if (pReading != nullptr)
        {
            m_stats.m_wind.Add(pReading->m_dWind);
            m_stats.m_lift.Add(pReading->m_dLift);
            m_stats.m_drag.Add(pReading->m_dDrag);
        }
        if (nElapsed < m_nAverageMs)
            return false;
        // The finished point falls through to the code below, which only this case reaches.
        break;
    }
    // The Done copies keep the finished point readable after EnterPhase clears m_stats for the
    // next one.
    m_doneStats = m_stats;
    m_dDoneTarget = m_adTargets[m_nPoint];
    m_doneSettle = m_settle;
    ++m_nPoint;
    if (m_nPoint < m_adTargets.size())
        EnterPhase(ESweepPhase::Ramping, nNow);
    else
        m_ePhase = ESweepPhase::Idle;
    return true;
}

std::string CSweep::StatusText(uint32_t nNow, const char* pszUnit) const
{
    std::string strText = "Sweep point " + std::to_string(m_nPoint + 1) + " of " +
                          std::to_string(m_adTargets.size()) + ": " + FormatFixed(Target(), 0, 1) +
                          " " + pszUnit + ", ";
    const uint32_t nElapsed = nNow - m_nPhaseStart;
    uint32_t nWaitMs = 0;
    // An automatic settle has no set length, so it shows the seconds waited instead of the seconds
    // left.
    if (m_ePhase == ESweepPhase::Settling && m_bAutoSettle)
        return strText + "settling until steady, " + std::to_string(nElapsed / 1000) + " s";
    if (m_ePhase == ESweepPhase::Settling)
    {
        strText += "settling ";
        nWaitMs = m_nSettleMs;
    }
    else if (m_ePhase == ESweepPhase::Averaging)
    {
        strText += "averaging ";
        nWaitMs = m_nAverageMs;
    }
    else
        return strText + "ramping";
    // Whole seconds left, rounded up: the wait shows its full length as it begins.
    const uint32_t nLeftMs = nElapsed < nWaitMs ? nWaitMs - nElapsed : 0;
    // 2001 ms left shows 3 s, and 0 ms left shows 0 s.
    return strText + std::to_string((nLeftMs + 999) / 1000) + " s";
}
