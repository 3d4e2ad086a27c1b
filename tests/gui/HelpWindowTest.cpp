// The manual in its help window, opened the ways a user opens it.
#include "FakeClock.h"
#include "FakeSerial.h"
#include "MainFrameKeys.h"

#include "base/CommandIds.h"
#include "app/ZRVApp.h"
#include "link/CommLink.h"
#include "platform/Platform.h"
#include "qt/HelpWindow.h"
#include "qt/MainFrame.h"
#include "qt/QtUserInterface.h"
#include "view/CZRVView.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace
{
// The program's own main window and routing, communications disabled.
class HelpWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old platform is saved so TearDown can restore it; the profile slot is null, and the
        // serial layer and clock are fakes.
        m_oldPlatform = g_platform;
        g_platform = {nullptr, &m_serial, &m_ui, &m_clock};
        theCommLink = CCommLink();
        {
            // The raw pointer is published in theApp before the unique_ptr moves into the main
            // window, which then owns the view.
            auto pView = std::make_unique<CZRVView>();
            theApp.m_pView = pView.get();
            m_ui.CreateMainWindow(std::move(pView));
        }
        ASSERT_TRUE(Activate(m_ui.MainWindow()));
    }
    void TearDown() override
    {
        // theApp.m_pView is cleared before the platform is restored, so no stale view pointer
        // outlives the test.
        theApp.m_pView = nullptr;
        g_platform = m_oldPlatform;
    }

    // Presses F1 in the main window; the help window it brought up.
    CHelpWindow* PressF1()
    {
        TypeKey(m_ui.MainWindow(), Qt::Key_F1);
        QApplication::processEvents();
        return m_ui.HelpWindow();
    }
    static std::string Page(CHelpWindow* pHelp)
    {
        // The browser's current source as text, for example "qrc:/help/manual/index.md".
        return pHelp->Browser()->source().toString().toStdString();
    }

    CPlatform m_oldPlatform;
    CFakeSerialLayer m_serial;
    CFakeClock m_clock;
    CQtUserInterface m_ui;
};
} // namespace

TEST_F(HelpWindowTest, F1ShowsTheFirstPageAndLinksLeadOnAndBack)
{
    CHelpWindow* pHelp = PressF1();
    ASSERT_NE(pHelp, nullptr);
    EXPECT_TRUE(pHelp->isVisible());
    EXPECT_EQ(pHelp->windowTitle(), "Zorvantellique Help");
    EXPECT_EQ(Page(pHelp), "qrc:/help/manual/index.md");
    EXPECT_TRUE(pHelp->Browser()->toPlainText().startsWith("Zorvantellique Help\n"));
    EXPECT_EQ(pHelp->Contents()->currentRow(), 0);
    // At least ten contents entries are expected: the first page plus nine chapters.
    EXPECT_GE(pHelp->Contents()->count(), 10) << "the first page and nine chapters";

    // Tab selects the page's first link and Enter follows it, as in any help viewer.
    ASSERT_TRUE(Activate(pHelp));
    TypeKey(pHelp, Qt::Key_Tab);
    TypeKey(pHelp, Qt::Key_Return);
    EXPECT_EQ(Page(pHelp), "qrc:/help/manual/01-getting-started.md");
    EXPECT_TRUE(
        pHelp->Browser()->toPlainText().startsWith("Getting started with the virtual instrument\n"))
        << "a Markdown page, not its source";
    EXPECT_EQ(pHelp->Contents()->currentItem()->text(),
              "Getting started with the virtual instrument");

    // Alt+Left goes back to the first page and Alt+Right forward again, through the browser's
    // history.
    TypeKey(pHelp, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Page(pHelp), "qrc:/help/manual/index.md");
    TypeKey(pHelp, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Page(pHelp), "qrc:/help/manual/01-getting-started.md");
}

TEST_F(HelpWindowTest, TheKeyTheButtonAndTheMenuRaiseTheSameWindow)
{
    CHelpWindow* pHelp = PressF1();
    ASSERT_NE(pHelp, nullptr);
    // Moves to another page so the check below can tell whether raising the window navigates
    // anywhere.
    pHelp->Contents()->setCurrentRow(2);
    const std::string strPage = Page(pHelp);
    ASSERT_TRUE(Activate(m_ui.MainWindow()));
    // Both the contents command and the Help menu command must bring the existing window forward
    // rather than open a second one.
    for (int nId : {ID_HELP_CONTENTS, ID_MENU_HELP})
    {
        m_ui.MainWindow()->CommandAction(nId)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(m_ui.HelpWindow(), pHelp) << nId;
        EXPECT_EQ(QApplication::activeWindow(), pHelp) << nId;
        EXPECT_EQ(Page(pHelp), strPage) << "the page the user was reading stays";
        ASSERT_TRUE(Activate(m_ui.MainWindow()));
    }
    EXPECT_EQ(PressF1(), pHelp);
}

TEST_F(HelpWindowTest, CtrlFFindsOnThePageAndRoundsAgain)
{
    CHelpWindow* pHelp = PressF1();
    ASSERT_NE(pHelp, nullptr);
    ASSERT_TRUE(Activate(pHelp));
    TypeKey(pHelp, Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), pHelp->FindField());
    for (int nKey : {Qt::Key_T, Qt::Key_E, Qt::Key_S, Qt::Key_T})
        TypeKey(pHelp, nKey);
    TypeKey(pHelp, Qt::Key_Return);
    const QTextCursor first = pHelp->Browser()->textCursor();
    EXPECT_EQ(first.selectedText().toLower(), "test");
    // Every later Enter moves on, and after the last match the first comes again.
    int nMatches = 1;
    // Counts Enters until the cursor returns to the first match; the cap of 100 bounds the loop if
    // the search never wraps, and the check below then fails.
    for (; nMatches < 100; ++nMatches)
    {
        TypeKey(pHelp, Qt::Key_Return);
        if (pHelp->Browser()->textCursor().position() == first.position())
            break;
    }
    // More than one step is needed before the cursor returns, so the page must hold at least two
    // matches.
    EXPECT_GT(nMatches, 1);
    EXPECT_LT(nMatches, 100);

    pHelp->FindField()->setText("no such words here");
    // FindNext reports false when the text occurs nowhere on the page.
    EXPECT_FALSE(pHelp->FindNext());
}
