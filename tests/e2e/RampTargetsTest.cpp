// Sweeps to speeds off the half-mph grid, in both units, run as a lab script runs them against
// zrv-sim: the instrument's byte log shows every point commanded at its own tenth of a mph,
// once, and nothing commanded while a point is held.
#include "ProgramProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct CSweepCase
{
    const char* m_pszName;
    const char* m_pszUnits; // the settings' "Units"
    const char* m_pszSweep;
    std::vector<std::string> m_astrSpeeds; // every speed command, in order
};

// The half-mph steps from nFrom (tenths, exclusive) towards nTo, ending on nTo itself.
std::vector<std::string> Ramp(int nFrom, int nTo)
{
    std::vector<std::string> astrSpeeds;
    for (int n = nFrom + 5; n < nTo; n += 5)
        astrSpeeds.push_back("W" + std::to_string(n));
    astrSpeeds.push_back("W" + std::to_string(nTo));
    return astrSpeeds;
}

std::vector<std::string> Joined(std::vector<std::string> astrFirst,
                                const std::vector<std::string>& astrSecond)
{
    astrFirst.insert(astrFirst.end(), astrSecond.begin(), astrSecond.end());
    return astrFirst;
}

class RampTargetsTest : public ::testing::TestWithParam<CSweepCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    void TearDown() override { m_sim.Stop(); }

    QTemporaryDir m_dir;
    CSimProcess m_sim;
};

TEST_P(RampTargetsTest, EachPointIsCommandedOnceAtItsOwnSpeed)
{
    const CSweepCase& testCase = GetParam();
    ASSERT_TRUE(m_sim.Start({"--ports-dir", m_dir.filePath("ports"), "--port", "3", "--model", "2",
                             "--lag", "0", "--log", m_dir.filePath("received.log")}));
    QFile settings(m_dir.filePath("Zorvantellique.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[System]\nCOM Port=3\nUnits=" + QByteArray(testCase.m_pszUnits) + "\n");
    settings.close();

    QProcessEnvironment env = WindowlessEnvironment();
    env.insert("ZRV_PORTS", m_dir.filePath("ports"));
    env.insert("ZRV_PROFILE", settings.fileName());
    env.insert("LC_ALL", "de_DE.UTF-8");
    const CProgramRun run = RunProgram({"--sweep", testCase.m_pszSweep, "--settle", "0.3",
                                        "--average", "0.6", "--csv", m_dir.filePath("sweep.csv")},
                                       env, 60000);
    ASSERT_EQ(run.m_nExit, 0) << run.m_strErr.toStdString();

    QFile log(m_dir.filePath("received.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const std::vector<std::string> astrCommands = Commands(log.readAll().toStdString());
    std::vector<std::string> astrSpeeds;
    for (const std::string& strCommand : astrCommands)
        if (strCommand[0] == 'W')
            astrSpeeds.push_back(strCommand);
    EXPECT_EQ(astrSpeeds, testCase.m_astrSpeeds);
    // Stop Wind at the end: clear, then wind off.
    const auto itStop = std::find(astrCommands.begin(), astrCommands.end(), "C");
    ASSERT_NE(itStop, astrCommands.end());
    EXPECT_EQ(*(itStop + 1), "O");
}

// 12.3 and 13.7 mph; 16 and 32 kph, which are 9.94 and 19.88 mph.
INSTANTIATE_TEST_SUITE_P(Sweeps, RampTargetsTest,
                         ::testing::Values(CSweepCase{"Mph12_3To13_7", "1", "12.3:13.7:1.4",
                                                      Joined(Ramp(0, 123), Ramp(123, 137))},
                                           CSweepCase{"Kph16To32", "0", "16:32:16",
                                                      Joined(Ramp(0, 99), Ramp(99, 198))}),
                         [](const auto& info) { return std::string(info.param.m_pszName); });

} // namespace
