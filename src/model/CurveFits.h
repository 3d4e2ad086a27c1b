#pragma once

#include "model/RunSeries.h"

#include <limits>
#include <span>
#include <vector>

constexpr double NO_VALUE = std::numeric_limits<double>::quiet_NaN();
// The confidence of every interval of a fit.
constexpr double FIT_CONFIDENCE = 0.95;

// A two-sided confidence interval.
struct CInterval
{
    double m_dLow = NO_VALUE;
    double m_dHigh = NO_VALUE;
};

// y = b x by least squares through the origin, for quantities that are zero with x by their
// nature; the slope's interval by Student's t with count - 1 degrees of freedom.
struct CProportionalFit
{
    double m_dSlope = NO_VALUE;
    double m_dHalfWidth = NO_VALUE;    // half the width of the slope's interval
    std::vector<double> m_adResiduals; // y - b x of each point, in their order
};
// Needs two or more points, not every x zero.
CProportionalFit FitThroughOrigin(std::span<const double> adX, std::span<const double> adY);

// drag = a V^n by least squares of ln drag on ln V. A fit that could not be made has a
// reason and no numbers.
struct CPowerFit
{
    const char* m_pszReason = nullptr;
    int m_nCount = 0;   // the points fitted
    CWindRange m_winds; // the lowest and highest wind fitted, when made
    double m_dA = NO_VALUE;
    double m_dN = NO_VALUE;
    CInterval m_ciN;
    double m_dR2 = NO_VALUE;
};

// force = k V^2 by least squares through the origin, and the coefficient of k: the force
// coefficient at a wind of 1 display unit. A fit that could not be made has a reason and no
// numbers.
struct CSquareFit
{
    const char* m_pszReason = nullptr;
    int m_nCount = 0;   // the points fitted
    CWindRange m_winds; // the lowest and highest wind fitted, when made
    double m_dK = NO_VALUE;
    CInterval m_ciK;
    double m_dCoefficient = NO_VALUE;
    CInterval m_ciCoefficient;
};

// The power law of drag over the recorded slots of the range with positive drag; n's
// interval by Student's t with count - 2 degrees of freedom. Needs 3 points.
CPowerFit FitDragPower(std::span<const double> adDrag, const CWindRange& range);

// The square law of a force (lift or drag) over the recorded slots of the range; k's interval
// by Student's t with count - 1 degrees of freedom, the coefficient's by the same formula at
// each end. Needs 3 points.
CSquareFit FitSquareLaw(std::span<const double> adForce, const CWindRange& range,
                        const CCoefficientBasis& basis);
