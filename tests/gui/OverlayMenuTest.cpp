// The Overlay menu of the real window, worked with real keys: Add File through its file
// dialog, then each overlay's own submenu to hide, show and remove it.
#include "LinkedFrameFixture.h"
#include "ModalDriver.h"

#include "model/TestFileWriter.h"
#include "view/CZRVView.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>

#include <fstream>

namespace
{

class CTableView : public CZRVView
{
public:
    const CRunTable& Table() const { return *this; }
};

class OverlayMenuTest : public CLinkedFrameTest<CTableView>
{
protected:
    // A test file with a few samples, named strName in the test's folder.
    std::string WriteTest(const QString& strName)
    {
        auto pTable = std::make_unique<CRunTable>();
        pTable->m_nUnits = 1;
        pTable->ClearRun();
        for (int k = 100; k <= 300; k += 10)
            pTable->StoreSample(k, 0.001 * k, 0.0005 * k, k / 10.0);
        const std::string strPath = m_dir.filePath(strName).toStdString();
        std::ofstream(strPath, std::ios::binary) << FormatTestFile(*pTable);
        return strPath;
    }
    // Overlay, Add File with the keys, the file's name typed into the dialog.
    void AddWithKeys(const std::string& strPath)
    {
        WhenModal(
            [&](QWidget* pModal) {
                auto* pDialog = qobject_cast<QFileDialog*>(pModal);
                ASSERT_NE(pDialog, nullptr);
                auto* pName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(pName, nullptr);
                pName->setFocus();
                pName->setText(QString::fromStdString(strPath));
                TypeKey(pName, Qt::Key_Return);
            },
            m_pFrame.get());
        OpenOverlayMenu();
        TypeKey(m_pFrame.get(), Qt::Key_A);
    }
    // Alt+O, as the user opens the menu, the window active again after a dialog.
    QMenu* OpenOverlayMenu()
    {
        EXPECT_TRUE(Activate(m_pFrame.get()));
        TypeKey(m_pFrame.get(), Qt::Key_O, Qt::AltModifier);
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(pMenu, nullptr);
        return pMenu;
    }
    // The texts of the open menu's items.
    static QStringList Items(QMenu* pMenu)
    {
        QStringList astrItems;
        for (QAction* pAction : pMenu->actions())
            astrItems << (pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
        return astrItems;
    }

    QTemporaryDir m_dir;
};

TEST_F(OverlayMenuTest, AddShowHideAndRemoveWithTheKeys)
{
    ASSERT_TRUE(m_dir.isValid());
    AddWithKeys(WriteTest(QStringLiteral("plate.ZRV")));
    AddWithKeys(WriteTest(QStringLiteral("wing & flap.ZRV")));
    ASSERT_EQ(m_pView->Table().m_overlays.m_aAdded.size(), 2u);

    QMenu* pMenu = OpenOverlayMenu();
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(Items(pMenu), (QStringList{"&Set\tO", "&Clear", "&Add File...", "-", "&1 plate.ZRV",
                                         "&2 wing && flap.ZRV"}));
    // The second overlay's submenu, then Shown: it is hidden, and the menu shows it unchecked.
    TypeKey(m_pFrame.get(), Qt::Key_2);
    auto* pSub = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(pSub, nullptr);
    EXPECT_EQ(Items(pSub), (QStringList{"&Shown", "&Remove"}));
    EXPECT_TRUE(pSub->actions()[0]->isChecked());
    TypeKey(m_pFrame.get(), Qt::Key_S);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(IsOverlayShown(m_pView->Table(), 2));
    EXPECT_TRUE(IsOverlayShown(m_pView->Table(), 1));

    OpenOverlayMenu();
    TypeKey(m_pFrame.get(), Qt::Key_2);
    pSub = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(pSub, nullptr);
    EXPECT_FALSE(pSub->actions()[0]->isChecked());
    TypeKey(m_pFrame.get(), Qt::Key_Escape);
    TypeKey(m_pFrame.get(), Qt::Key_Escape);

    // The first one removed: the other is left, first in the menu.
    OpenOverlayMenu();
    TypeKey(m_pFrame.get(), Qt::Key_1);
    TypeKey(m_pFrame.get(), Qt::Key_R);
    ASSERT_EQ(m_pView->Table().m_overlays.m_aAdded.size(), 1u);
    EXPECT_EQ(OverlayName(m_pView->Table(), 1), "wing & flap.ZRV");
    pMenu = OpenOverlayMenu();
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(Items(pMenu).mid(4), QStringList{"&1 wing && flap.ZRV"});

    // Clear: none is left, nor its items.
    TypeKey(m_pFrame.get(), Qt::Key_C);
    EXPECT_EQ(OverlayCount(m_pView->Table()), 0);
    pMenu = OpenOverlayMenu();
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(Items(pMenu), (QStringList{"&Set\tO", "&Clear", "&Add File..."}));
    TypeKey(m_pFrame.get(), Qt::Key_Escape);
}

TEST_F(OverlayMenuTest, SetOverlayBecomesTheFirstItemWithAFullGraphRefusingMore)
{
    ASSERT_TRUE(m_dir.isValid());
    for (int i = 0; i < MAX_ADDED_OVERLAYS; ++i)
        ASSERT_TRUE(m_pView->AddOverlayFile(WriteTest(QStringLiteral("t%1.ZRV").arg(i))));
    // The run (read from a file) becomes Set Overlay's overlay under that file's name.
    ASSERT_TRUE(m_pView->OpenTestFile(WriteTest(QStringLiteral("run.ZRV"))));
    TypeKey(m_pFrame.get(), Qt::Key_O);
    EXPECT_EQ(OverlayCount(m_pView->Table()), MAX_OVERLAYS);
    QMenu* pMenu = OpenOverlayMenu();
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(Items(pMenu).at(4), "&1 run.ZRV");
    EXPECT_EQ(Items(pMenu).size(), 4 + MAX_OVERLAYS);
    // Add File with all eight there: a message, and no file dialog.
    QString strMessage;
    WhenModal(
        [&](QWidget* pModal) {
            auto* pBox = qobject_cast<QMessageBox*>(pModal);
            ASSERT_NE(pBox, nullptr);
            strMessage = pBox->text();
            TypeKey(pBox, Qt::Key_Return);
        },
        m_pFrame.get());
    TypeKey(m_pFrame.get(), Qt::Key_A);
    EXPECT_EQ(strMessage, "The graph holds 8 overlays already. Remove one first.");
    EXPECT_EQ(OverlayCount(m_pView->Table()), MAX_OVERLAYS);
}

} // namespace
