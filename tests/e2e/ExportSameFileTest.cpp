// zorvantellique --export with an output that is one of its own inputs, under any of its names:
// refused in one line, and every file left exactly as it was.
#include "ProgramProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

// Two data rows are enough here; only the bytes' identity before and after the run matters.
const QByteArray TEST_BYTES = "ZRV\r\nUnits= English\r\nCd Area = 1.000000 sq.in.\r\nComment "
                              "Text=\r\n[\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n]\r\nWind, "
                              "Lift, Drag=\r\n[\r\n+0, +0.000000, +0.000000\r\n+10, +0.100000, "
                              "+0.050000\r\n]\r\n";

struct CSameFileCase
{
    const char* m_pszName;
    QString m_strOut;            // as given on the command line, relative to the folder
    QStringList m_astrArguments; // after --export OUT
    // The text that follows "OUT: " in the refusal.
    const char* m_pszReason;

    friend void PrintTo(const CSameFileCase& testCase, std::ostream* pStream)
    {
        *pStream << testCase.m_pszName;
    }
};

class ExportSameFileTest : public ::testing::TestWithParam<CSameFileCase>
{
};

TEST_P(ExportSameFileTest, IsRefusedAndTouchesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A test under a name with an export type's extension, another to overlay, and other
    // names of the first: a symbolic link, a hard link, a way through a sub-folder.
    for (const char* pszName : {"run.csv", "other.pdf"})
    {
        QFile file(dir.filePath(pszName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TEST_BYTES);
    }
    // A symbolic link to run.csv whose name has a different export extension.
    ASSERT_TRUE(QFile::link(dir.filePath("run.csv"), dir.filePath("link.png")));
    // A hard link shares run.csv's file itself, so no comparison of names or resolved paths can
    // see that they are the same.
    ASSERT_EQ(::link(QFile::encodeName(dir.filePath("run.csv")).constData(),
                     QFile::encodeName(dir.filePath("hard.svg")).constData()),
              0);
    // Only needs to exist, so that "sub/../run.csv" reaches run.csv.
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    // The modification time and the listing are taken before the run; an unchanged listing means
    // nothing was created or removed, and an unchanged time means run.csv was not rewritten, even
    // with the same bytes.
    const QDateTime written = QFileInfo(dir.filePath("run.csv")).lastModified();
    const QStringList astrBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System);

    const CSameFileCase& testCase = GetParam();
    // Arguments that start with "--" pass as they are; every other one is joined to the folder as
    // a path.
    QStringList astrArguments{"--export", dir.filePath(testCase.m_strOut)};
    for (const QString& strArgument : testCase.m_astrArguments)
        astrArguments << (strArgument.startsWith("--") ? strArgument : dir.filePath(strArgument));
    const CProgramRun run = RunProgram(astrArguments, WindowlessEnvironment(), 30000);

    EXPECT_EQ(run.m_nExit, 1);
    // The message names the output exactly as it was passed, for example the folder joined with
    // "sub/../run.csv".
    EXPECT_EQ(
        QString::fromLocal8Bit(run.m_strErr).toStdString(),
        ("zorvantellique: " + dir.filePath(testCase.m_strOut) + ": " + testCase.m_pszReason + "\n")
            .toStdString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System), astrBefore);
    for (const char* pszName : {"run.csv", "other.pdf"})
    {
        QFile file(dir.filePath(pszName));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), TEST_BYTES) << pszName;
    }
    EXPECT_EQ(QFileInfo(dir.filePath("run.csv")).lastModified(), written);
    // link.png must still be a link, not replaced by a regular file.
    EXPECT_TRUE(QFileInfo(dir.filePath("link.png")).isSymLink());
}

// Every output name carries an export type's extension (csv, pdf, png, svg), so only the same-file
// check can refuse it; LaterOverlay gives a harmless overlay first, so the check must cover every
// overlay, not only the first.
INSTANTIATE_TEST_SUITE_P(
    Names, ExportSameFileTest,
    ::testing::Values(
        CSameFileCase{"SameName", "run.csv", {"run.csv"}, "the same file as the test"},
        CSameFileCase{"ThroughAFolder", "sub/../run.csv", {"run.csv"}, "the same file as the test"},
        CSameFileCase{"SymbolicLink", "link.png", {"run.csv"}, "the same file as the test"},
        CSameFileCase{"TestGivenByItsLink", "run.csv", {"link.png"}, "the same file as the test"},
        CSameFileCase{"HardLink", "hard.svg", {"run.csv"}, "the same file as the test"},
        CSameFileCase{"Overlay",
                      "other.pdf",
                      {"--overlay", "other.pdf", "run.csv"},
                      "the same file as the overlay"},
        CSameFileCase{"LaterOverlay",
                      "other.pdf",
                      {"--overlay", "run.csv", "--overlay", "other.pdf", "run.csv"},
                      "the same file as the overlay"}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

} // namespace
