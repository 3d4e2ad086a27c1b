// The real main window, built from the program's tables: menu, keys, toolbar, status bar,
// caption and placement.
#include "MainFrameKeys.h"
#include "ModalDriver.h"

#include "base/CommandIds.h"
#include "app/FramePlacement.h"
#include "app/Resources.h"
#include "view/CZRVView.h"
#include "qt/Artwork.h"
#include "qt/MainFrame.h"
#include "qt/QtViewWidget.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// The frame with every command it issues recorded instead of run.
class MainFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = std::make_unique<CMainFrame>(std::make_unique<CZRVView>());
        // Every command path (menu, key, toolbar) ends in this recorder, so the tests see which
        // ids were issued while nothing actually runs.
        m_pFrame->m_fnCommand = [this](int nId) { m_anCommands.push_back(nId); };
        ASSERT_TRUE(Activate(m_pFrame.get()));
    }

    // Ids of the toolbar's entries left to right, 0 for a separator.
    std::vector<int> ToolbarIds() const
    {
        std::vector<int> anIds;
        for (QAction* pAction : m_pFrame->ToolBar()->actions())
            anIds.push_back(pAction->isSeparator() ? 0 : pAction->objectName().mid(2).toInt());
        return anIds;
    }

    std::unique_ptr<CMainFrame> m_pFrame;
    std::vector<int> m_anCommands;
};

// Maps the accelerator table's FSHIFT, FCONTROL and FALT bits to Qt modifiers; other bits are
// ignored, and 0 gives no modifier.
Qt::KeyboardModifiers ModifiersOf(unsigned nModifiers)
{
    Qt::KeyboardModifiers modifiers;
    if (nModifiers & FSHIFT)
        modifiers |= Qt::ShiftModifier;
    if (nModifiers & FCONTROL)
        modifiers |= Qt::ControlModifier;
    if (nModifiers & FALT)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

// The accelerator table's keys as Qt names them, written out here on their own so that a
// wrong mapping in the frame shows.
int QtKeyOf(int nKey)
{
    const std::map<int, int> mapKeys = {
        {VK_BACK, Qt::Key_Backspace}, {VK_PRIOR, Qt::Key_PageUp},  {VK_NEXT, Qt::Key_PageDown},
        {VK_HOME, Qt::Key_Home},      {VK_LEFT, Qt::Key_Left},     {VK_UP, Qt::Key_Up},
        {VK_RIGHT, Qt::Key_Right},    {VK_DOWN, Qt::Key_Down},     {VK_INSERT, Qt::Key_Insert},
        {VK_DELETE, Qt::Key_Delete},  {VK_F1, Qt::Key_F1},         {VK_F6, Qt::Key_F6},
        {VK_F5, Qt::Key_F5},          {VK_ESCAPE, Qt::Key_Escape},
    };
    auto it = mapKeys.find(nKey);
    // Keys missing from the map pass through unchanged, so for letters the table's code must
    // already equal Qt's upper-case character code.
    return it != mapKeys.end() ? it->second : nKey;
}
} // namespace

TEST_F(MainFrameTest, MenuHasEveryItemWithItsMnemonicAndKeyText)
{
    const QList<QAction*> apTitles = m_pFrame->menuBar()->actions();
    // Menus are compared with the MainMenu table in order, and the counts are checked first so the
    // index loops below stay in range.
    ASSERT_EQ(apTitles.size(), static_cast<qsizetype>(MainMenu().size()));
    for (size_t i = 0; i < MainMenu().size(); ++i)
    {
        const CMenuPopup& popup = MainMenu()[i];
        EXPECT_EQ(apTitles[i]->text(), popup.m_pszTitle);
        const QList<QAction*> apItems = apTitles[i]->menu()->actions();
        ASSERT_EQ(apItems.size(), static_cast<qsizetype>(popup.m_aItems.size()))
            << popup.m_pszTitle;
        for (size_t j = 0; j < popup.m_aItems.size(); ++j)
        {
            const CMenuItem& item = popup.m_aItems[j];
            // An id of 0 in the table stands for a separator, which has no text and no command.
            if (item.m_nId == 0)
            {
                EXPECT_TRUE(apItems[j]->isSeparator()) << popup.m_pszTitle << " " << j;
                continue;
            }
            EXPECT_EQ(apItems[j]->text(), item.m_pszText);
            // The key text is only shown: the keys are the accelerator table's.
            EXPECT_TRUE(apItems[j]->shortcut().isEmpty()) << item.m_pszText;
            m_anCommands.clear();
            // Triggering each item must issue exactly its own id, once, and nothing else.
            apItems[j]->trigger();
            EXPECT_EQ(m_anCommands, std::vector<int>{item.m_nId}) << item.m_pszText;
        }
    }
    // Spot checks against the table's own texts.
    EXPECT_EQ(apTitles[2]->menu()->actions()[2]->text(), "S&et Wind speed\tW");
    EXPECT_EQ(apTitles[5]->text(), "Help");
}

