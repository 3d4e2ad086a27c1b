/*
 * Tests the COM port command of the run view. Each test queues dialog scripts, fires ID_COM_PORT,
 * and then checks several results: the link's port, alive flag and model; the port names the fake
 * serial layer tried; the value stored in the profile; and any message boxes. The fixture starts
 * on port 3, and a port opens only if a test first adds a fake device for it with m_serial.Add.
 * Scripts run in order, one for each showing of the dialog. m_anAnswers holds the replies to the
 * boxes that failed opens bring up.
 */
#include "RunViewFixture.h"

#include "base/CommandIds.h"
#include "dialogs/ComCfg.h"

#include <vector>

namespace
{

// This is the warning shown after a failed open. Tests compare a whole box text to it, or only the
// start of the text when a fault explanation follows.
constexpr const char* NOT_DETECTED = "USB Port not detected!";

// The instrument on COM3 as start-up left it; other ports are added per test.
class ComPortTest : public RunViewTest
{
protected:
    // Replaces any queued scripts so that only these run, and requires the view to report that it
    // handled the command.
    void ComPort(std::deque<DialogScript> afnScripts)
    {
        m_ui.m_afnDialogs = std::move(afnScripts);
        EXPECT_TRUE(m_pView->OnCmdMsg(ID_COM_PORT));
    }
};

// Checks that communications are off while the dialog is up and what it shows, then types a
// port and presses nButton.
DialogScript ExpectThenChoose(const std::string& strShown, const std::string& strTyped, int nButton)
{
    // Captures by value because the script is run after this function has returned.
    return [=](CDialog& dlg, CFakeDialogControls& controls) {
        // Communication must already be off when the dialog appears, whatever port was open
        // before.
        EXPECT_EQ(theCommLink.m_bAlive, 0);
        EXPECT_EQ(controls.GetText(IDC_COMPORT), strShown);
        controls.SetText(IDC_COMPORT, strTyped);
        dlg.OnCommand(nButton);
    };
}

TEST_F(ComPortTest, OpenedPortEnablesCommunicationsAndIsStored)
{
    // Port 12 now exists on the fake serial layer, so typing COM12 opens it.
    m_serial.Add(12);
    ComPort({ExpectThenChoose("COM3", "COM12", IDOK)});
    EXPECT_EQ(m_ui.m_anDialogIds, std::vector<int>{IDD_COMCFG});
    EXPECT_EQ(theCommLink.m_nPort, 12);
    EXPECT_EQ(theCommLink.m_bAlive, 1);
    // Names are tried with a trailing colon, e.g. "COM12:".
    EXPECT_EQ(m_serial.m_astrTried.back(), "COM12:");
    EXPECT_EQ(m_profile.m_mapValues["System/COM Port"], 12);
    // Opening the port sends nothing to the device, and the model is still expected to be 2
    // afterwards.
    EXPECT_EQ(m_serial.Device(12).m_strWritten, "") << "no identification";
    EXPECT_EQ(theCommLink.m_nModel, 2);
    EXPECT_TRUE(m_ui.m_aBoxes.empty());
}

TEST_F(ComPortTest, PortThatDoesNotOpenShowsTheDialogAgainUntilCancel)
{
    // The dialog is shown three times. "USB" opens nothing, and COM7 has no device; each failure
    // is answered with OK. The third showing is cancelled.
    m_ui.m_anAnswers = {IDOK, IDOK};
    ComPort({ExpectThenChoose("COM3", "USB", IDOK), ExpectThenChoose("USB", "COM7", IDOK),
             ExpectThenChoose("COM7", "COM7", IDCANCEL)});
    EXPECT_EQ(m_ui.Texts(), (std::vector<std::string>{NOT_DETECTED, NOT_DETECTED}));
    EXPECT_EQ(m_ui.m_aBoxes[0].m_nType, MB_ICONEXCLAMATION);
    // A text with no number causes no try, so the last name tried comes from the COM7 attempt.
    EXPECT_EQ(m_serial.m_astrTried.back(), "COM7:") << "a text without a number opens nothing";
    EXPECT_EQ(theCommLink.m_bAlive, 0);
    // After a cancel, no port is written to the profile.
    EXPECT_FALSE(m_profile.Has("System/COM Port"));
}

TEST_F(ComPortTest, PortThatIsGoneSaysWhereItsLinkPoints)
{
    // The fault for COM7 carries a link path and the Missing kind. The box text then adds "<path>:
    // missing. " after a blank line.
    m_serial.m_mapFaults["COM7:"] = {"COM7", "/dev/serial/by-id/usb-X", EPortFault::Missing, ""};
    m_ui.m_anAnswers = {IDOK, IDOK};
    ComPort({ExpectThenChoose("COM3", "COM7", IDOK), ExpectThenChoose("COM7", "USB", IDOK),
             ExpectThenChoose("USB", "USB", IDCANCEL)});
    ASSERT_EQ(m_ui.Texts().size(), 2u);
    const std::string strStart =
        std::string(NOT_DETECTED) + "\n\n/dev/serial/by-id/usb-X: missing. ";
    EXPECT_EQ(m_ui.Texts()[0].substr(0, strStart.size()), strStart);
    // The second failure, "USB", tried no port, so its box holds only the plain warning.
    EXPECT_EQ(m_ui.Texts()[1], NOT_DETECTED) << "no port tried: nothing to explain";
}

TEST_F(ComPortTest, RetryWithAPortThatOpens)
{
    m_ui.m_anAnswers = {IDOK};
    // COM9 has no device and fails, and that box is answered OK. COM3 then opens, and 3 is the
    // port stored.
    ComPort({ExpectThenChoose("COM3", "COM9", IDOK), ExpectThenChoose("COM9", "COM3", IDOK)});
    EXPECT_EQ(theCommLink.m_bAlive, 1);
    EXPECT_EQ(m_profile.m_mapValues["System/COM Port"], 3);
}

TEST_F(ComPortTest, CancelLeavesCommunicationsDisabledAndThePortAlone)
{
    ComPort({Press(IDCANCEL)});
    EXPECT_EQ(theCommLink.m_bAlive, 0);
    EXPECT_EQ(theCommLink.m_nPort, 3);
    // No profile write happens at all, not even of the unchanged port.
    EXPECT_EQ(m_profile.m_nWrites, 0);
}

} // namespace
