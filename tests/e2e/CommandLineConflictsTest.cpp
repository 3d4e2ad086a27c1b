// Options that contradict each other or do not belong to the way of running chosen, and a
// sweep that cannot be done: one line that says so and status 1, before any instrument is
// looked for.
#include "ProgramProcess.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// One rejected command line: the name gtest shows for the case, the arguments, and the error line
// that is expected.
struct CConflictCase
{
    const char* m_pszName;
    QStringList m_astrArguments; // "@" stands for the test's folder
    const char* m_pszLine;       // after "zorvantellique: "

    // Makes gtest print a failing parameter by its name instead of by its bytes.
    friend void PrintTo(const CConflictCase& testCase, std::ostream* pStream)
    {
        *pStream << testCase.m_pszName;
    }
};

class CommandLineConflictsTest : public ::testing::TestWithParam<CConflictCase>
{
};

TEST_P(CommandLineConflictsTest, SaysWhatConflictsInOneLineAndEndsWithOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("ports")); // no instrument anywhere
    // Every case runs in the same windowless environment, so the option checks are reached without
    // a display.
    QProcessEnvironment env = WindowlessEnvironment();
    // The ports folder and the profile both point into the temporary folder, where the last check
    // looks for anything the run wrote.
    env.insert("ZRV_PORTS", dir.filePath("ports"));
    env.insert("ZRV_PROFILE", dir.filePath("Zorvantellique.ini"));
    QStringList astrArguments;
    // The argument is copied because QString::replace changes the string it is called on.
    for (const QString& strArgument : GetParam().m_astrArguments)
        astrArguments << QString(strArgument).replace('@', dir.path());
    // At most thirty seconds for the run.
    const CProgramRun run = RunProgram(astrArguments, env, 30000);
    EXPECT_EQ(run.m_nExit, 1);
    // The expected line gets the same "@" substitution, since some messages quote a path taken
    // from the command line.
    EXPECT_EQ(QString::fromLocal8Bit(run.m_strErr).toStdString(),
              ("zorvantellique: " + QString(GetParam().m_pszLine).replace('@', dir.path()) + "\n")
                  .toStdString());
    EXPECT_EQ(run.m_strOut, "");
    // QDir::Files lists only files, so the ports folder does not count; an output file or profile
    // left behind fails the case.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << "nothing written";
}

// The cases cover two ways of running given together, an option given twice, options outside their
// way of running, a test file given with --sweep, and sweep values refused before any port is
// searched. The last lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineConflictsTest,
    ::testing::Values(
        CConflictCase{
            "ExportAndSweep",
            {"--export", "@/a.csv", "@/run.ZRV", "--sweep", "10:30:10", "--csv", "@/x.csv"},
            "command line: --export and --sweep cannot be used together"},
        CConflictCase{"ListPortsAndExport",
                      {"--list-ports", "--export", "@/a.csv", "@/run.ZRV"},
                      "command line: --list-ports and --export cannot be used together"},
        CConflictCase{"SweepAndListPorts",
                      {"--sweep", "10:30:10", "--list-ports", "--csv", "@/x.csv"},
                      "command line: --sweep and --list-ports cannot be used together"},
        CConflictCase{"LinkAndUnlink",
                      {"--link-port", "COM3", "/dev/null", "--unlink-port", "COM3"},
                      "command line: --link-port and --unlink-port cannot be used together"},
        CConflictCase{"ExportTwice",
                      {"--export", "@/a.csv", "--export", "@/b.csv", "@/run.ZRV"},
                      "command line: --export is given more than once"},
        CConflictCase{"CsvTwice",
                      {"--sweep", "10:30:10", "--csv", "@/a.csv", "--csv", "@/b.csv"},
                      "command line: --csv is given more than once"},
        CConflictCase{
            "CsvAlone", {"--csv", "@/x.csv"}, "command line: --csv goes with --sweep only"},
        CConflictCase{"ZeroAlone", {"--zero"}, "command line: --zero goes with --sweep only"},
        CConflictCase{"SettleWithATestFile",
                      {"--settle", "2", "@/run.ZRV"},
                      "command line: --settle goes with --sweep only"},
        CConflictCase{"UnitsWithExport",
                      {"--export", "@/a.csv", "@/run.ZRV", "--units", "metric"},
                      "command line: --units goes with --sweep only"},
        CConflictCase{"LogWithReport",
                      {"--report", "@/run.ZRV", "--log", "x"},
                      "command line: --log goes with --export or --sweep only"},
        CConflictCase{"SizeAlone",
                      {"--size", "100x100", "@/run.ZRV"},
                      "command line: --size goes with --export only"},
        CConflictCase{"SweepWithATestFile",
                      {"--sweep", "10:30:10", "--csv", "@/x.csv", "@/run.ZRV"},
                      "command line: --sweep takes no test file: @/run.ZRV"},
        // The sweep's own values are checked before the instrument is looked for.
        CConflictCase{"SweepStepZero",
                      {"--sweep", "10:30:0", "--csv", "@/x.csv"},
                      "Step must be greater than 0."},
        CConflictCase{"SweepPastTheMaximum",
                      {"--sweep", "10:200:10", "--csv", "@/x.csv"},
                      "From and To must be between 0 and 80.0 MPH."},
        CConflictCase{"SweepCsvInAMissingFolder",
                      {"--sweep", "10:30:10", "--csv", "@/none/x.csv"},
                      "@/none/x.csv cannot be written: no sweep was run."}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

} // namespace
