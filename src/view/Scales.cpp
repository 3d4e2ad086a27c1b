/*
 * Sets each axis's major and minor tick steps from a scale index, using one table per axis and
 * unit system. It also resets the force and wind ranges to the defaults of the unit system.
 * ApplyScale stores the index and looks up its steps. NarrowestScale reports the largest index,
 * which is the length of the axis's table.
 */
#include "view/xygraph.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{

// The major and minor tick steps of one scale, in the axis's display unit.
struct CSteps
{
    double m_dStep;
    double m_dMinor;
};

// Tick steps per scale index (row 0 is index 1), for the range each index shows.
constexpr CSteps s_aWindEnglish[] = {{10, 1}, {5, 1}, {2, 0.2}, {1, 0.1}, {0.5, 0.1}};
constexpr CSteps s_aWindMetric[] = {{20, 2}, {10, 2}, {5, 1}, {2, 0.1}, {1, 0.1}};
constexpr CSteps s_aForceEnglish[] = {{0.2, 0.02},   {0.1, 0.01},   {0.05, 0.005},
                                      {0.02, 0.005}, {0.01, 0.002}, {0.005, 0.001}};
constexpr CSteps s_aForceMetric[] = {{0.1, 0.01},   {0.05, 0.005},  {0.02, 0.002},
                                     {0.01, 0.001}, {0.005, 0.001}, {0.002, 0.0005}};
constexpr CSteps s_aCd[] = {{0.2, 0.02},   {0.1, 0.01},   {0.05, 0.005},
                            {0.02, 0.005}, {0.01, 0.002}, {0.005, 0.001}};
constexpr CSteps s_aLD[] = {{2, 0.2},    {1, 0.1},    {0.5, 0.05},
                            {0.2, 0.05}, {0.1, 0.02}, {0.05, 0.01}};

// Stores the index. The indices below 1 double the steps of index 1 as they double its
// range; an index outside both keeps the steps the axis has.
template <size_t N>
void ApplyScale(xyaxis& axis, int nIndex, const CSteps (&aSteps)[N])
{
    axis.m_nScale = nIndex;
    if (nIndex < MIN_SCALE_INDEX || nIndex > int(N))
        return;
    // Indices 1 to N read row index minus 1, and any index below 1 reads row 0.
    const CSteps& steps = aSteps[std::max(nIndex, 1) - 1];
    // The multiplier is 2 to the power of 1 minus min(index, 1): it is 1 for index 1 and up, 2 for
    // index 0 and 4 for index -1. So English wind at index 0 gets steps 20 and 2.
    const double dWider = std::ldexp(1.0, 1 - std::min(nIndex, 1));
    axis.m_dStep = steps.m_dStep * dWider;
    axis.m_dMinorStep = steps.m_dMinor * dWider;
}

} // namespace

void xygraph::SetWindScale(int nIndex)
{
    // A nonzero m_nUnits selects the English table.
    if (m_nUnits != 0)
        ApplyScale(m_axWind, nIndex, s_aWindEnglish);
    else
        ApplyScale(m_axWind, nIndex, s_aWindMetric);
}

void xygraph::SetForceScale(int nIndex)
{
    if (m_nUnits != 0)
        ApplyScale(m_axForce, nIndex, s_aForceEnglish);
    else
        ApplyScale(m_axForce, nIndex, s_aForceMetric);
}

void xygraph::SetCdScale(int nIndex)
{
    ApplyScale(m_axCd, nIndex, s_aCd);
}

void xygraph::SetLDScale(int nIndex)
{
    ApplyScale(m_axLD, nIndex, s_aLD);
}

void xygraph::ApplyUnitRanges()
{
    int nForceScale = m_axForce.m_nScale;
    // Index 1's steps of the current unit system go in first, so a saved index outside the table
    // keeps these steps rather than stale ones; the saved index is then applied again.
    SetForceScale(1);
    if (m_nUnits != 0)
    {
        m_axForce.m_dMax = 2.0;
        m_axWind.m_dMax = 85.0;
    }
    else
    {
        m_axForce.m_dMax = 1.0;
        m_axWind.m_dMax = 140.0;
    }
    // Only the force minimum is reset; the wind axis keeps its minimum.
    m_axForce.m_dMin = 0.0;
    SetForceScale(nForceScale);
}

int xygraph::NarrowestScale(int nAxis) const
{
    static_assert(std::size(s_aWindEnglish) == std::size(s_aWindMetric) &&
                  std::size(s_aForceEnglish) == std::size(s_aForceMetric));
    // The array is indexed by axis number in the order wind, force, Cd, L/D, which gives 5, 6, 6
    // and 6.
    const int anNarrowest[AXIS_COUNT] = {int(std::size(s_aWindEnglish)),
                                         int(std::size(s_aForceEnglish)), int(std::size(s_aCd)),
                                         int(std::size(s_aLD))};
    return anNarrowest[nAxis];
}

EReadResult xygraph::LoadTestFile(std::istream& file)
{
    const EReadResult eResult = ReadTestFile(file, *this);
    // Ranges are reset only after a successful read, for whatever units the graph then holds.
    if (eResult == EReadResult::Read)
        ApplyUnitRanges();
    return eResult;
}
