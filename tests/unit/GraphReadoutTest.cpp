/*
 * Checks the status-line readout text under the "C" and German locales, so the decimal point stays
 * a dot whatever the process locale. Each case sets the model, running and alive flags on the comm
 * link and the shown ratios on the graph, then calls ShowReadout or OnPaint and reads the last
 * status text the fake window received.
 */
#include "GraphTestSupport.h"

#include "link/CommLink.h"

#include <clocale>

namespace
{

// The readout must not follow the process locale: run every case in "C" and in German.
class ReadoutTest : public GraphTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        // The string returned by setlocale may be overwritten by the next call, so it is copied
        // before switching.
        m_strOldLocale = std::setlocale(LC_ALL, nullptr);
        // A missing German locale fails the case here instead of quietly running it in "C".
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr) << GetParam();
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, m_strOldLocale.c_str());
        GraphTest::TearDown();
    }
    std::string Readout(double dWind, double dLift, double dDrag, double dCd, double dLD)
    {
        m_pView->ShowReadout(dWind, dLift, dDrag, dCd, dLD);
        // An empty string means nothing was posted.
        return m_wnd.m_astrStatus.empty() ? "" : m_wnd.m_astrStatus.back();
    }

    std::string m_strOldLocale;
};

TEST_P(ReadoutTest, EnglishFirstModelWithCd)
{
    theCommLink.m_nModel = 1;
    Graph().m_curCd.m_bShow = 1;
    // Rounding shows in the text: 12.34 becomes 12.3, lift carries a sign and three decimals, and
    // Cd gets four decimals; L/D is hidden, so only Cd follows drag.
    EXPECT_EQ(Readout(12.34, 0.1234, 0.05678, 0.45678, 3.0),
              "STOPPED - Wind Speed: 12.3 MPH., Lift: +0.123 lbs., Drag: 0.057 lbs., Cd: 0.4568");
}

TEST_P(ReadoutTest, MetricV6RunningWithUndefinedLD)
{
    MakeView(0);
    theCommLink.m_nModel = 2;
    theCommLink.m_bRunning = 1;
    Graph().m_curLD.m_bShow = 1;
    // Metric lift and drag get four decimals; an L/D of 99999.9 does not fit its field and is
    // shown as asterisks.
    EXPECT_EQ(Readout(5.0, -0.02, 0.0123, 0.5, 99999.9),
              "RUNNING - Wind Speed:  5.0 KPH., Lift: -0.0200 kg., Drag: 0.0123 kg., L/D: ******");
}

TEST_P(ReadoutTest, PlaceholderOfAFullRepaint)
{
    theCommLink.m_bAlive = 1;
    Graph().m_curCd.m_bShow = 1;
    Graph().m_curLD.m_bShow = 1;
    m_pView->OnPaint();
    ASSERT_FALSE(m_wnd.m_astrStatus.empty());
    EXPECT_EQ(m_wnd.m_astrStatus.back(), "STOPPED - Wind Speed:  0.0 MPH., Lift: +0.000 lbs., "
                                         "Drag: 0.000 lbs., Cd: 0.0000, L/D: ******");
}

// With communications disabled nothing is known of the fan or a reading: a full repaint says
// so, as the start-up did, instead of a stopped fan at 0.0.
TEST_P(ReadoutTest, RepaintWithoutCommunicationsSaysSo)
{
    ASSERT_EQ(theCommLink.m_bAlive, 0);
    m_pView->OnPaint();
    ASSERT_FALSE(m_wnd.m_astrStatus.empty());
    EXPECT_EQ(m_wnd.m_astrStatus.back(), "Communications Disabled");
}

TEST_P(ReadoutTest, HiddenRatiosEndAfterTheDragUnit)
{
    Graph().m_curCd.m_bShow = 0;
    Graph().m_curLD.m_bShow = 0;
    EXPECT_EQ(Readout(40.0, 1.5, 0.25, 0.3, 6.0),
              "STOPPED - Wind Speed: 40.0 MPH., Lift: +1.500 lbs., Drag: 0.250 lbs.");
}

TEST_P(ReadoutTest, AbsurdValuesStayWithinTheBuffer)
{
    Graph().m_curCd.m_bShow = 1;
    Graph().m_curLD.m_bShow = 1;
    std::string str = Readout(1e300, -1e300, 1e300, -1e300, -1e300);
    // The text is cut to fit the buffer, less its terminator.
    EXPECT_EQ(str.size(), size_t(STATUS_TEXT_SIZE - 1));
    EXPECT_EQ(str.rfind("STOPPED - Wind Speed: 1000000000", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Locales, ReadoutTest, ::testing::Values("C", "de_DE.UTF-8"));

} // namespace
