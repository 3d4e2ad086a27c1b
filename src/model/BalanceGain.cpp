/*
 * Fits, stores and shows balance gains. FitBalanceGain turns load points into a gain through
 * FitThroughOrigin, the settings keep that gain as an integer through GainToSetting and
 * GainFromSetting, and CBalanceGains divides each reading by it. A stored gain outside
 * MIN_BALANCE_GAIN..MAX_BALANCE_GAIN comes back as none.
 */
#include "model/BalanceGain.h"

#include "base/FixedFormat.h"
#include "link/Commands.h"
#include "model/CurveFits.h"

#include <cmath>

namespace
{
constexpr int GAIN_DECIMALS = 4;

// For example, 20261213 gives 2026, 12 and 13, written as 2026-12-13; a month or day below 10 gets
// a leading zero.
std::string DateText(int nDate)
{
    const int nYear = nDate / 10000;
    const int nMonth = nDate / 100 % 100;
    const int nDay = nDate % 100;
    auto TwoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return std::to_string(nYear) + "-" + TwoDigits(nMonth) + "-" + TwoDigits(nDay);
}

std::string AxisText(const CBalanceRecord& record, EBalanceAxis eAxis)
{
    const int nAxis = static_cast<int>(eAxis);
    const std::string strName = eAxis == EBalanceAxis::Lift ? "lift" : "drag";
    if (!record.m_aoGain[nAxis])
        return strName + " not checked";
    return strName + " gain " + GainText(*record.m_aoGain[nAxis], record.m_aoHalfWidth[nAxis]);
}
} // namespace

CGainFit FitBalanceGain(std::span<const CLoadPoint> aPoints)
{
    CGainFit fit;
    if (aPoints.size() < 2)
    {
        fit.m_strProblem =
            "Hang at least two known loads: one load leaves no residual to judge the gain by.";
        return fit;
    }
    std::vector<double> adLoad;
    std::vector<double> adReading;
    for (const CLoadPoint& point : aPoints)
    {
        // Non-zero loads keep the sum of squared loads above zero, and FitThroughOrigin divides by
        // that sum.
        if (point.m_dLoad == 0.0 || !std::isfinite(point.m_dLoad) ||
            !std::isfinite(point.m_dReading))
        {
            fit.m_strProblem = "A known load must be a number other than zero.";
            return fit;
        }
        adLoad.push_back(point.m_dLoad);
        adReading.push_back(point.m_dReading);
    }
    const CProportionalFit line = FitThroughOrigin(adLoad, adReading);
    // The slope is checked before it is kept; a fit outside the usable range is reported with its
    // value to four decimals.
    if (!IsUsableGain(line.m_dSlope))
    {
        fit.m_strProblem = "The balance read " + FormatFixed(line.m_dSlope, 0, GAIN_DECIMALS) +
                           " times the known loads: check the loads, their sign and the units.";
        return fit;
    }
    fit.m_dGain = line.m_dSlope;
    fit.m_dHalfWidth = line.m_dHalfWidth;
    fit.m_adResiduals = line.m_adResiduals;
    return fit;
}

bool IsUsableGain(double dGain)
{
    return dGain >= MIN_BALANCE_GAIN && dGain <= MAX_BALANCE_GAIN;
}

// Rounds to the nearest millionth: a gain of 1.03 is stored as 1030000.
int GainToSetting(double dValue)
{
    return static_cast<int>(std::lround(dValue * GAIN_SETTING_PER_UNIT));
}

// A stored 0 gives a gain of 0, which is not usable, so it reads as none.
std::optional<double> GainFromSetting(int nStored)
{
    const double dGain = nStored / GAIN_SETTING_PER_UNIT;
    return IsUsableGain(dGain) ? std::optional<double>(dGain) : std::nullopt;
}

std::optional<double> HalfWidthFromSetting(int nStored)
{
    return nStored >= 0 ? std::optional<double>(nStored / GAIN_SETTING_PER_UNIT) : std::nullopt;
}

std::string GainText(double dGain, std::optional<double> oHalfWidth)
{
    std::string strText = FormatFixed(dGain, 0, GAIN_DECIMALS);
    if (oHalfWidth)
        strText += " \xb1 " + FormatFixed(*oHalfWidth, 0, GAIN_DECIMALS);
    return strText;
}

std::string BalanceRecordText(const CBalanceRecord& record)
{
    // A record with a date but no gain, or a gain with date 0, reads as no check.
    if (record.m_nDate == 0 || !record.HasGain())
        return "No balance check is kept.";
    return "Last check " + DateText(record.m_nDate) + ": " + AxisText(record, EBalanceAxis::Lift) +
           ", " + AxisText(record, EBalanceAxis::Drag) + ".";
}

void CBalanceGains::Set(const CBalanceRecord& record)
{
    m_bApplied = record.m_bApplied && record.HasGain();
    // An axis with no gain keeps 1.0, so dividing leaves its reading as it is; with a lift gain of
    // 1.03, a lift of 1.03 lbs shows 1.00.
    m_dLift = m_bApplied ? record.m_aoGain[0].value_or(1.0) : 1.0;
    m_dDrag = m_bApplied ? record.m_aoGain[1].value_or(1.0) : 1.0;
}

void CBalanceGains::Apply(CReading& reading) const
{
    reading.m_dLift /= m_dLift;
    reading.m_dDrag /= m_dDrag;
}
