/*
 * Ramp and speed arithmetic for the speed command, done in whole tenths of a mph so that ramp and
 * target compare exactly despite floating-point error. The functions also cover reading smoothing,
 * unit conversion, clamping a requested speed, and taking a number from the start of a reply.
 */
#include "model/WindSpeed.h"

#include "link/CommLink.h"
#include "link/ReplyScanner.h"
#include "model/RunTable.h"

#include <algorithm>
#include <cmath>

namespace
{
// Tenths closer than this below a whole number are that number (rounding of the arithmetic
// that made the speed, far below anything the instrument resolves).
constexpr double TENTH_SLACK = 1e-6;
// 0.5 mph at ten tenths per mph makes a step of 5 tenths.
constexpr int RAMP_STEP_TENTHS = static_cast<int>(RAMP_STEP_MPH * SPEED_TENTHS_PER_MPH);
} // namespace

// This equals p + (x − p) / n. For example, p = 9, x = 12 and n = 3 give 4 + 9 − 3 = 10.
double SmoothValue(double x, double p, int n)
{
    if (n <= 1)
        return x;
    return (x / n + p) - p / n;
}

int SpeedTenths(double dMph)
{
    const double dTenths = dMph * SPEED_TENTHS_PER_MPH;
    // The slack follows the sign, so a value a hair short of a tenth in magnitude is pushed past
    // it before truncation, for negative speeds too. For example, 10.2999999 mph becomes
    // 102.999999 + 0.000001, which gives 103.
    return TruncateToInt(dTenths + std::copysign(TENTH_SLACK, dTenths));
}

bool StepRamp(double dTargetMph, double& dRampMph)
{
    const int nTarget = SpeedTenths(dTargetMph);
    const int nRamp = SpeedTenths(dRampMph);
    if (nRamp == nTarget)
        return false;
    // For example, a ramp of 10.0 and a target of 12.3 step through 100, 105, 110, 115 and 120
    // tenths; the next step would be 125, so it is clamped to 123.
    const int nNext = nTarget > nRamp ? std::min(nRamp + RAMP_STEP_TENTHS, nTarget)
                                      : std::max(nRamp - RAMP_STEP_TENTHS, nTarget);
    dRampMph = double(nNext) / SPEED_TENTHS_PER_MPH;
    return true;
}

bool RampReached(double dTargetMph, double dRampMph)
{
    return SpeedTenths(dRampMph) == SpeedTenths(dTargetMph);
}

double DisplaySpeedToMph(double dSpeed, int nUnits)
{
    return nUnits != 0 ? dSpeed : dSpeed * KPH_TO_MPH;
}

double LimitRequestedSpeed(double dMph, double dMaxSpeedMph)
{
    // Only a request above the maximum is truncated. With a maximum of 45.7, a request of 50 gives
    // 45, while 40.3 stays 40.3.
    if (dMaxSpeedMph < dMph)
        dMph = std::trunc(dMaxSpeedMph);
    return dMph < 0 ? 0.0 : dMph;
}

double LeadingNumber(std::string_view strText)
{
    double dValue = 0.0;
    CReplyScanner scanner(strText);
    return scanner.Double(dValue) ? dValue : 0.0;
}