TEST_F(MainFrameTest, EveryAcceleratorReachesItsCommand)
{
    for (const CAccelerator& accel : Accelerators())
    {
        m_anCommands.clear();
        // Each accelerator is typed through Qt's own key entry, so the shortcut map and focus
        // handling take part just as for a real key press.
        TypeKey(m_pFrame.get(), QtKeyOf(accel.m_nKey), ModifiersOf(accel.m_nModifiers));
        EXPECT_EQ(m_anCommands, std::vector<int>{accel.m_nId})
            << "key " << accel.m_nKey << " modifiers " << accel.m_nModifiers;
    }
}

TEST_F(MainFrameTest, SingleLettersWorkOverTheViewButNotInADialog)
{
    m_pFrame->ViewWidget()->setFocus();
    // With the view focused, a plain W issues the set-wind-speed command.
    TypeKey(m_pFrame.get(), Qt::Key_W);
    EXPECT_EQ(m_anCommands, std::vector<int>{ID_SET_WIND_SPEED});

    m_anCommands.clear();
    QDialog dialog(m_pFrame.get());
    auto* pEdit = new QLineEdit(&dialog);
    WhenModal(
        [&](QWidget* pModal) {
            pEdit->setFocus();
            for (int nKey : {Qt::Key_W, Qt::Key_S, Qt::Key_C})
                TypeKey(pModal, nKey);
            pModal->close();
        },
        m_pFrame.get());
    dialog.exec();
    // Inside the modal dialog, the same letters reach the focused edit as text and issue no
    // command at all.
    EXPECT_EQ(pEdit->text(), "wsc");
    EXPECT_TRUE(m_anCommands.empty());
}

