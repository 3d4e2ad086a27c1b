// The panel's "Show fits" on the real main window: the fitted curves dashed over the graph
// where the run's curves lie, never in the window's picture, on the page and in the picture
// exported.
#include "LinkedFrameFixture.h"
#include "PrintedPage.h"

#include "base/CommandIds.h"
#include "platform/Platform.h"
#include "qt/QtDC.h"
#include "qt/QtPictures.h"
#include "qt/QtViewWidget.h"
#include "view/Export.h"
#include "view/PointerWind.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

namespace
{

class CFittingView : public CZRVView
{
public:
    // The device x of a wind on a picture of the size given, as the graph is laid out there.
    int XOfWindOn(QSize size, double dWind)
    {
        const CRect rcWindow = m_rcClient;
        m_rcClient = {0, 0, size.width(), size.height()};
        const int nX = PointerXOfWind(*this, dWind);
        m_rcClient = rcWindow;
        return nX;
    }
};

// The real frame with a run of lift = 0.0005 V^2 and drag = 0.0002 V^2 at every other mph from
// 10 to 40, and its Analysis panel shown.
class ShowFitsTest : public CLinkedFrameTest<CFittingView>
{
protected:
    void SetUp() override
    {
        CLinkedFrameTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        for (int nWind = 10; nWind <= 40; nWind += 2)
            Record(nWind);
        m_pFrame->CommandAction(ID_VIEW_ANALYSIS)->trigger();
        m_pBox = m_pFrame->AnalysisDock()->findChild<QCheckBox*>(QStringLiteral("fits"));
        ASSERT_NE(m_pBox, nullptr);
        EXPECT_EQ(m_pBox->text(), "Show fits");
        EXPECT_FALSE(m_pBox->isChecked());
        QApplication::processEvents();
    }
    void TearDown() override
    {
        g_platform.m_pPictures = nullptr;
        CLinkedFrameTest::TearDown();
    }
    void Record(double dWind)
    {
        auto pDC = Wnd()->GetClientDC();
        m_pView->RecordSample(pDC.get(), 0.0005 * dWind * dWind, 0.0002 * dWind * dWind, dWind,
                              SAMPLE_RECORD);
    }
    // What the window shows: its picture and anything drawn over it.
    QImage Shown() const
    {
        return Wnd()->grab().toImage().convertToFormat(Wnd()->Image().format());
    }
    void ClickBox()
    {
        ClickMouse(m_pBox, m_pBox->rect().center() - QPoint(m_pBox->width() / 2 - 6, 0),
                   Qt::LeftButton);
        QApplication::processEvents();
    }

    CQtViewWidget* Wnd() const { return m_pFrame->ViewWidget(); }

    QCheckBox* m_pBox = nullptr;
};

// The pixels where two pictures of one size differ.
std::vector<QPoint> Differences(const QImage& image0, const QImage& image1)
{
    std::vector<QPoint> apt;
    for (int y = 0; y < image0.height(); ++y)
        for (int x = 0; x < image0.width(); ++x)
            if (image0.pixel(x, y) != image1.pixel(x, y))
                apt.emplace_back(x, y);
    return apt;
}

// Whether the picture has a pixel of the colour within nReach pixels of pt.
bool ColourNear(const QImage& image, QPoint pt, QRgb rgb, int nReach)
{
    for (int y = pt.y() - nReach; y <= pt.y() + nReach; ++y)
        for (int x = pt.x() - nReach; x <= pt.x() + nReach; ++x)
            if (image.valid(x, y) && image.pixel(x, y) == rgb)
                return true;
    return false;
}

// The colours of a curve: its run's, and its fit's, the darker shade.
struct CCurveColours
{
    QRgb m_rgbRun;
    QRgb m_rgbFit;
};

CCurveColours ColoursOf(const xycurve& curve)
{
    return {RgbOf(curve.m_crRun) | 0xFF000000, RgbOf(curve.m_crOverlay) | 0xFF000000};
}

// The fits' pixels: in the fit colour of the curve they fit, along it (an exact law: the fit
// meets the polyline of the points within a pixel or two), within its winds, dashed.
void ExpectDashedAlongTheRun(const QImage& before, const QImage& after, const xygraph& graph,
                             int nLeft, int nRight)
{
    const CCurveColours lift = ColoursOf(graph.m_curLift);
    const CCurveColours drag = ColoursOf(graph.m_curDrag);
    const std::vector<QPoint> apt = Differences(before, after);
    ASSERT_FALSE(apt.empty()) << "nothing drawn";
    std::set<int> setLiftColumns;
    for (const QPoint& pt : apt)
    {
        const QRgb rgb = after.pixel(pt);
        ASSERT_TRUE(rgb == lift.m_rgbFit || rgb == drag.m_rgbFit) << pt.x() << "," << pt.y();
        const bool bLift = rgb == lift.m_rgbFit;
        EXPECT_TRUE(ColourNear(before, pt, bLift ? lift.m_rgbRun : drag.m_rgbRun, 2))
            << "off its curve at " << pt.x() << "," << pt.y();
        EXPECT_GE(pt.x(), nLeft - 1);
        EXPECT_LE(pt.x(), nRight + 1);
        if (bLift)
            setLiftColumns.insert(pt.x());
    }
    // Over each quarter of the winds, with gaps.
    for (int nQuarter = 0; nQuarter < 4; ++nQuarter)
    {
        const int nFrom = nLeft + (nRight - nLeft) * nQuarter / 4;
        const int nTo = nLeft + (nRight - nLeft) * (nQuarter + 1) / 4;
        EXPECT_NE(setLiftColumns.lower_bound(nFrom), setLiftColumns.lower_bound(nTo))
            << "nothing in quarter " << nQuarter;
    }
    EXPECT_LT(int(setLiftColumns.size()), (nRight - nLeft + 1) * 9 / 10) << "dashed";
}

} // namespace

