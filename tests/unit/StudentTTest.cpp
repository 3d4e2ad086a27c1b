// The quantiles of Student's t distribution behind every confidence interval of a fit.
#include "model/StudentT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{

struct CQuantileCase
{
    double m_dProbability;
    int m_nDegrees;
    double m_dQuantile; // from tables of the t distribution, 12 significant digits
};

class StudentTQuantileTest : public ::testing::TestWithParam<CQuantileCase>
{
};

// Checks the quantile to a relative tolerance of 1e-10 of the tabled value, then the lower tail at
// 1 − p against its negative. Every tabled probability is above 0.5, so each quantile is positive
// and the tolerance stays positive; for 0.975 with 1 degree it is about 1.27e-9.
TEST_P(StudentTQuantileTest, MatchesTable)
{
    const CQuantileCase& testCase = GetParam();
    EXPECT_NEAR(StudentTQuantile(testCase.m_dProbability, testCase.m_nDegrees),
                testCase.m_dQuantile, 1e-10 * testCase.m_dQuantile);
    // The distribution is symmetric about 0.
    EXPECT_NEAR(StudentTQuantile(1.0 - testCase.m_dProbability, testCase.m_nDegrees),
                -testCase.m_dQuantile, 1e-10 * testCase.m_dQuantile);
}

INSTANTIATE_TEST_SUITE_P(
    Tabulated, StudentTQuantileTest,
    ::testing::Values(
        // The two-sided 95 % points the fits use, over the degrees of freedom a run can give.
        CQuantileCase{0.975, 1, 12.7062047362}, CQuantileCase{0.975, 2, 4.30265272975},
        CQuantileCase{0.975, 3, 3.18244630528}, CQuantileCase{0.975, 4, 2.7764451052},
        CQuantileCase{0.975, 5, 2.57058183564}, CQuantileCase{0.975, 7, 2.36462425159},
        CQuantileCase{0.975, 10, 2.22813885199}, CQuantileCase{0.975, 30, 2.0422724563},
        CQuantileCase{0.975, 100, 1.98397151852}, CQuantileCase{0.975, 1398, 1.96166233325},
        // Other probabilities, heavy tails included.
        CQuantileCase{0.95, 1, 6.31375151468}, CQuantileCase{0.95, 20, 1.72471824292},
        CQuantileCase{0.995, 1, 63.6567411629}, CQuantileCase{0.995, 3, 5.84090930973},
        CQuantileCase{0.995, 1000, 2.58075469807}),
    [](const auto& info) {
        // Names each case from the probability in thousandths and the degrees, e.g. 0.975 with
        // 1398 degrees gives P975Df1398. lround rounds instead of truncating, so a product just
        // under 975 still gives 975.
        return "P" + std::to_string(int(std::lround(info.param.m_dProbability * 1000))) + "Df" +
               std::to_string(info.param.m_nDegrees);
    });

TEST(StudentTMedianTest, IsZero)
{
    // The median is checked for exact equality, not nearness, for any number of degrees.
    for (int nDegrees : {1, 2, 5, 400})
        EXPECT_EQ(StudentTQuantile(0.5, nDegrees), 0.0) << nDegrees;
}

// Arguments outside the domain, where the probability must lie strictly between 0 and 1 and the
// degrees must be positive.
struct CInvalidCase
{
    const char* m_pszName;
    double m_dProbability;
    int m_nDegrees;
};

class StudentTInvalidTest : public ::testing::TestWithParam<CInvalidCase>
{
};

TEST_P(StudentTInvalidTest, HasNoQuantile)
{
    // A bad argument gives NaN rather than throwing; isnan is needed because NaN compares unequal
    // to everything, itself included.
    EXPECT_TRUE(std::isnan(StudentTQuantile(GetParam().m_dProbability, GetParam().m_nDegrees)));
}

// Both ends, 0 and 1, are excluded, since the quantiles there are infinite, as is a NaN
// probability.
INSTANTIATE_TEST_SUITE_P(
    Arguments, StudentTInvalidTest,
    ::testing::Values(CInvalidCase{"ProbabilityZero", 0.0, 5},
                      CInvalidCase{"ProbabilityOne", 1.0, 5},
                      CInvalidCase{"ProbabilityBelow", -0.1, 5},
                      CInvalidCase{"ProbabilityNaN", std::numeric_limits<double>::quiet_NaN(), 5},
                      CInvalidCase{"NoDegrees", 0.975, 0},
                      CInvalidCase{"NegativeDegrees", 0.975, -3}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

} // namespace