TEST_F(MainFrameTest, ToolbarHasItsThirteenEntriesImagesTipsAndPrompts)
{
    const std::span<const int> anButtons = ToolbarButtons();
    // The toolbar's order, separators included, must match the ToolbarButtons table exactly.
    EXPECT_EQ(ToolbarIds(), std::vector<int>(anButtons.begin(), anButtons.end()));
    QToolBar* pToolBar = m_pFrame->ToolBar();
    EXPECT_EQ(pToolBar->objectName(), "id59392");
    EXPECT_EQ(pToolBar->iconSize(), QSize(50, 50));
    EXPECT_TRUE(pToolBar->isMovable());
    EXPECT_TRUE(pToolBar->isFloatable());
    EXPECT_EQ(pToolBar->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_EQ(m_pFrame->toolBarArea(pToolBar), Qt::TopToolBarArea);

    const QImage strip = ToolbarStrip().toImage();
    // The strip holds ten 50-pixel images side by side, one for each button that is not a
    // separator.
    EXPECT_EQ(strip.size(), QSize(500, 50));
    int nImage = 0;
    for (int nId : anButtons)
    {
        if (nId == 0)
            continue;
        QAction* pAction = m_pFrame->CommandAction(nId);
        ASSERT_NE(pAction, nullptr) << nId;
        EXPECT_EQ(pAction->toolTip(), CommandTip(nId));
        EXPECT_EQ(pAction->statusTip(), CommandPrompt(nId));
        // nImage advances only on buttons, so the third button's icon, for example, is compared
        // with the strip's pixels from x 100 to 149.
        EXPECT_EQ(pAction->icon().pixmap(50, 50).toImage().convertToFormat(strip.format()),
                  strip.copy(50 * nImage++, 0, 50, 50))
            << nId;
        m_anCommands.clear();
        // Clicking the real tool button must issue exactly the command of its action.
        qobject_cast<QToolButton*>(pToolBar->widgetForAction(pAction))->click();
        EXPECT_EQ(m_anCommands, std::vector<int>{nId});
    }
}

TEST_F(MainFrameTest, ViewToolbarHidesAndShowsWithItsCheckMark)
{
    // The recorder is replaced by the frame's own routing, so the toggle really hides and shows
    // the toolbar.
    m_pFrame->m_fnCommand = [this](int nId) { m_pFrame->OnCommand(nId); };
    QAction* pItem = m_pFrame->CommandAction(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(pItem->isChecked());
    pItem->trigger();
    EXPECT_FALSE(m_pFrame->ToolBar()->isVisible());
    EXPECT_FALSE(pItem->isChecked());
    pItem->trigger();
    EXPECT_TRUE(m_pFrame->ToolBar()->isVisible());
    EXPECT_TRUE(pItem->isChecked());
}

TEST_F(MainFrameTest, PromptsWhileOverAnItemAndReadyAfterwards)
{
    QStatusBar* pStatus = m_pFrame->statusBar();
    EXPECT_EQ(pStatus->objectName(), "id59393");
    m_pFrame->ViewWidget()->SetStatusText("Wind 12.0 mph");
    EXPECT_EQ(m_pFrame->MessageText(), "Wind 12.0 mph");

    // Hovering a toolbar action shows its prompt; the empty status-tip event sent next, as on
    // leaving, brings back "Ready".
    m_pFrame->CommandAction(ID_STOP_WIND)->showStatusText(m_pFrame->ToolBar());
    EXPECT_EQ(m_pFrame->MessageText(), "Return Wind speed to Zero");
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(m_pFrame->ToolBar(), &leave);
    EXPECT_EQ(m_pFrame->MessageText(), "Ready");

    // Test, Clear Graph: opened from the menu bar, with the pointer on the item.
    QAction* pTitle = m_pFrame->menuBar()->actions()[2];
    // Activating the third menu title opens its menu, just as a click on the menu bar does.
    m_pFrame->menuBar()->setActiveAction(pTitle);
    QMenu* pTest = pTitle->menu();
    ASSERT_TRUE(pTest->isVisible());
    pTest->setActiveAction(m_pFrame->CommandAction(ID_CLEAR_GRAPH));
    EXPECT_EQ(m_pFrame->MessageText(), "Clear graph results");
    pTest->hide();
    // Closing the menu restores "Ready", not the wind text set earlier.
    EXPECT_EQ(m_pFrame->MessageText(), "Ready");

    m_pFrame->ViewWidget()->SetStatusText("Wind speed is Zero");
    // Text the view sets afterwards replaces "Ready" again.
    EXPECT_EQ(m_pFrame->MessageText(), "Wind speed is Zero");
}

TEST_F(MainFrameTest, StatusBarHasTheZeroCalAndTheThreeLockPanes)
{
    QStringList astrPanes;
    for (QLabel* pLabel : m_pFrame->statusBar()->findChildren<QLabel*>())
        if (!pLabel->objectName().isEmpty())
            astrPanes << pLabel->objectName();
    astrPanes.sort();
    EXPECT_EQ(astrPanes, (QStringList{"CAL", "CAP", "NUM", "SCRL", "ZERO"}));
    // The zero pane is empty until the view reports offsets held.
    EXPECT_EQ(m_pFrame->ZeroPane()->text(), "");
    m_pFrame->ViewWidget()->SetZeroIndicator(true);
    EXPECT_EQ(m_pFrame->ZeroPane()->text(), "ZERO");
    m_pFrame->ViewWidget()->SetZeroIndicator(false);
    EXPECT_EQ(m_pFrame->ZeroPane()->text(), "");
    // So is the gains' pane until the view reports them applied.
    EXPECT_EQ(m_pFrame->GainPane()->text(), "");
    m_pFrame->ViewWidget()->SetGainIndicator(true);
    EXPECT_EQ(m_pFrame->GainPane()->text(), "CAL");
    m_pFrame->ViewWidget()->SetGainIndicator(false);
    EXPECT_EQ(m_pFrame->GainPane()->text(), "");
}

TEST_F(MainFrameTest, CaptionStaysTheProgramName)
{
    EXPECT_EQ(m_pFrame->windowTitle(), "Zorvantellique");
    // Commands that open nothing modal, through the real routing.
    m_pFrame->m_fnCommand = [this](int nId) { m_pFrame->OnCommand(nId); };
    // The toolbar command appears twice so the toolbar ends up shown again after the loop.
    for (int nId : {ID_VIEW_TOOLBAR, ID_VIEW_TOOLBAR, ID_EDIT_COPY, ID_NEXT_PANE, ID_FILE_NEW,
                    ID_CLEAR_GRAPH})
    {
        m_pFrame->OnCommand(nId);
        EXPECT_EQ(m_pFrame->windowTitle(), "Zorvantellique") << nId;
    }
}

TEST_F(MainFrameTest, PlacedAtNinetyNinePercentOfTheScreenCentred)
{
    const QRect rcScreen = QGuiApplication::primaryScreen()->geometry();
    const CRect rc = FramePlacement(rcScreen.width(), rcScreen.height());
    // frameGeometry includes the window decoration, so it is the outer frame that must match the
    // placement's rectangle.
    EXPECT_EQ(m_pFrame->frameGeometry(), QRect(rc.left, rc.top, rc.Width(), rc.Height()));
}

TEST(LockIndicatorsTest, ReadsTheKeyboardLeds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each call creates a "<device>::<lock>" directory under the temporary root and writes its
    // brightness file.
    auto fnLed = [&](const QString& strName, const char* pszBrightness) {
        ASSERT_TRUE(QDir(dir.path()).mkpath(strName));
        QFile file(dir.filePath(strName + "/brightness"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pszBrightness);
    };
    fnLed("input3::capslock", "1\n");
    fnLed("input3::numlock", "0\n");
    fnLed("input7::numlock", "0\n");
    fnLed("input3::scrolllock", "0\n");
    CLockIndicators locks(dir.path());
    EXPECT_TRUE(locks.CapsLock());
    EXPECT_FALSE(locks.NumLock());
    EXPECT_FALSE(locks.ScrollLock());
    fnLed("input7::numlock", "1\n"); // a second keyboard
    // Changing the file after construction changes the result, so the state is read on every call,
    // and any one keyboard lit is enough.
    EXPECT_TRUE(locks.NumLock());

    // With a missing root, no lock is reported on.
    CLockIndicators none(dir.filePath("missing"));
    EXPECT_FALSE(none.CapsLock());
}