TEST_F(ShowFitsTest, TheBoxShowsTheFitsOverThePictureAndHidingRestoresIt)
{
    const QImage imagePicture = Wnd()->Image().copy();
    const QImage imageBefore = Shown();
    ASSERT_EQ(imageBefore, imagePicture);

    ClickBox();
    ASSERT_TRUE(m_pBox->isChecked());
    const QImage imageFits = Shown();
    EXPECT_EQ(Wnd()->Image(), imagePicture) << "never drawn into the picture";
    const xygraph& graph = m_pView->Graph();
    ExpectDashedAlongTheRun(imageBefore, imageFits, graph, PointerXOfWind(graph, 10.0),
                            PointerXOfWind(graph, 40.0));

    ClickBox();
    EXPECT_FALSE(m_pBox->isChecked());
    EXPECT_EQ(Shown(), imageBefore);
    EXPECT_EQ(m_pDevice->TakeWritten(), "");
}

TEST_F(ShowFitsTest, RecordingUnderTheFitsLeavesNoTrace)
{
    ClickBox();
    // The run goes on beyond the fitted range: each sample erases and draws again its
    // exclusive-or stretch under the fits, which follow the run at the panel's tick.
    for (double dWind : {42.0, 44.0})
        Record(dWind);
    m_pView->Ticks().Tick(0);
    const QImage imageRecorded = Wnd()->Image().copy();
    const xygraph& graph = m_pView->Graph();
    ExpectDashedAlongTheRun(imageRecorded, Shown(), graph, PointerXOfWind(graph, 10.0),
                            PointerXOfWind(graph, 44.0));
    ClickBox();
    EXPECT_EQ(Shown(), imageRecorded);
}

TEST_F(ShowFitsTest, ThePrintedPageAndTheExportedPictureHaveThem)
{
    CQtPictureMaker pictures;
    g_platform.m_pPictures = &pictures;
    auto fnPng = [this] {
        const std::string strPng = m_pView->ExportBytes(EExportFormat::Png, 1600, 1000);
        return QImage::fromData(QByteArray::fromStdString(strPng), "PNG")
            .convertToFormat(QImage::Format_RGB32);
    };
    auto fnPage = [this] { return RenderPrintPage(*m_pView, 2400, 1700); };
    const QImage imagePng = fnPng();
    const QImage imagePage = fnPage();
    ASSERT_FALSE(imagePng.isNull());

    ClickBox();
    const xygraph& graph = m_pView->Graph();
    struct CPicture
    {
        const char* m_pszName;
        QImage m_imageWithout;
        QImage m_imageWith;
    };
    const CPicture aPictures[] = {{"png", imagePng, fnPng()}, {"page", imagePage, fnPage()}};
    for (const CPicture& picture : aPictures)
    {
        SCOPED_TRACE(picture.m_pszName);
        const QSize size = picture.m_imageWith.size();
        ExpectDashedAlongTheRun(picture.m_imageWithout, picture.m_imageWith, graph,
                                m_pView->XOfWindOn(size, 10.0), m_pView->XOfWindOn(size, 40.0));
    }
    ClickBox();
    EXPECT_EQ(fnPng(), imagePng);
}
