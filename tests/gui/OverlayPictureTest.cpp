// Several overlays on the real picture: each in its colour with its file name in the legend,
// hidden and removed from the Overlay menu's commands, Set and Clear among them, and the SVG
// export naming them.
#include "../unit/GraphTestSupport.h"
#include "PlotPixels.h"

#include "app/BatchExport.h"
#include "base/CommandIds.h"
#include "model/TestFileWriter.h"
#include "qt/QtDC.h"
#include "qt/QtPictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <fstream>

namespace
{

constexpr QRgb MAGENTA = 0xFFFF00FF;  // the first added overlay
constexpr QRgb ORANGE = 0xFFFF8000;   // the second
constexpr QRgb BLACK = 0xFF000000;    // the third, and the legend's text
constexpr QRgb DARK_RED = 0xFF800000; // Set Overlay's lift
constexpr QRgb RED = 0xFFFF0000;      // the run's lift

class OverlayPictureTest : public GraphTest
{
protected:
    void SetUp() override
    {
        GraphTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_empty = Paint();
    }
    // A test file of lift and drag growing with the wind up to 60 mph, dScale of a plain
    // plate's, within the view's first scales; the run is empty again afterwards.
    std::string WriteRun(const std::string& strName, double dScale)
    {
        StoreRun(dScale);
        const std::string strPath = m_dir.filePath(QString::fromStdString(strName)).toStdString();
        std::ofstream(strPath, std::ios::binary) << FormatTestFile(Graph());
        Graph().ClearRun();
        return strPath;
    }
    void StoreRun(double dScale)
    {
        for (int k = 50; k <= 600; ++k)
        {
            const double dWind = k / 10.0;
            Graph().StoreSample(k, dScale * 0.00015 * dWind * dWind,
                                dScale * 0.00008 * dWind * dWind, dWind);
        }
    }
    void Add(const std::string& strName, double dScale)
    {
        ASSERT_TRUE(m_pView->AddOverlayFile(WriteRun(strName, dScale)));
    }
    QImage Paint()
    {
        QImage image(1000, 800, QImage::Format_RGB32);
        image.fill(Qt::white);
        CQtDC dc(&image);
        m_pView->OnDraw(&dc);
        return image;
    }
    static int Count(const QImage& image, QRgb rgb, const QRect& rc)
    {
        int n = 0;
        for (int y = rc.top(); y <= rc.bottom(); ++y)
            for (int x = rc.left(); x <= rc.right(); ++x)
                n += image.pixel(x, y) == rgb ? 1 : 0;
        return n;
    }
    static int Count(const QImage& image, QRgb rgb) { return Count(image, rgb, image.rect()); }
    // The pixels of a rectangle of the plot square (0..1000 both ways, y upward).
    static QRect InPlotSquare(const QImage& image, int nLeft, int nTop, int nRight, int nBottom)
    {
        const QRect rcPlot = PlotOutline(image);
        auto fnX = [&](int x) { return rcPlot.left() + x * rcPlot.width() / 1000; };
        auto fnY = [&](int y) { return rcPlot.bottom() - y * rcPlot.height() / 1000; };
        return QRect(QPoint(fnX(nLeft), fnY(nTop)), QPoint(fnX(nRight), fnY(nBottom)));
    }
    // Legend entry n of the overlays: its line, and the text beside it.
    static QRect EntryLine(const QImage& image, int nEntry)
    {
        const int y = 870 - 45 * nEntry;
        return InPlotSquare(image, 48, y + 3, 102, y - 3);
    }
    static QRect EntryText(const QImage& image, int nEntry)
    {
        const int y = 870 - 45 * nEntry;
        return InPlotSquare(image, 108, y + 20, 400, y - 15);
    }

    // Of two overlays, the one in rgbGone is absent, curves and legend entry; the one in rgbLeft
    // is drawn, its entry first in the legend and alone.
    static void ExpectOnlyOneDrawn(const QImage& image, QRgb rgbGone, QRgb rgbLeft)
    {
        EXPECT_EQ(Count(image, rgbGone), 0);
        EXPECT_GT(Count(image, rgbLeft), 300);
        EXPECT_GT(Count(image, rgbLeft, EntryLine(image, 0)), 30);
        EXPECT_EQ(Count(image, BLACK, EntryText(image, 1)), 0);
    }

