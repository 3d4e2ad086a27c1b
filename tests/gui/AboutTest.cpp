// The About box through the real dialog host.
#include "ModalDriver.h"

#include "base/CommandIds.h"
#include "app/ZRVApp.h"
#include "platform/Platform.h"
#include "qt/QtDialogHost.h"
#include "qt/QtUserInterface.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(AboutTest, ShowsIconProductAndVersionAndClosesWithOk)
{
    CQtUserInterface ui;
    // The global platform is saved, given the real Qt user interface and restored at the end.
    const CPlatform oldPlatform = g_platform;
    g_platform.m_pUi = &ui;
    bool bSeen = false;
    // Both command ids must bring up the box. bSeen is reset after each one, so the second id has
    // to show it too.
    for (int nId : {ID_APP_ABOUT, ID_MENU_ABOUT})
    {
        WhenModal([&](QWidget* pModal) {
            bSeen = true;
            EXPECT_EQ(pModal->windowTitle(), "About Zorvantellique");
            auto* pLine = pModal->findChild<QLabel*>(CQtDialogHost::ControlName(1035));
            ASSERT_NE(pLine, nullptr);
            EXPECT_EQ(pLine->text(), "Zorvantellique  Version 4.01");
            bool bIcon = false;
            // Any label carrying a pixmap counts as the application's icon.
            for (QLabel* pLabel : pModal->findChildren<QLabel*>())
                bIcon |= !pLabel->pixmap().isNull();
            EXPECT_TRUE(bIcon) << "the application's icon";
            auto* pOk = pModal->findChild<QPushButton*>(CQtDialogHost::ControlName(IDOK));
            ASSERT_NE(pOk, nullptr);
            EXPECT_TRUE(pOk->isDefault());
            // Clicking the default OK button closes the box.
            pOk->click();
        });
        // OnCmdMsg must report the command as handled.
        EXPECT_TRUE(theApp.OnCmdMsg(nId));
        EXPECT_TRUE(bSeen) << nId;
        bSeen = false;
    }
    g_platform = oldPlatform;
}
