// File, Export from the real window over files already there: the question about replacing a
// file names the file the type chosen will write, and No keeps it and lets the user choose
// again.
#include "../unit/GraphTestSupport.h"
#include "MainFrameKeys.h"

#include "qt/MainFrame.h"
#include "qt/QtPictures.h"
#include "qt/QtUserInterface.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

namespace
{

struct COverwriteCase
{
    const char* m_pszName;
    const char* m_pszThere; // the file already there, holding "before"
    const char* m_pszTyped; // the name typed, with the PNG type chosen
    int m_nAnswerKey;       // pressed on a question about replacing
    const char* m_pszAsked; // the file the question names; none when no question is wanted
    const char* m_pszPng;   // where the picture is written; none when nothing is

    friend void PrintTo(const COverwriteCase& testCase, std::ostream* pStream)
    {
        *pStream << testCase.m_pszName;
    }
};

class ExportOverwriteTest : public GraphTest, public ::testing::WithParamInterface<COverwriteCase>
{
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        g_platform.m_pPictures = &m_pictures;
    }
    QByteArray Read(const char* pszName) const
    {
        QFile file(m_dir.filePath(pszName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A key that may bring up a window of its own: pressed once this poll is over, as a
    // poll's timer does not fire again inside the window's event loop.
    static void TypeLater(QWidget* pWidget, int nKey)
    {
        QTimer::singleShot(0, pWidget, [pWidget, nKey] { TypeKey(pWidget, nKey); });
    }

    // Plays the user: the first file dialog gets the PNG type and the name, a later one is
    // closed with Esc, a question is noted and answered.
    void ActOnModals(const QString& strTyped, int nAnswerKey)
    {
        QWidget* pModal = QApplication::activeModalWidget();
        if (pModal == nullptr || !pModal->isVisible())
            return;
        // Each window once: a key typed again would start its button's click over. One that
        // stays up after that is closed, so that nothing hangs.
        if (pModal == m_pActedOn)
        {
            if (++m_nPollsSinceActing == kPollsUntilClosed)
            {
                ADD_FAILURE() << "a window stayed open: " << pModal->metaObject()->className();
                if (auto* pDialog = qobject_cast<QDialog*>(pModal))
                    pDialog->reject();
            }
            return;
        }
        m_pActedOn = pModal;
        m_nPollsSinceActing = 0;
        if (auto* pBox = qobject_cast<QMessageBox*>(pModal))
        {
            m_astrAsked << pBox->text();
            TypeLater(pBox, nAnswerKey);
            return;
        }
        auto* pDialog = qobject_cast<QFileDialog*>(pModal);
        if (pDialog == nullptr)
            return;
        if (++m_nDialogs > 1)
        {
            TypeLater(pDialog, Qt::Key_Escape);
            return;
        }
        auto* pTypes = pDialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* pName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(pTypes != nullptr && pName != nullptr);
        pDialog->setDirectory(m_dir.path());
        pTypes->setFocus();
        TypeKey(pTypes, Qt::Key_Down); // CSV, then PNG
        pName->setFocus();
        pName->setText(strTyped);
        TypeLater(pName, Qt::Key_Return);
    }

    CQtPictureMaker m_pictures;
    QTemporaryDir m_dir;
    static constexpr int kPollsUntilClosed = 600; // 3 s of 5 ms polls
    QPointer<QWidget> m_pActedOn;
    int m_nPollsSinceActing = 0;
    QStringList m_astrAsked;
    int m_nDialogs = 0;
};

TEST_P(ExportOverwriteTest, TheQuestionNamesTheFileWritten)
{
    const COverwriteCase& testCase = GetParam();
    {
        QFile there(m_dir.filePath(testCase.m_pszThere));
        ASSERT_TRUE(there.open(QIODevice::WriteOnly));
        there.write("before");
    }
    CQtUserInterface ui;
    g_platform.m_pUi = &ui;
    CMainFrame frame(std::make_unique<CZRVView>());
    ASSERT_TRUE(Activate(&frame));
    theApp.m_pView = static_cast<CZRVView*>(&frame.View());
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        ActOnModals(QString::fromLatin1(testCase.m_pszTyped), testCase.m_nAnswerKey);
    });
    user.start(5);
    TypeKey(&frame, Qt::Key_E, Qt::ControlModifier);
    user.stop();
    theApp.m_pView = nullptr;
    g_platform.m_pUi = &m_ui;

    QStringList astrWanted;
    if (testCase.m_pszAsked != nullptr)
        astrWanted << m_dir.filePath(testCase.m_pszAsked) +
                          " already exists.\nDo you want to replace it?";
    EXPECT_EQ(m_astrAsked, astrWanted);
    const bool bChoosesAgain = testCase.m_pszAsked != nullptr && testCase.m_nAnswerKey == Qt::Key_N;
    EXPECT_EQ(m_nDialogs, bChoosesAgain ? 2 : 1);
    QStringList astrFiles{testCase.m_pszThere};
    if (testCase.m_pszPng != nullptr)
    {
        EXPECT_TRUE(Read(testCase.m_pszPng).startsWith("\x89PNG")) << testCase.m_pszPng;
        astrFiles << testCase.m_pszPng;
    }
    astrFiles.removeDuplicates();
    astrFiles.sort();
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), astrFiles);
    if (testCase.m_pszPng == nullptr || QString(testCase.m_pszPng) != testCase.m_pszThere)
    {
        EXPECT_EQ(Read(testCase.m_pszThere), "before");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ExportOverwriteTest,
    ::testing::Values(COverwriteCase{"YesReplacesTheFileWithTheTypesExtension", "wing.csv.png",
                                     "wing.csv", Qt::Key_Y, "wing.csv.png", "wing.csv.png"},
                      COverwriteCase{"NoKeepsItAndChoosesAgain", "wing.csv.png", "wing.csv",
                                     Qt::Key_N, "wing.csv.png", nullptr},
                      COverwriteCase{"AFileOfTheNameTypedIsNotTheOneWritten", "exp1.csv",
                                     "exp1.csv", Qt::Key_N, nullptr, "exp1.csv.png"}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

} // namespace
