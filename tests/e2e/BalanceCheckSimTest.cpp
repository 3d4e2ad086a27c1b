// Test, Check Balance in the real main window against zrv-sim whose lift balance reads 3 %
// high: the known loads are hung through the instrument's load file, the dialog is driven
// with keys and clicks, and the gain found is 1.03 within its interval.
#include "../gui/HostControls.h"
#include "../gui/MainFrameKeys.h"
#include "../gui/ModalDriver.h"
#include "SimFrameFixture.h"

#include "app/ZRVApp.h"
#include "base/CommandIds.h"
#include "dialogs/BalanceDlg.h"
#include "link/CommLink.h"
#include "qt/MainFrame.h"
#include "qt/QtUserInterface.h"
#include "view/CZRVView.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{
class BalanceCheckSimTest : public CSimFrameTest
{
protected:
    void SetUp() override
    {
        CSimTest::SetUp();
        HangLift("0");
        StartSim({"--model", "2", "--gain-lift", "1.03", "--load-file", LoadFile()});
        OpenFrame();
    }

    QString LoadFile() const { return m_dir.filePath("loads"); }
    // The known lift load the instrument has hung, in pounds.
    void HangLift(const char* pszPounds)
    {
        QFile file(LoadFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(pszPounds) + " 0\n");
    }
    static void RunWhile(const std::function<bool()>& fnBusy)
    {
        QDeadlineTimer deadline(15000);
        while (fnBusy() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        ASSERT_FALSE(fnBusy());
    }
    void ReadLoad(QWidget* pDialog, const char* pszPounds, int nKey)
    {
        HangLift(pszPounds);
        Control<QLineEdit>(pDialog, IDC_BALANCE_LOAD)->setFocus();
        TypeKey(pDialog, Qt::Key_Backspace);
        TypeKey(pDialog, nKey);
        TypeKey(pDialog, Qt::Key_Return); // Read is the default button
        auto* pStep = Control<QLabel>(pDialog, IDC_BALANCE_STEP);
        ASSERT_TRUE(pStep->text().startsWith("Reading")) << pStep->text().toStdString();
        RunWhile([pStep] { return pStep->text().startsWith("Reading"); });
    }
};
} // namespace

TEST_F(BalanceCheckSimTest, FindsTheLiftGainWithinItsResidual)
{
    TypeKey(m_pFrame, Qt::Key_Z);
    RunWhile([this] { return m_pView->IsZeroing(); });

    WhenModal(
        [this](QWidget* pDialog) {
            ASSERT_TRUE(Activate(pDialog));
            ReadLoad(pDialog, "1", Qt::Key_1);
            ReadLoad(pDialog, "2", Qt::Key_2);
            if (const QString strDir = qEnvironmentVariable("ZRV_SCREENSHOT_DIR");
                !strDir.isEmpty())
                pDialog->grab().save(strDir + "/balance-check-dialog.png");
            Control<QCheckBox>(pDialog, IDC_BALANCE_APPLY)->setFocus();
            TypeKey(pDialog, Qt::Key_Space);
            ClickMouse(Control<QPushButton>(pDialog, IDOK), QPoint(5, 5), Qt::LeftButton);
        },
        m_pFrame);
    QAction* pTitle = m_pFrame->menuBar()->actions()[2];
    m_pFrame->menuBar()->setActiveAction(pTitle);
    pTitle->menu()->setActiveAction(m_pFrame->CommandAction(ID_CHECK_BALANCE));
    TypeKey(pTitle->menu(), Qt::Key_Return);

    // The kept gain and its interval, in millionths: 1.03 within the interval, which the
    // readings' thousandths of a pound keep small.
    const double dGain = m_profile.m_mapValues["System/Lift Gain"] / 1e6;
    const double dHalfWidth = m_profile.m_mapValues["System/Lift Gain Interval"] / 1e6;
    EXPECT_NEAR(dGain, 1.03, std::max(dHalfWidth, 1e-6));
    EXPECT_LT(dHalfWidth, 0.01);
    EXPECT_EQ(m_pFrame->GainPane()->text(), "CAL");
}
