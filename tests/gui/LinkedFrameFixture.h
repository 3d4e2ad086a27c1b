/*
 * Builds the real CMainFrame around a TView, with the global platform's profile, serial layer,
 * user interface and clock swapped for fakes and a fake instrument on port 3. SetUp opens that
 * port through theCommLink, marks the link alive with model 2, creates and activates the frame,
 * runs OnInitialUpdate, and only then publishes the view in theApp. TearDown reverses this order:
 * it stops sampling, clears theApp.m_pView, and destroys the frame before it resets the link and
 * restores the saved platform. m_pView is a non-owning pointer into the frame's view.
 */
#pragma once

#include "FakeClock.h"
#include "FakeProfile.h"
#include "FakeSerial.h"
#include "MainFrameKeys.h"
#include "app/ZRVApp.h"
#include "link/CommLink.h"
#include "platform/Platform.h"
#include "qt/MainFrame.h"
#include "qt/QtUserInterface.h"

#include <gtest/gtest.h>

#include <memory>

// The real frame around a view of type TView, message boxes from the Qt desktop and the "V6"
// instrument on a fake COM3, communications enabled, wind stopped.
template <class TView>
class CLinkedFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldPlatform = g_platform;
        g_platform = {&m_profile, &m_serial, &m_ui, &m_clock};
        m_pDevice = &m_serial.Add(3);
        m_pDevice->m_fnRespond = CFakeInstrument{};
        theCommLink = CCommLink();
        theCommLink.m_nPort = 3;
        ASSERT_EQ(theCommLink.OpenPort(), 1);
        theCommLink.m_bAlive = 1;
        theCommLink.m_nModel = 2;

        auto pView = std::make_unique<TView>();
        m_pView = pView.get();
        m_pFrame = std::make_unique<CMainFrame>(std::move(pView));
        ASSERT_TRUE(Activate(m_pFrame.get()));
        m_pView->OnInitialUpdate();
        theApp.m_pView = m_pView;
    }
    void TearDown() override
    {
        if (m_pView != nullptr)
            m_pView->StopSampling();
        theApp.m_pView = nullptr;
        m_pFrame.reset();
        theCommLink = CCommLink();
        g_platform = m_oldPlatform;
    }

    CPlatform m_oldPlatform;
    CFakeProfile m_profile;
    CFakeSerialLayer m_serial;
    CFakeDevice* m_pDevice = nullptr;
    CQtUserInterface m_ui;
    CFakeClock m_clock;
    std::unique_ptr<CMainFrame> m_pFrame;
    TView* m_pView = nullptr;
};
