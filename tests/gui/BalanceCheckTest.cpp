// Test, Check Balance in the real main window against a fake "V6" instrument: the menu item,
// the dialog's keys and buttons, the gains kept in the settings, applied to the readings with
// the "CAL" pane on, and removed again.
#include "FakeSerial.h"
#include "HostControls.h"
#include "LinkedFrameFixture.h"
#include "MainFrameKeys.h"
#include "ModalDriver.h"

#include "base/CommandIds.h"
#include "base/FixedFormat.h"
#include "dialogs/BalanceDlg.h"
#include "model/WindSpeed.h"
#include "qt/MainFrame.h"
#include "view/CZRVView.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
// The test view with its run table reachable.
class CBalanceView : public CZRVView
{
public:
    double LiftAt(int nSlot) const { return m_curLift.m_adRun[nSlot]; }
};

void RunEvents(int nMs)
{
    QEventLoop loop;
    QTimer::singleShot(nMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// The fake instrument's "H" reply: 12.5 mph, drag, lift.
CFakeInstrument Reading(double dLift)
{
    CFakeInstrument instrument;
    instrument.m_strReading = "12.5,0.25," + FormatFixed(dLift, 0, 4);
    return instrument;
}

class BalanceCheckTest : public CLinkedFrameTest<CBalanceView>
{
protected:
    // Z, and the program's clock moved over the view's real ticks until the zero is held:
    // lift -0.1, drag 0.25.
    void Zero()
    {
        TypeKey(m_pFrame.get(), Qt::Key_Z);
        RunClockWhile([this] { return m_pView->IsZeroing(); });
        ASSERT_EQ(m_pFrame->ZeroPane()->text(), "ZERO");
    }
    void RunClockWhile(const std::function<bool()>& fnBusy)
    {
        QDeadlineTimer deadline(20000);
        while (fnBusy() && !deadline.hasExpired())
        {
            m_clock.Advance(SAMPLE_PERIOD_MS);
            RunEvents(SAMPLE_PERIOD_MS / 10);
        }
        ASSERT_FALSE(fnBusy());
    }
    // Test, Check Balance from the menu bar with the keys; fnUse plays the user of what
    // comes up.
    void OpenCheckBalance(std::function<void(QWidget*)> fnUse)
    {
        ASSERT_TRUE(Activate(m_pFrame.get()));
        WhenModal(std::move(fnUse), m_pFrame.get());
        QAction* pTitle = m_pFrame->menuBar()->actions()[2];
        m_pFrame->menuBar()->setActiveAction(pTitle);
        QMenu* pTest = pTitle->menu();
        ASSERT_TRUE(pTest->isVisible());
        pTest->setActiveAction(m_pFrame->CommandAction(ID_CHECK_BALANCE));
        TypeKey(pTest, Qt::Key_Return);
    }
    // Types a known load and presses Read; the instrument's lift reads dLift meanwhile.
    void ReadLoad(QWidget* pDialog, int nDigit, double dLift)
    {
        m_pDevice->m_fnRespond = Reading(dLift);
        auto* pLoad = Control<QLineEdit>(pDialog, IDC_BALANCE_LOAD);
        pLoad->setFocus();
        TypeKey(pDialog, Qt::Key_Backspace);
        TypeKey(pDialog, Qt::Key_0 + nDigit);
        ClickMouse(Control<QPushButton>(pDialog, IDC_BALANCE_READ), QPoint(5, 5), Qt::LeftButton);
        auto* pStep = Control<QLabel>(pDialog, IDC_BALANCE_STEP);
        ASSERT_TRUE(pStep->text().startsWith("Reading the lift for 3 s"))
            << pStep->text().toStdString();
        RunClockWhile([pStep] { return pStep->text().startsWith("Reading"); });
    }
    // A tick's sample at 12.5 mph with the smoothing already at 12.5 mph and dExpected: the
    // recorded lift is dExpected only when the reading after the zero and gains is too.
    double SampledLift(double dExpected)
    {
        m_pDevice->m_fnRespond = Reading(0.93); // 1.03 lbs after the zero of -0.1
        m_pView->m_dFiltWind = 12.5;
        m_pView->m_dFiltLift = dExpected;
        m_pView->SampleTick();
        return m_pView->LiftAt(125);
    }
};
} // namespace

TEST_F(BalanceCheckTest, AGainCheckedAppliedAndRemovedThroughTheDialog)
{
    Zero();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_pFrame->GainPane()->text(), "");
    QString strPoints;
    OpenCheckBalance([&](QWidget* pDialog) {
        EXPECT_EQ(Control<QLabel>(pDialog, IDC_BALANCE_LAST)->text(), "No balance check is kept.");
        // A balance reading 3 % high: 1 and 2 lbs read 1.03 and 2.06 after the zero.
        ReadLoad(pDialog, 1, -0.1 + 1.03);
        ReadLoad(pDialog, 2, -0.1 + 2.06);
        strPoints = Control<QLabel>(pDialog, IDC_BALANCE_POINTS)->text();
        ClickMouse(Control<QCheckBox>(pDialog, IDC_BALANCE_APPLY), QPoint(5, 5), Qt::LeftButton);
        ClickMouse(Control<QPushButton>(pDialog, IDOK), QPoint(5, 5), Qt::LeftButton);
    });
    EXPECT_TRUE(strPoints.contains("load 1.0000, read 1.0300, residual +0.0000"))
        << strPoints.toStdString();
    EXPECT_TRUE(strPoints.contains("load 2.0000, read 2.0600, residual +0.0000"));
    EXPECT_TRUE(strPoints.contains(QString::fromUtf8("gain 1.0300 \u00b1 0.0000 (95 %)")));
    EXPECT_TRUE(strPoints.contains("Drag (lbs): no load read"));

    // Kept, applied: the pane is on and every reading is divided by the gain.
    EXPECT_EQ(m_profile.m_mapValues["System/Lift Gain"], 1030000);
    EXPECT_EQ(m_profile.m_mapValues["System/Drag Gain"], 0);
    EXPECT_EQ(m_profile.m_mapValues["System/Balance Gains Applied"], 1);
    EXPECT_GT(m_profile.m_mapValues["System/Balance Check Date"], 20250000);
    EXPECT_EQ(m_pFrame->GainPane()->text(), "CAL");
    EXPECT_NEAR(SampledLift(1.0), 1.0, 1e-9);

    // Opened again: the kept check is shown; unticking the switch removes the gains.
    OpenCheckBalance([&](QWidget* pDialog) {
        EXPECT_TRUE(
            Control<QLabel>(pDialog, IDC_BALANCE_LAST)
                ->text()
                .contains(QString::fromUtf8("lift gain 1.0300 \u00b1 0.0000, drag not checked.")));
        auto* pApply = Control<QCheckBox>(pDialog, IDC_BALANCE_APPLY);
        EXPECT_TRUE(pApply->isChecked());
        ClickMouse(pApply, QPoint(5, 5), Qt::LeftButton);
        ClickMouse(Control<QPushButton>(pDialog, IDOK), QPoint(5, 5), Qt::LeftButton);
    });
    EXPECT_EQ(m_pFrame->GainPane()->text(), "");
    EXPECT_EQ(m_profile.m_mapValues["System/Balance Gains Applied"], 0);
    EXPECT_EQ(m_profile.m_mapValues["System/Lift Gain"], 1030000) << "the check stays kept";
    EXPECT_NEAR(SampledLift(1.03), 1.03, 1e-9);
}

