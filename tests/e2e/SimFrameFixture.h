#pragma once

// The real main window on zrv-sim's port: the real frame, view, dialog host and serial code,
// and the commands the instrument received, to compare with what the user did.
#include "../gui/MainFrameKeys.h"
#include "E2eFixture.h"

#include "app/ZRVApp.h"
#include "link/CommLink.h"
#include "qt/MainFrame.h"
#include "qt/QtUserInterface.h"
#include "view/CZRVView.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class CSimFrameTest : public CSimTest<CQtUserInterface>
{
protected:
    void TearDown() override
    {
        theApp = CZRVApp();
        CSimTest::TearDown();
    }

    // Once zrv-sim runs: finds it and opens the main window on a new view, active.
    void OpenFrame()
    {
        ASSERT_EQ(theCommLink.ScanPorts(), 3);
        theCommLink.m_bAlive = 1;
        theApp = CZRVApp();
        auto pView = std::make_unique<CZRVView>();
        m_pView = pView.get();
        theApp.m_pView = m_pView;
        m_ui.CreateMainWindow(std::move(pView));
        m_pFrame = m_ui.MainWindow();
        ASSERT_TRUE(Activate(m_pFrame));
    }

    // The commands the instrument received since the last call.
    std::vector<std::string> Received()
    {
        const std::string strAll = ReceivedBytes();
        const std::string strNew = strAll.substr(std::min(m_nSeen, strAll.size()));
        m_nSeen = strAll.size();
        return Commands(strNew);
    }

    CZRVView* m_pView = nullptr;
    CMainFrame* m_pFrame = nullptr;

private:
    size_t m_nSeen = 0;
};