    QTemporaryDir m_dir;
    QImage m_empty;
};

TEST_F(OverlayPictureTest, AddedOverlaysInTheirColoursWithTheirNamesInTheLegend)
{
    Add("plate.ZRV", 1.0);
    Add("sphere.ZRV", 0.7);
    Add("wing.ZRV", 0.4);
    const QImage image = Paint();
    EXPECT_GT(Count(image, MAGENTA), 300);
    EXPECT_GT(Count(image, ORANGE), 300);
    const QRgb aEntryColours[] = {MAGENTA, ORANGE, BLACK};
    for (int nEntry = 0; nEntry < 3; ++nEntry)
    {
        EXPECT_GT(Count(image, aEntryColours[nEntry], EntryLine(image, nEntry)), 30) << nEntry;
        EXPECT_GT(Count(image, BLACK, EntryText(image, nEntry)), 40) << nEntry;
    }
    EXPECT_EQ(Count(image, BLACK, EntryText(image, 3)), 0);
    // Without overlays the legend holds the series only.
    EXPECT_EQ(Count(m_empty, BLACK, EntryText(m_empty, 0)), 0);
}

TEST_F(OverlayPictureTest, HiddenOverlayIsAbsentUntilShownAgain)
{
    Add("plate.ZRV", 1.0);
    Add("sphere.ZRV", 0.7);
    const QImage both = Paint();
    ASSERT_TRUE(m_pView->OnCmdMsg(ID_OVERLAY_SHOW_FIRST + 2));
    ExpectOnlyOneDrawn(Paint(), ORANGE, MAGENTA);
    ASSERT_TRUE(m_pView->OnCmdMsg(ID_OVERLAY_SHOW_FIRST + 2));
    EXPECT_EQ(Paint(), both);
}

TEST_F(OverlayPictureTest, RemovedOverlayGoesAndTheOthersKeepTheirLook)
{
    Add("plate.ZRV", 1.0);
    Add("sphere.ZRV", 0.7);
    ASSERT_TRUE(m_pView->OnCmdMsg(ID_OVERLAY_REMOVE_FIRST + 1));
    ExpectOnlyOneDrawn(Paint(), MAGENTA, ORANGE);
    // The next one added takes the free look.
    Add("wing.ZRV", 0.4);
    EXPECT_GT(Count(Paint(), MAGENTA), 300);
}

TEST_F(OverlayPictureTest, SetAndClearWithFurtherOverlaysPresent)
{
    Add("plate.ZRV", 1.0);
    Add("sphere.ZRV", 0.7);
    StoreRun(0.5);
    EXPECT_GT(Count(Paint(), RED), 300);

    // Set: the run becomes the overlay in its dark colours, first in the legend; the added
    // ones stay.
    ASSERT_TRUE(m_pView->OnCmdMsg(ID_OVERLAY_SET));
    QImage image = Paint();
    // Red is left only in the legend's Lift entry.
    EXPECT_EQ(Count(image, RED), Count(m_empty, RED));
    EXPECT_GT(Count(image, DARK_RED), 300);
    EXPECT_GT(Count(image, DARK_RED, EntryLine(image, 0)), 30);
    EXPECT_GT(Count(image, MAGENTA, EntryLine(image, 1)), 30);
    EXPECT_GT(Count(image, ORANGE, EntryLine(image, 2)), 30);

    // Clear: every overlay goes, and the picture is that of an empty graph.
    ASSERT_TRUE(m_pView->OnCmdMsg(ID_OVERLAY_CLEAR));
    EXPECT_EQ(Paint(), m_empty);
}

TEST_F(OverlayPictureTest, SvgOfThreeOverlaysNamesTheirFilesAsText)
{
    CQtPictureMaker pictures;
    g_platform.m_pPictures = &pictures;
    CExportRequest request;
    request.m_strTest = WriteRun("run.ZRV", 0.5);
    request.m_astrOverlays = {WriteRun("flat plate.ZRV", 1.0), WriteRun("sphere.ZRV", 0.7),
                              WriteRun("wing & flap.ZRV", 0.4)};
    request.m_strOut = m_dir.filePath(QStringLiteral("three.svg")).toStdString();
    ASSERT_EQ(RunExport(request), "");
    g_platform.m_pPictures = nullptr;

    QFile file(QString::fromStdString(request.m_strOut));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList astrTexts;
    QXmlStreamReader xml(file.readAll());
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QStringLiteral("text"))
            astrTexts << xml.readElementText().trimmed();
    ASSERT_FALSE(xml.hasError());
    for (const char* pszName : {"flat plate.ZRV", "sphere.ZRV", "wing & flap.ZRV"})
        EXPECT_TRUE(astrTexts.contains(QString::fromLatin1(pszName))) << pszName;
}

} // namespace
