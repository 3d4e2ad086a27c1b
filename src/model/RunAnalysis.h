#pragma once

#include "model/CurveFits.h"
#include "model/RangeStats.h"

// Everything the analysis shows for one range of a run.
struct CRunAnalysis
{
    CRangeStats m_stats;
    CPowerFit m_fitDragPower;
    CSquareFit m_fitDragSquare; // its coefficient is Cd
    CSquareFit m_fitLiftSquare; // its coefficient is CL
};

enum class ERangeCheck
{
    Valid,
    Reversed, // from is above to
    Empty,    // no slot of the range was recorded
};

ERangeCheck CheckRange(const CRunSeries& run, const CWindRange& range);

CRunAnalysis AnalyseRun(const CRunSeries& run, const CWindRange& range,
                        const CCoefficientBasis& basis);