TEST_F(BalanceCheckTest, OneLoadGivesNoGainAndNothingIsKept)
{
    Zero();
    ASSERT_FALSE(HasFatalFailure());
    QString strPoints;
    OpenCheckBalance([&](QWidget* pDialog) {
        ReadLoad(pDialog, 1, -0.1 + 1.03);
        strPoints = Control<QLabel>(pDialog, IDC_BALANCE_POINTS)->text();
        ClickMouse(Control<QCheckBox>(pDialog, IDC_BALANCE_APPLY), QPoint(5, 5), Qt::LeftButton);
        ClickMouse(Control<QPushButton>(pDialog, IDOK), QPoint(5, 5), Qt::LeftButton);
    });
    EXPECT_TRUE(strPoints.contains("Hang at least two known loads")) << strPoints.toStdString();
    EXPECT_FALSE(m_profile.Has("System/Lift Gain") &&
                 m_profile.m_mapValues["System/Lift Gain"] != 0);
    EXPECT_EQ(m_pFrame->GainPane()->text(), "");
}

TEST_F(BalanceCheckTest, TheNextAxisButtonGoesOnceTheDragIsBeingChecked)
{
    Zero();
    ASSERT_FALSE(HasFatalFailure());
    OpenCheckBalance([&](QWidget* pDialog) {
        auto* pNext = Control<QPushButton>(pDialog, IDC_BALANCE_NEXT);
        EXPECT_TRUE(pNext->isVisible());
        EXPECT_EQ(pNext->text(), "&Next: Drag");
        ClickMouse(pNext, QPoint(5, 5), Qt::LeftButton);
        const QString strStep = Control<QLabel>(pDialog, IDC_BALANCE_STEP)->text();
        EXPECT_TRUE(strStep.startsWith("Drag: hang a known load")) << strStep.toStdString();
        EXPECT_FALSE(pNext->isVisible()) << "no axis comes after the drag";
        ClickMouse(Control<QPushButton>(pDialog, IDCANCEL), QPoint(5, 5), Qt::LeftButton);
    });
    // A new check starts on the lift again, with the button.
    OpenCheckBalance([&](QWidget* pDialog) {
        EXPECT_TRUE(Control<QPushButton>(pDialog, IDC_BALANCE_NEXT)->isVisible());
        ClickMouse(Control<QPushButton>(pDialog, IDCANCEL), QPoint(5, 5), Qt::LeftButton);
    });
}

