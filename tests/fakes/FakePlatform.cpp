/*
 * Installs the fixture's fake profile, serial ports, UI and clock as the global platform before
 * each test and empties the globals after it. Teardown fails the test when scripted answers were
 * left unused. The linked variant adds a fake device on port 3 and opens the link to it.
 */
#include "FakePlatform.h"

#include "link/CommLink.h"

void CFakePlatformTest::SetUp()
{
    g_platform = CPlatform{&m_profile, &m_serial, &m_ui, &m_clock};
    g_pResultWindows = &m_ui;
    theCommLink = CCommLink();
}

void CFakePlatformTest::TearDown()
{
    EXPECT_TRUE(m_ui.m_anAnswers.empty()) << "message box answers left unused";
    EXPECT_TRUE(m_ui.m_afnDialogs.empty()) << "dialog scripts left unused";
    EXPECT_TRUE(m_ui.m_astrPaths.empty()) << "file dialog answers left unused";
    EXPECT_TRUE(m_ui.m_anFilterIndexes.empty()) << "file dialog filters left unused";
    theCommLink = CCommLink();
    g_platform = CPlatform();
    g_pResultWindows = nullptr;
}

void CLinkedPlatformTest::SetUp()
{
    CFakePlatformTest::SetUp();
    // Port 3 matches m_nPort below, so OpenPort finds this device.
    m_pDevice = &m_serial.Add(3);
    // std::ref keeps replies going to the fixture's own instrument, so later changes to it take
    // effect.
    m_pDevice->m_fnRespond = std::ref(m_instrument);
    theCommLink.m_nPort = 3;
    ASSERT_EQ(theCommLink.OpenPort(), 1);
    theCommLink.m_bAlive = 1;
}
