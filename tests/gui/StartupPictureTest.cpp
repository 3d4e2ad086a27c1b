// The window the program starts with, drawn before the instrument is known, against the
// instrument discovery then finds.
#include "FakeClock.h"
#include "FakeProfile.h"
#include "FakeSerial.h"

#include "app/ZRVApp.h"
#include "view/CZRVView.h"
#include "link/CommLink.h"
#include "platform/Platform.h"
#include "qt/MainFrame.h"
#include "qt/QtUserInterface.h"
#include "qt/QtViewWidget.h"

#include <QApplication>
#include <gtest/gtest.h>

// The force labels carry four decimals for the "V6" model and three otherwise: once the
// model is known the window shows its format, without waiting for a New or an Open.
TEST(StartupPictureTest, ForceLabelsFollowTheInstrumentFound)
{
    const CPlatform oldPlatform = g_platform;
    CFakeProfile profile;
    CFakeSerialLayer serial;
    CFakeClock clock;
    {
        CQtUserInterface ui;
        g_platform = {&profile, &serial, &ui, &clock};
        serial.Add(3).m_fnRespond = CFakeInstrument{}; // a "V6"
        profile.WriteProfileInt("System", "COM Port", 3);
        theCommLink = CCommLink();
        theApp = CZRVApp();
        ASSERT_TRUE(theApp.InitInstance());
        QApplication::processEvents();
        ASSERT_EQ(theCommLink.m_nModel, 2);

        CQtViewWidget* pWnd = ui.MainWindow()->ViewWidget();
        const QImage shown = pWnd->Image();
        theApp.m_pView->OnPaint(); // what the window shows for this instrument
        EXPECT_EQ(shown, pWnd->Image()) << "the window still shows the labels of no instrument";
        theApp = CZRVApp();
    }
    theCommLink = CCommLink();
    g_platform = oldPlatform;
}
