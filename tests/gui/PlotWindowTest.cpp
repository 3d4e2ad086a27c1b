// View, Plot opened from the menu with the keys a user presses, its presets chosen with the
// keyboard, the run followed at the view's ticks: the real main window and Plot window.
#include "FakeClock.h"
#include "FakeProfile.h"
#include "FakeSerial.h"
#include "MainFrameKeys.h"

#include "app/ZRVApp.h"
#include "link/CommLink.h"
#include "platform/Platform.h"
#include "qt/MainFrame.h"
#include "qt/PlotImage.h"
#include "qt/PlotWindow.h"
#include "qt/QtDC.h"
#include "qt/QtUserInterface.h"
#include "qt/QtViewWidget.h"
#include "view/CZRVView.h"
#include "view/ResultWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

#include <cmath>

namespace
{

// The program's own main window, its commands routed as in the program, communications
// disabled, the Plot window shown through the desktop's result windows.
class PlotWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldPlatform = g_platform;
        g_platform = {&m_profile, &m_serial, &m_ui, &m_clock};
        g_pResultWindows = &m_ui;
        theCommLink = CCommLink();
        auto pView = std::make_unique<CZRVView>();
        m_pView = pView.get();
        theApp.m_pView = m_pView;
        m_ui.CreateMainWindow(std::move(pView));
        ASSERT_TRUE(Activate(m_ui.MainWindow()));
        for (double dWind : {10.0, 20.0, 30.0, 40.0})
            Record(dWind, 0.001 * dWind * dWind, 0.0004 * dWind * dWind);
    }
    void TearDown() override
    {
        g_pResultWindows = nullptr;
        theApp.m_pView = nullptr;
        g_platform = m_oldPlatform;
    }

    void Record(double dWind, double dLift, double dDrag)
    {
        auto pDC = m_ui.MainWindow()->ViewWidget()->GetClientDC();
        m_pView->RecordSample(pDC.get(), dLift, dDrag, dWind, SAMPLE_RECORD);
    }
    // Alt+V opens the View menu, P chooses "&Plot...".
    CPlotWindow* OpenPlotWithKeys()
    {
        TypeKey(m_ui.MainWindow(), Qt::Key_V, Qt::AltModifier);
        QApplication::processEvents();
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(pMenu, nullptr);
        if (pMenu == nullptr)
            return nullptr;
        EXPECT_EQ(pMenu->title(), "&View");
        TypeKey(pMenu, Qt::Key_P);
        QApplication::processEvents();
        return m_ui.PlotWindow();
    }
    // What the window's canvas should show for these axes, drawn on its own.
    QImage Expected(CPlotWindow* pPlot, const CPlotAxes& axes) const
    {
        QImage image(pPlot->Canvas()->Image().size(), QImage::Format_RGB32);
        CQtDC dc(&image);
        DrawPlot(dc, m_pView->PlotPicture(axes));
        return image;
    }

    CPlatform m_oldPlatform;
    CFakeProfile m_profile;
    CFakeSerialLayer m_serial;
    CFakeClock m_clock;
    CQtUserInterface m_ui;
    CZRVView* m_pView = nullptr;
};

} // namespace

TEST_F(PlotWindowTest, TheViewMenuOpensItShowingTheDragPolar)
{
    CPlotWindow* pPlot = OpenPlotWithKeys();
    ASSERT_NE(pPlot, nullptr);
    EXPECT_TRUE(pPlot->isVisible());
    EXPECT_EQ(pPlot->PresetBox()->currentText(), "Drag polar (CL against CD)");
    const CPlotAxes polar{EQuantity::Cl, EQuantity::CdSi, false, false};
    EXPECT_EQ(pPlot->Axes(), polar);
    EXPECT_EQ(pPlot->Canvas()->Image(), Expected(pPlot, polar));
    // The run's four points, in the run's lift colour.
    const CPlotPicture picture = m_pView->PlotPicture(polar);
    ASSERT_EQ(picture.m_aLines.size(), 1u);
    EXPECT_EQ(picture.m_aLines[0].m_series.m_aPoints.size(), 4u);

    // Asked for again, the same window comes to the front.
    pPlot->hide();
    ASSERT_TRUE(Activate(m_ui.MainWindow()));
    EXPECT_EQ(OpenPlotWithKeys(), pPlot);
    EXPECT_TRUE(pPlot->isVisible());
}