TEST_F(BalanceCheckTest, RefusedWithTheWindOnOrWithoutAZero)
{
    struct CCase
    {
        bool m_bWindRunning;
        const char* m_pszMessage;
    };
    for (const CCase& testCase :
         {CCase{false, "Zero the forces with nothing hung on the balance (Test, Zero Forces) "
                       "before checking it."},
          CCase{true, "Stop the wind before checking the balance."}})
    {
        theCommLink.m_bRunning = testCase.m_bWindRunning ? 1 : 0;
        QString strText;
        OpenCheckBalance([&](QWidget* pModal) {
            auto* pBox = qobject_cast<QMessageBox*>(pModal);
            ASSERT_NE(pBox, nullptr);
            strText = pBox->text();
            pBox->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(strText, testCase.m_pszMessage);
    }
    theCommLink.m_bRunning = 0;
}

TEST_F(BalanceCheckTest, BadGainSettingsAreIgnored)
{
    struct CCase
    {
        int m_nLiftGain;
        bool m_bApplied;
    };
    for (const CCase& testCase :
         {CCase{0, false}, CCase{-1030000, false}, CCase{100, false}, CCase{1030000, true}})
    {
        m_profile.m_mapValues["System/Lift Gain"] = testCase.m_nLiftGain;
        m_profile.m_mapValues["System/Balance Gains Applied"] = 1;
        m_pView->LoadBalanceGains();
        EXPECT_EQ(m_pView->AreGainsApplied(), testCase.m_bApplied) << testCase.m_nLiftGain;
        EXPECT_EQ(m_pFrame->GainPane()->text(), testCase.m_bApplied ? "CAL" : "")
            << testCase.m_nLiftGain;
    }
}
