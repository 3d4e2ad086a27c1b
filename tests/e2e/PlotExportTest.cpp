// zorvantellique --export OUT TEST.ZRV --plot Y:X as a script runs it, in a locale with a
// decimal comma: the CSV's rows are the hand-worked values of a crafted test, and what cannot
// be done is one line, status 1 and no file.
#include "ProgramProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

// A test file with the given "wind, lift, drag" data lines, Cd area 10 sq. in.
QByteArray TestFile(const char* pszUnits, const std::vector<const char*>& apszData)
{
    QByteArray strFile = "ZRV\r\nUnits= " + QByteArray(pszUnits) +
                         "\r\nCd Area = 10.000000 sq.in.\r\nComment Text=\r\n[\r\n";
    for (int i = 0; i < 10; ++i)
        strFile += "\r\n";
    strFile += "]\r\nWind, Lift, Drag=\r\n[\r\n+0, +0.000000, +0.000000\r\n";
    for (const char* pszLine : apszData)
        strFile += QByteArray(pszLine) + "\r\n";
    return strFile + "]\r\n";
}

// A row of the CSV: the run's name and two numbers.
struct CRow
{
    std::string m_strRun;
    double m_dX;
    double m_dY;
};

class PlotExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Write("plate.ZRV",
              TestFile("English", {"+20.0, +0.500000, +0.200000", "+30.0, +1.125000, +0.450000"}));
        Write("disc.ZRV", TestFile("Metric", {"+30.0, +0.200000, +0.100000"}));
    }
    void Write(const char* pszName, const QByteArray& strBytes)
    {
        QFile file(m_dir.filePath(QString::fromLatin1(pszName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(strBytes);
    }
    QString PathOf(const char* pszName) const
    {
        return m_dir.filePath(QString::fromLatin1(pszName));
    }
    // Runs --export OUT plate.ZRV with the arguments after it, in a decimal-comma locale and
    // with no settings (the reference length is its default, 1 in or 1 cm).
    CProgramRun Export(const char* pszOut, const char* pszTest, const QStringList& astrArgs)
    {
        QProcessEnvironment env = WindowlessEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        env.insert(QStringLiteral("ZRV_PROFILE"), PathOf("none.ini"));
        return RunProgram(QStringList{QStringLiteral("--export"), PathOf(pszOut), PathOf(pszTest)} +
                              astrArgs,
                          env, 30000);
    }
    std::vector<CRow> Rows(const char* pszCsv)
    {
        QFile file(PathOf(pszCsv));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> astrLines = file.readAll().split('\n');
        EXPECT_EQ(astrLines.front(), "run,x,y\r");
        std::vector<CRow> aRows;
        for (qsizetype i = 1; i < astrLines.size(); ++i)
        {
            const QList<QByteArray> astrFields = astrLines[i].trimmed().split(',');
            if (astrFields.size() == 3)
                aRows.push_back({astrFields[0].toStdString(),
                                 std::stod(astrFields[1].toStdString()),
                                 std::stod(astrFields[2].toStdString())});
        }
        return aRows;
    }

    QTemporaryDir m_dir;
};

void ExpectRows(const std::vector<CRow>& aRows, const std::vector<CRow>& aExpected)
{
    ASSERT_EQ(aRows.size(), aExpected.size());
    for (size_t i = 0; i < aRows.size(); ++i)
    {
        EXPECT_EQ(aRows[i].m_strRun, aExpected[i].m_strRun) << "row " << i;
        EXPECT_NEAR(aRows[i].m_dX, aExpected[i].m_dX, std::abs(aExpected[i].m_dX) * 1e-9) << i;
        EXPECT_NEAR(aRows[i].m_dY, aExpected[i].m_dY, std::abs(aExpected[i].m_dY) * 1e-9) << i;
    }
}

} // namespace

// The standard air of the file's units (0.074887 lb/ft^3 = 1.1996065 kg/m^3) at 288.15 K
// (mu = 1.78938e-5 Pa s), the file's 10 sq. in. (0.0064516 m^2), a reference length of 1 in
// (0.0254 m) or 1 cm:
//   plate, 20 mph = 8.9408 m/s: q = 47.945743 Pa = 1.0013677 lb/ft^2; CL = 0.5 lb 4.4482216 N/lb
//   / (q A) = 7.1901663; CD (0.2 lb) = 2.8760665; Re = 1.1996065 8.9408 0.0254 / mu = 15224.912
//   plate, 30 mph: q = 2.2530772 lb/ft^2, CL and CD the same (lift and drag grow as V^2),
//   Re = 22837.368
//   disc (metric), 30 kph = 8.3333 m/s: q = 41.651899 Pa; CL = 0.2 kg 9.80665 N/kg / (q A) =
//   7.2987491; CD = 3.6493746; Re = 1.1996065 8.3333 0.01 / mu = 5586.8043
TEST_F(PlotExportTest, CsvRowsAreTheHandWorkedValues)
{
    ASSERT_EQ(Export("polar.csv", "plate.ZRV", {"--plot", "cl:cd_si"}).m_nExit, 0);
    ExpectRows(Rows("polar.csv"), {{"plate.ZRV", 2.8760665066157696, 7.190166266539424},
                                   {"plate.ZRV", 2.87606650661577, 7.190166266539425}});

    ASSERT_EQ(
        Export("re.csv", "plate.ZRV", {"--plot", "q:re", "--overlay", PathOf("disc.ZRV")}).m_nExit,
        0);
    // The overlay follows the test's units: 30 kph is 18.6 mph, slot 186, and 0.2 kg 0.44 lb.
    const std::vector<CRow> aRows = Rows("re.csv");
    ASSERT_EQ(aRows.size(), 3u);
    ExpectRows({aRows[0], aRows[1]}, {{"plate.ZRV", 15224.912329837452, 1.0013676642647802},
                                      {"plate.ZRV", 22837.368494756178, 2.2530772445957554}});
    EXPECT_EQ(aRows[2].m_strRun, "disc.ZRV");

    ASSERT_EQ(Export("disc.csv", "disc.ZRV", {"--plot", "cd_si:v2"}).m_nExit, 0);
    ExpectRows(Rows("disc.csv"), {{"disc.ZRV", 900.0, 3.6493745629757286}});
    ASSERT_EQ(Export("discre.csv", "disc.ZRV", {"--plot", "q:re"}).m_nExit, 0);
    ExpectRows(Rows("discre.csv"), {{"disc.ZRV", 5586.804287066921, 41.651898533214215}});
}

TEST_F(PlotExportTest, LogAxisLeavesOutWhatIsNotPositive)
{
    Write("through.ZRV",
          TestFile("English", {"+10.0, -0.100000, +0.050000", "+20.0, +0.000000, +0.100000",
                               "+30.0, +0.300000, +0.150000"}));
    ASSERT_EQ(Export("log.csv", "through.ZRV", {"--plot", "lift:wind", "--log", "y"}).m_nExit, 0);
    const std::vector<CRow> aRows = Rows("log.csv");
    ASSERT_EQ(aRows.size(), 1u);
    EXPECT_EQ(aRows[0].m_dX, 30.0);
    EXPECT_EQ(aRows[0].m_dY, 0.3);
}

TEST_F(PlotExportTest, WhatCannotBeDoneIsOneLineAndNoFile)
{
    const struct
    {
        const char* m_pszName;
        QStringList m_astrArgs;
        const char* m_pszLine;
    } aCases[] = {
        {"UnknownY",
         {"--plot", "lift2:wind"},
         "zorvantellique: --plot lift2:wind: not Y:X, each one of wind, v2, lift, drag, cd, l_d, "
         "q, cl, cd_si and re\n"},
        {"UnknownX",
         {"--plot", "cl:CD"},
         "zorvantellique: --plot cl:CD: not Y:X, each one of wind, v2, lift, drag, cd, l_d, q, "
         "cl, cd_si and re\n"},
        {"NoColon",
         {"--plot", "cl"},
         "zorvantellique: --plot cl: not Y:X, each one of wind, v2, lift, drag, cd, l_d, q, cl, "
         "cd_si and re\n"},
        {"BadLog",
         {"--plot", "cl:cd_si", "--log", "z"},
         "zorvantellique: --log z: not x, y or xy\n"},
        {"LogWithoutPlot", {"--log", "x"}, "zorvantellique: --log: only with --plot Y:X\n"},
        {"PlotWithCurves",
         {"--plot", "cl:cd_si", "--curves", "lift"},
         "zorvantellique: --curves: not with --plot, which draws no graph\n"},
        {"PlotTwice", {"--plot", "cl:cd_si", "--plot", "re:wind"}, nullptr},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.m_pszName);
        const CProgramRun run = Export("out.png", "plate.ZRV", c.m_astrArgs);
        EXPECT_EQ(run.m_nExit, 1);
        EXPECT_EQ(run.m_strErr.count('\n'), 1) << run.m_strErr.toStdString();
        if (c.m_pszLine != nullptr)
        {
            EXPECT_EQ(run.m_strErr.toStdString(), c.m_pszLine);
        }
        EXPECT_FALSE(QFile::exists(PathOf("out.png")));
    }
}