TEST_F(PlotWindowTest, PresetsChosenWithTheKeyboardSetBothAxes)
{
    CPlotWindow* pPlot = OpenPlotWithKeys();
    ASSERT_NE(pPlot, nullptr);
    ASSERT_TRUE(Activate(pPlot));
    pPlot->PresetBox()->setFocus();
    const struct
    {
        const char* m_pszText;
        CPlotAxes m_axes;
    } aSteps[] = {
        {"CD against Reynolds number", {EQuantity::CdSi, EQuantity::Re, true, false}},
        {"Drag against V\u00b2", {EQuantity::Drag, EQuantity::V2, false, false}},
        {"L/D against CL", {EQuantity::LD, EQuantity::Cl, false, false}},
    };
    for (const auto& step : aSteps)
    {
        SCOPED_TRACE(step.m_pszText);
        TypeKey(pPlot, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(pPlot->PresetBox()->currentText().toStdString(), step.m_pszText);
        EXPECT_EQ(pPlot->Axes(), step.m_axes);
        EXPECT_EQ(pPlot->Canvas()->Image(), Expected(pPlot, step.m_axes));
    }
    // Axes chosen by hand are no preset.
    pPlot->findChild<QCheckBox*>()->click();
    EXPECT_EQ(pPlot->PresetBox()->currentIndex(), 0);
}

TEST_F(PlotWindowTest, FollowsTheRunAtTheTicksAndSaysWhatALogAxisLeavesOut)
{
    CPlotWindow* pPlot = OpenPlotWithKeys();
    ASSERT_NE(pPlot, nullptr);
    const CPlotAxes liftLog{EQuantity::Lift, EQuantity::Wind, false, true};
    pPlot->findChild<QComboBox*>(QStringLiteral("PlotY"))->setCurrentIndex(int(EQuantity::Lift));
    pPlot->findChild<QComboBox*>(QStringLiteral("PlotX"))->setCurrentIndex(int(EQuantity::Wind));
    for (QCheckBox* pBox : pPlot->findChildren<QCheckBox*>())
        if (pBox->text() == "Log &Y")
            pBox->setChecked(true);
    ASSERT_EQ(pPlot->Axes(), liftLog);
    EXPECT_TRUE(pPlot->NoteLabel()->text().isEmpty());

    // Two samples, one of them with no lift: the next tick of the view's own timer shows them.
    Record(50.0, 0.0, 1.0);
    Record(60.0, 3.6, 1.44);
    EXPECT_TRUE(pPlot->NoteLabel()->text().isEmpty());
    QDeadlineTimer deadline(5000);
    while (pPlot->NoteLabel()->text().isEmpty() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(pPlot->NoteLabel()->text(), "1 point not shown: not positive on a logarithmic axis");
    // The wider range and the note are a new page, built over the next ticks.
    while (pPlot->Canvas()->Building() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_FALSE(pPlot->Canvas()->Building());
    EXPECT_EQ(pPlot->Canvas()->Image(), Expected(pPlot, liftLog));

    // Closed, it is no longer a tick's observer: a tick for others leaves it as it was.
    pPlot->close();
    Record(70.0, 4.9, 1.96);
    const QImage imageClosed = pPlot->Canvas()->Image().copy();
    m_pView->Ticks().Tick(0);
    EXPECT_EQ(pPlot->Canvas()->Image(), imageClosed);
}

namespace
{
// A picture of two lines on fixed ranges: 0..10 both ways once a point at (10, 10) is there.
CPlotPicture TwoLines(std::vector<CPlotPoint> aRun)
{
    CPlotPicture picture;
    picture.m_axes = {EQuantity::Drag, EQuantity::Wind, false, false};
    picture.m_strXTitle = "Wind (mph)";
    picture.m_strYTitle = "Drag (lbs)";
    picture.m_aLines.push_back({{"run.ZRV", std::move(aRun), 0}, 0x0000FF});
    picture.m_aLines.push_back({{"other.ZRV", {{0.5, 1}, {3, 4}, {10, 10}}, 0}, 0x000080});
    return picture;
}

// The run's line of TwoLines, named.
struct CRunCase
{
    const char* m_pszName;
    std::vector<CPlotPoint> m_aRun;
};

// nPoints along a wave from x 0 to dLastX.
std::vector<CPlotPoint> ManyPoints(int nPoints, double dLastX)
{
    std::vector<CPlotPoint> aPoints;
    for (int i = 0; i < nPoints; ++i)
        aPoints.push_back({dLastX * i / (nPoints - 1), 5 + 4 * std::sin(i / 50.0)});
    return aPoints;
}

QImage Whole(const CPlotPicture& picture, QSize size = {640, 400})
{
    QImage image(size, QImage::Format_RGB32);
    CQtDC dc(&image);
    DrawPlot(dc, picture);
    return image;
}
} // namespace

// Only the area that changed is drawn again, and the pixels are those of a whole drawing.
TEST(PlotImageTest, AChangeDrawnAgainEqualsTheWholePicture)
{
    const std::vector<CPlotPoint> aStart{{1, 1}, {2, 2.5}, {3, 2}, {4, 6}};
    const CRunCase aCases[] = {
        {"Appended", {{1, 1}, {2, 2.5}, {3, 2}, {4, 6}, {5, 7}}},
        {"MiddleChanged", {{1, 1}, {2, 9}, {3, 2}, {4, 6}}},
        {"Inserted", {{1, 1}, {1.5, 8}, {2, 2.5}, {3, 2}, {4, 6}}},
        {"Removed", {{1, 1}, {3, 2}, {4, 6}}},
        {"UnderTheLegend", {{1, 1}, {2, 2.5}, {3, 2}, {4, 6}, {9.5, 9.8}}},
        // The other line's segment from (3, 4) to (10, 10) runs through the change, its ends
        // far outside it.
        {"AcrossAnotherLinesSegment", {{1, 1}, {2, 2.5}, {3, 2}, {4, 6}, {6.5, 7}}},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.m_pszName);
        CPlotImage plot;
        ASSERT_TRUE(plot.Show(TwoLines(aStart), 640, 400).has_value());
        EXPECT_EQ(plot.Image(), Whole(TwoLines(aStart)));
        const std::optional<QRect> rcChanged = plot.Show(TwoLines(c.m_aRun), 640, 400);
        ASSERT_TRUE(rcChanged.has_value());
        EXPECT_LT(rcChanged->width() * rcChanged->height(), 640 * 400 / 2);
        EXPECT_EQ(plot.Image(), Whole(TwoLines(c.m_aRun)));
        EXPECT_FALSE(plot.Show(TwoLines(c.m_aRun), 640, 400).has_value());
    }
}

// A page drawn band by band, background and then lines, has the pixels of a whole drawing
// however thin its bands: texts and segments cut by a band's edges included.
TEST(PlotImageTest, APageDrawnInBandsEqualsTheWholePicture)
{
    CPlotPicture picture = TwoLines({{1, 1}, {2, 2.5}, {3, 2}, {4, 6}, {9.5, 9.8}});
    picture.m_aLines[1].m_series.m_nDropped = 3;
    const QSize size(640, 400);
    const CPlotLayout layout = LayoutOf(picture, size.width(), size.height());
    for (int nRows : {3, 17, 50})
    {
        SCOPED_TRACE(nRows);
        QImage image(size, QImage::Format_RGB32);
        image.fill(0);
        CQtDC dc(&image);
        for (int nTop = 0; nTop < size.height(); nTop += nRows)
            DrawPlotBackground(dc, picture, layout, CRect{0, nTop, size.width(), nTop + nRows});
        for (int nTop = 0; nTop < size.height(); nTop += nRows)
            DrawPlotLines(dc, picture, DeviceLinesOf(picture, layout), layout,
                          CRect{0, nTop, size.width(), nTop + nRows});
        EXPECT_EQ(image, Whole(picture, size));
    }
}

// A new range, note or legend, or a change over much of the page, is a new page: built in bands
// over several Shows while the shown picture stays on its old page, then shown whole with the
// pixels of a whole drawing, also when the run went on while it was built. A new size is drawn at
// once.
TEST(PlotImageTest, ANewPageIsBuiltOverSeveralShowsAndEqualsTheWholePicture)
{
    const QSize size(1600, 900);
    const std::vector<CPlotPoint> aStart{{1, 1}, {2, 2.5}, {3, 2}, {4, 6}};
    CPlotPicture pictureNoted = TwoLines(aStart);
    pictureNoted.m_aLines[0].m_series.m_nDropped = 2;
    CPlotPicture pictureThreeLines = TwoLines(aStart);
    pictureThreeLines.m_aLines.push_back({{"third.ZRV", {{2, 3}, {5, 5}}, 0}, 0x008000});
    const struct
    {
        const char* m_pszName;
        CPlotPicture m_picture;
        // Shown at each Show while the page is built.
        CPlotPicture m_pictureLater;
    } aCases[] = {
        {"RangeGrown", TwoLines({{1, 1}, {2, 2.5}, {3, 2}, {4, 6}, {14, 9}}),
         TwoLines({{1, 1}, {2, 2.5}, {3, 2}, {4, 6}, {14, 9}, {15, 3}})},
        {"NoteChanged", pictureNoted, pictureNoted},
        {"PointThrownAcross", TwoLines({{1, 1}, {9, 9}, {3, 2}, {4, 6}}),
         TwoLines({{1, 1}, {9, 9}, {3, 2}, {4, 6}, {5, 5}})},
        {"LegendChanged", pictureThreeLines, pictureThreeLines},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.m_pszName);
        CPlotImage plot;
        plot.Show(TwoLines(aStart), size.width(), size.height());
        const QImage imageStart = plot.Image();
        std::optional<QRect> rcChanged = plot.Show(c.m_picture, size.width(), size.height());
        EXPECT_FALSE(rcChanged && rcChanged->size() == size);
        EXPECT_TRUE(plot.Building());
        EXPECT_NE(plot.Image(), Whole(c.m_picture, size));
        int nShows = 1;
        while (plot.Building() && nShows < 40)
        {
            rcChanged = plot.Show(c.m_pictureLater, size.width(), size.height());
            ++nShows;
        }
        EXPECT_GT(nShows, 2);
        ASSERT_FALSE(plot.Building());
        ASSERT_TRUE(rcChanged.has_value());
        EXPECT_EQ(rcChanged->size(), size);
        EXPECT_EQ(plot.Image(), Whole(c.m_pictureLater, size));
        EXPECT_FALSE(plot.Show(c.m_pictureLater, size.width(), size.height()).has_value());
        // Back to the first picture over the next Shows; a new size is drawn whole at once.
        plot.Show(TwoLines(aStart), size.width(), size.height());
        while (plot.Building())
            plot.Show(TwoLines(aStart), size.width(), size.height());
        EXPECT_EQ(plot.Image(), imageStart);
        rcChanged = plot.Show(c.m_picture, 800, 450);
        EXPECT_FALSE(plot.Building());
        EXPECT_EQ(plot.Image(), Whole(c.m_picture, {800, 450}));
    }
}

// The run goes on while a new page is built: the page shows the picture it was finished with,
// and the next Show brings it up to the latest one, with the pixels of a whole drawing.
TEST(PlotImageTest, APageBuiltWhileTheRunGoesOnCatchesUpWithIt)
{
    const QSize size(1600, 900);
    const CRunCase aCases[] = {
        {"RangeGrown", {{1, 1}, {2, 2.5}, {3, 2}, {4, 6}, {14, 9}}},
        {"PointThrownAcross", {{1, 1}, {9, 9}, {3, 2}, {4, 6}}},
        // More points than the page maps at one Show.
        {"ManyPoints", ManyPoints(2500, 14.0)},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.m_pszName);
        CPlotImage plot;
        plot.Show(TwoLines({{1, 1}, {2, 2.5}, {3, 2}, {4, 6}}), size.width(), size.height());
        std::vector<CPlotPoint> aRun = c.m_aRun;
        plot.Show(TwoLines(aRun), size.width(), size.height());
        ASSERT_TRUE(plot.Building());
        // A point more at every Show, each on the page's ranges.
        for (int nShows = 0; plot.Building() && nShows < 40; ++nShows)
        {
            aRun.push_back({4.0 + 0.05 * nShows, 6.0 + 0.1 * nShows});
            plot.Show(TwoLines(aRun), size.width(), size.height());
        }
        ASSERT_FALSE(plot.Building());
        plot.Show(TwoLines(aRun), size.width(), size.height());
        EXPECT_EQ(plot.Image(), Whole(TwoLines(aRun), size));
        EXPECT_FALSE(plot.Show(TwoLines(aRun), size.width(), size.height()).has_value());
    }
}
