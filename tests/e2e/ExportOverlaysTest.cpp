// zorvantellique --export with several --overlay: up to seven drawn, each named in the legend;
// more, or one that cannot be read, refused in one line with no output written.
#include "ProgramProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// A small but complete test file with three data rows; it is written both as every numbered
// overlay and as the test itself, so any refusal comes from the extra overlay or from the count.
const QByteArray TEST_BYTES = "ZRV\r\nUnits= English\r\nCd Area = 1.000000 sq.in.\r\nComment "
                              "Text=\r\n[\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n]\r\nWind, "
                              "Lift, Drag=\r\n[\r\n+0, +0.000000, +0.000000\r\n+10, +0.100000, "
                              "+0.050000\r\n+200, +0.300000, +0.150000\r\n]\r\n";

// One case: how many readable overlays to give, an optional extra one, and the refusal the program
// must print, if any.
struct COverlaysCase
{
    const char* m_pszName;
    int m_nOverlays;         // o0.ZRV, o1.ZRV, ... all test files
    const char* m_pszExtra;  // one more --overlay, by name in the folder; null for none
    const char* m_pszReason; // after "zorvantellique: "; "%1" is the folder; null: exported

    // Lets gtest name a failing case by its m_pszName instead of dumping the struct's bytes.
    friend void PrintTo(const COverlaysCase& testCase, std::ostream* pStream)
    {
        *pStream << testCase.m_pszName;
    }
};

class ExportOverlaysTest : public ::testing::TestWithParam<COverlaysCase>
{
};

TEST_P(ExportOverlaysTest, ExportsOrRefusesInOneLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const COverlaysCase& testCase = GetParam();
    // Runs m_nOverlays + 1 times: the indices below m_nOverlays write o0.ZRV, o1.ZRV, and so on,
    // and the last pass writes run.ZRV; with 2 overlays that gives o0.ZRV, o1.ZRV and run.ZRV.
    for (int i = 0; i <= testCase.m_nOverlays; ++i)
    {
        QFile file(dir.filePath(i < testCase.m_nOverlays ? QStringLiteral("o%1.ZRV").arg(i)
                                                         : QStringLiteral("run.ZRV")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TEST_BYTES);
    }
    // notes.ZRV has the right extension but only a first line, giving the "not a test file" case;
    // folder.ZRV is a directory, giving "cannot be read".
    QFile notes(dir.filePath("notes.ZRV"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("ZRV\n");
    notes.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ZRV"));

    const QString strOut = dir.filePath("out.svg");
    QStringList astrArguments{"--export", strOut};
    // The extra overlay follows the readable ones, so each refusal case is about a later overlay
    // after earlier ones were accepted.
    for (int i = 0; i < testCase.m_nOverlays; ++i)
        astrArguments << "--overlay" << dir.filePath(QStringLiteral("o%1.ZRV").arg(i));
    if (testCase.m_pszExtra != nullptr)
        astrArguments << "--overlay" << dir.filePath(testCase.m_pszExtra);
    astrArguments << dir.filePath("run.ZRV");
    const CProgramRun run = RunProgram(astrArguments, WindowlessEnvironment(), 30000);

    if (testCase.m_pszReason == nullptr)
    {
        EXPECT_EQ(run.m_nExit, 0) << run.m_strErr.toStdString();
        EXPECT_TRUE(run.m_strErr.isEmpty());
        QFile svg(strOut);
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QByteArray strSvg = svg.readAll();
        // Each overlay's file name must appear as an element's whole text in the SVG, which is how
        // the legend is checked.
        for (int i = 0; i < testCase.m_nOverlays; ++i)
            EXPECT_TRUE(strSvg.contains(QStringLiteral(">o%1.ZRV<").arg(i).toUtf8())) << i;
        return;
    }
    // A refusal must exit with 1, print exactly one line, and leave no out.svg behind.
    EXPECT_EQ(run.m_nExit, 1);
    EXPECT_EQ(QString::fromLocal8Bit(run.m_strErr).toStdString(),
              ("zorvantellique: " +
               QString::fromLatin1(testCase.m_pszReason).replace("%1", dir.path()) + "\n")
                  .toStdString());
    EXPECT_FALSE(QFile::exists(strOut));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportOverlaysTest,
    ::testing::Values(
        COverlaysCase{"SevenDrawnAndNamed", 7, nullptr, nullptr},
        COverlaysCase{"EightRefused", 8, nullptr, "--overlay is given more than 7 times"},
        COverlaysCase{"LaterOverlayMissing", 2, "none.ZRV", "%1/none.ZRV: not found"},
        COverlaysCase{"LaterOverlayNoTestFile", 2, "notes.ZRV", "%1/notes.ZRV: not a test file"},
        COverlaysCase{"LaterOverlayAFolder", 1, "folder.ZRV", "%1/folder.ZRV: cannot be read"}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

} // namespace
