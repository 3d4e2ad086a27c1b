// zorvantellique --export run as a script runs it, its pictures looked at pixel by pixel: every
// point of the test is shown, nothing leaves the plot's frame, and an overlay in other units
// is drawn in the units of the test.
#include "../gui/PlotPixels.h"
#include "ProgramProcess.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

constexpr int WIDTH = 1000;
constexpr int HEIGHT = 800;
constexpr QRgb LIFT_RED = 0xFFFF0000;
constexpr QRgb LIFT_OVERLAY_DARK_RED = 0xFF800000;

// The plot at 1000 x 800: per-mille (80, 15) to (985, 920) of the picture; its outline runs
// on the outermost pixels.
const QRect PLOT(QPoint(80, 12), QPoint(984, 735));

// The pixel column of a wind speed on an axis showing 0 .. dTop.
int ColumnOf(double dWind, double dTop)
{
    return PLOT.left() + int(std::lround(dWind / dTop * (PLOT.right() + 1 - PLOT.left())));
}

int RowOf(double dForce, double dTop)
{
    return PLOT.bottom() + 1 - int(std::lround(dForce / dTop * (PLOT.bottom() + 1 - PLOT.top())));
}

// A test file with the given "wind, lift, drag" data lines.
QByteArray TestFile(const char* pszUnits, const std::vector<std::string>& astrData)
{
    QByteArray strFile = "ZRV\r\nUnits= " + QByteArray(pszUnits) +
                         "\r\nCd Area = 1.000000 sq.in.\r\nComment Text=\r\n[\r\n";
    for (int i = 0; i < 10; ++i)
        strFile += "\r\n";
    strFile += "]\r\nWind, Lift, Drag=\r\n[\r\n+0, +0.000000, +0.000000\r\n";
    for (const std::string& strLine : astrData)
        strFile += QByteArray::fromStdString(strLine) + "\r\n";
    return strFile + "]\r\n";
}

class ExportValuesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString Write(const QString& strName, const QByteArray& strBytes)
    {
        QFile file(m_dir.filePath(strName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(strBytes);
        return file.fileName();
    }
    // The picture --export makes of the arguments, 1000 x 800.
    QImage Export(QStringList astrArgs)
    {
        const QString strOut = m_dir.filePath(QStringLiteral("out.png"));
        astrArgs = QStringList{QStringLiteral("--export"), strOut, QStringLiteral("--size"),
                               QStringLiteral("1000x800")} +
                   astrArgs;
        const CProgramRun run = RunProgram(astrArgs, WindowlessEnvironment(), 30000);
        EXPECT_EQ(run.m_nExit, 0) << run.m_strErr.toStdString();
        return QImage(strOut).convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir m_dir;
};

} // namespace

// A point at 139.9 mph: the wind axis goes past its table's widest 85 mph to 170 mph.
TEST_F(ExportValuesTest, APointPastTheWidestRangeIsShown)
{
    std::vector<std::string> astrData;
    for (int nWind = 10; nWind <= 130; nWind += 10)
        astrData.push_back("+" + std::to_string(nWind) + ", +0.300000, +0.100000");
    astrData.push_back("+139.9, +0.300000, +0.100000");
    const QImage image = Export({Write(QStringLiteral("fast.ZRV"), TestFile("English", astrData))});
    ASSERT_EQ(image.size(), QSize(WIDTH, HEIGHT));
    int nLastRed = -1;
    for (int x = 0; x < WIDTH; ++x)
        for (int y = 0; y < HEIGHT; ++y)
            if (image.pixel(x, y) == LIFT_RED)
                nLastRed = x;
    EXPECT_NEAR(nLastRed, ColumnOf(139.9, 170.0), 2);
}

// Scales chosen far too small for the data: the curves are cut at the frame, and the margins
// hold only the page, the axes and their text.
TEST_F(ExportValuesTest, NothingIsDrawnOutsideThePlotFrame)
{
    const QString strTest =
        Write(QStringLiteral("big.ZRV"),
              TestFile("English", {"+10, +0.500000, +0.300000", "+20, +0.900000, +0.400000",
                                   "+30, +1.200000, +0.500000", "+40, +1.500000, +0.600000"}));
    const QImage image = Export({QStringLiteral("--scale"), QStringLiteral("wind=3,force=6"),
                                 QStringLiteral("--curves"), QStringLiteral("lift,drag,cd,ld"),
                                 QStringLiteral("--overlay"), strTest, strTest});
    ASSERT_EQ(image.size(), QSize(WIDTH, HEIGHT));
    EXPECT_EQ(ColouredOutsideThePlot(image), 0);
    // The lift curve is there, up to the frame.
    const QRect rcOutline = PlotOutline(image);
    bool bLiftAtTheTop = false;
    for (int x = rcOutline.left() + 1; x < rcOutline.right(); ++x)
        bLiftAtTheTop = bLiftAtTheTop || image.pixel(x, rcOutline.top() + 1) == LIFT_RED;
    EXPECT_TRUE(bLiftAtTheTop);
}

// A metric overlay on an English test: 0.2 kg is 0.441 lbs, at 16.1 .. 64.4 kph, which are
// 10 .. 40 mph. Drawn converted, the axes hold 0 .. 42.5 mph and 0 .. 0.5 lbs, and the
// overlay's lift runs level at 0.441 lbs.
TEST_F(ExportValuesTest, OverlayInOtherUnitsIsDrawnInTheTestsUnits)
{
    const QString strOverlay =
        Write(QStringLiteral("metric.ZRV"),
              TestFile("Metric", {"+16.1, +0.200000, +0.050000", "+32.2, +0.200000, +0.050000",
                                  "+48.3, +0.200000, +0.050000", "+64.4, +0.200000, +0.050000"}));
    const QString strTest =
        Write(QStringLiteral("english.ZRV"),
              TestFile("English", {"+10, +0.100000, +0.050000", "+20, +0.150000, +0.050000",
                                   "+30, +0.200000, +0.050000", "+40, +0.250000, +0.050000"}));
    const QImage image = Export({QStringLiteral("--curves"), QStringLiteral("lift"),
                                 QStringLiteral("--overlay"), strOverlay, strTest});
    ASSERT_EQ(image.size(), QSize(WIDTH, HEIGHT));
    const int y = RowOf(0.2 * 2.2046244201837775, 0.5);
    int nOnLevel = 0;
    const int xFrom = ColumnOf(15.0, 42.5);
    const int xTo = ColumnOf(35.0, 42.5);
    for (int x = xFrom; x <= xTo; ++x)
        for (int dy = -1; dy <= 1; ++dy)
            nOnLevel += image.pixel(x, y + dy) == LIFT_OVERLAY_DARK_RED;
    EXPECT_GE(nOnLevel, xTo - xFrom) << "row " << y;
}
