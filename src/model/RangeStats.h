#pragma once

#include "model/RunSeries.h"

#include <cmath>
#include <limits>

// The first slot whose Cd and L/D the table holds: slot k records winds from k / 10 up, and
// below LOW_SPEED_LIMIT the table holds 0 for "no ratio".
inline const int FIRST_RATIO_SLOT = int(std::ceil(LOW_SPEED_LIMIT * 10));

// The recorded values of one series over a range: their count, mean, sample standard
// deviation (0 for a single value), smallest and largest; NaN without values.
struct CSeriesStats
{
    int m_nCount = 0;
    double m_dMean = std::numeric_limits<double>::quiet_NaN();
    double m_dSd = std::numeric_limits<double>::quiet_NaN();
    double m_dMin = std::numeric_limits<double>::quiet_NaN();
    double m_dMax = std::numeric_limits<double>::quiet_NaN();
};

struct CRangeStats
{
    CSeriesStats m_statLift;
    CSeriesStats m_statDrag;
    CSeriesStats m_statCd;
    CSeriesStats m_statLD;
};

// The statistics of the four series over the recorded slots of the range. Cd and L/D leave
// out the slots below LOW_SPEED_LIMIT, where the table holds 0 for "no ratio".
CRangeStats RangeStatistics(const CRunSeries& run, const CWindRange& range);
