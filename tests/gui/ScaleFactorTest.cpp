// The graph in the real main window at fractional and whole scale factors: drawn at the
// screen's own resolution, so that its text is sharp and sized like the window's, its lines
// one pixel wide, exclusive-or still erases and a double-click lands where it was made.
// QT_SCALE_FACTOR is read once, when the application starts: the table test runs this binary
// again for each factor, and the child test checks the window of the factor it was given.
#include "../unit/GraphTestSupport.h"
#include "MainFrameKeys.h"

#include "qt/MainFrame.h"
#include "qt/QtViewWidget.h"

#include <QFontMetricsF>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <cmath>

namespace
{

constexpr const char* CHILD_VARIABLE = "ZRV_SCALE_FACTOR_CHILD";

// The view, remembering where its double-clicks land.
class CClickView : public CTestView
{
public:
    void OnLButtonDblClk(CPoint point) override { m_ptClicked = point; }
    CPoint m_ptClicked{-1, -1};
};

bool IsInk(QRgb rgb)
{
    return qGray(rgb) < 128;
}

// The rows of the first run of ink in the columns [nLeft, nRight) from row nTop down.
int InkRows(const QImage& image, int nLeft, int nRight, int nTop)
{
    auto fnRowHasInk = [&](int y) {
        for (int x = nLeft; x < nRight; ++x)
            if (IsInk(image.pixel(x, y)))
                return true;
        return false;
    };
    int y = nTop;
    while (y < image.height() && !fnRowHasInk(y))
        ++y;
    const int nFirst = y;
    while (y < image.height() && fnRowHasInk(y))
        ++y;
    return y - nFirst;
}

class ScaleFactorChild : public GraphTest
{
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(CHILD_VARIABLE))
            GTEST_SKIP() << "run by ScaleFactorTest with QT_SCALE_FACTOR set";
        GraphTest::SetUp();
        auto pView = std::make_unique<CClickView>();
        m_pClick = pView.get();
        m_pFrame = std::make_unique<CMainFrame>(std::move(pView));
        ASSERT_TRUE(Activate(m_pFrame.get()));
        m_pFrame->resize(900, 640);
        QApplication::processEvents();
        m_pClick->OnInitialUpdate();
        m_pWidget = m_pFrame->ViewWidget();
        m_dRatio = m_pWidget->devicePixelRatioF();
    }
    void TearDown() override { m_pFrame.reset(); }

    // What the window shows of the view, in device pixels.
    QImage Shown() const
    {
        return m_pWidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The plot's outline pixels in the image: left, top, right and bottom edges.
    QRect PlotOutline(const QImage& image) const
    {
        const int x = image.width() * 500 / 1000;
        const int y = image.height() * 500 / 1000;
        int nLeft = image.width() * 80 / 1000 - 2;
        while (!IsInk(image.pixel(nLeft, y)))
            ++nLeft;
        int nBottom = image.height() * 920 / 1000 + 2;
        while (!IsInk(image.pixel(x, nBottom)))
            --nBottom;
        int nTop = image.height() * 15 / 1000 - 2;
        while (!IsInk(image.pixel(x, nTop)))
            ++nTop;
        int nRight = image.width() * 985 / 1000 + 2;
        while (!IsInk(image.pixel(nRight, y)))
            --nRight;
        return QRect(QPoint(nLeft, nTop), QPoint(nRight, nBottom));
    }

    std::unique_ptr<CMainFrame> m_pFrame;
    CClickView* m_pClick = nullptr;
    CQtViewWidget* m_pWidget = nullptr;
    qreal m_dRatio = 1.0;
};

} // namespace

TEST_F(ScaleFactorChild, ViewIsDrawnAtTheScreensResolution)
{
    const qreal dExpected = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    ASSERT_EQ(m_dRatio, dExpected);
    // The picture has a pixel for every device pixel, and the window shows it one to one:
    // nothing scaled, nothing blurred.
    const QSize sizeDevice(int(std::ceil(m_pWidget->width() * m_dRatio)),
                           int(std::ceil(m_pWidget->height() * m_dRatio)));
    ASSERT_EQ(m_pWidget->Image().size(), sizeDevice);
    const QImage shown = Shown();
    ASSERT_GE(shown.width(), int(m_pWidget->width() * m_dRatio));
    const QRect rcCommon(QPoint(0, 0), shown.size().boundedTo(sizeDevice));
    EXPECT_EQ(shown.copy(rcCommon), m_pWidget->Image().copy(rcCommon));

    // Every tick under the plot is one pixel wide.
    const QRect rcPlot = PlotOutline(shown);
    const int yTick = rcPlot.bottom() + 2;
    for (int x = rcPlot.left(); x < rcPlot.right();)
    {
        if (!IsInk(shown.pixel(x, yTick)))
        {
            ++x;
            continue;
        }
        int nWidth = 0;
        while (IsInk(shown.pixel(x + nWidth, yTick)))
            ++nWidth;
        EXPECT_EQ(nWidth, 1) << "tick at x " << x;
        x += nWidth;
    }

    // The axis numbers stand as tall as the digits of the menus: both follow the ratio.
    const int nMajorTickEnd = rcPlot.bottom() + 1 + int((shown.height() * 70 / 1000) * 20 / 100);
    const int nDigitRows = InkRows(shown, rcPlot.left() + 4, rcPlot.right(), nMajorTickEnd + 1);
    const qreal dMenuDigit =
        QFontMetricsF(m_pFrame->menuBar()->font()).tightBoundingRect(QStringLiteral("0")).height() *
        m_dRatio;
    EXPECT_GE(nDigitRows, dMenuDigit * 0.6) << "menu digit " << dMenuDigit;
    EXPECT_LE(nDigitRows, dMenuDigit * 1.6) << "menu digit " << dMenuDigit;
}

TEST_F(ScaleFactorChild, ExclusiveOrStillErasesAndClicksLandWhereMade)
{
    // As on a screen of ratio 1 (GraphPictureTest): gentle curves below 10 mph that cross no
    // grid line and not each other, recorded back and forth, so that every stretch is erased
    // and drawn again; afterwards the picture is that of a full repaint.
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        m_pClick->Graph().Series(nSeries).m_adRun[0] = EMPTY_SLOT;
    {
        std::unique_ptr<CDC> pDC = m_pWidget->GetClientDC();
        const double adWind[] = {1.0, 2.0, 3.5, 5.0, 4.0, 2.5, 3.0, 6.0, 8.0, 7.5, 9.0, 4.5, 4.6};
        for (int i = 0; i < int(std::size(adWind)); ++i)
            m_pClick->RecordSample(pDC.get(), 0.01 + 0.005 * adWind[i] + 0.0001 * i,
                                   0.51 + 0.005 * adWind[i], adWind[i], SAMPLE_RECORD);
        m_pClick->RecordSample(pDC.get(), 0, 0, 0, SAMPLE_END_MOTION);
    }
    const QImage recorded = m_pWidget->Image();
    EXPECT_GT(recorded.size().width(), 0);
    m_pClick->OnPaint();
    EXPECT_EQ(recorded, m_pWidget->Image());

    const QPoint ptLogical(m_pWidget->width() / 2, m_pWidget->height() / 3);
    ClickMouse(m_pWidget, ptLogical, Qt::LeftButton, 2);
    EXPECT_NEAR(m_pClick->m_ptClicked.x, ptLogical.x() * m_dRatio, 1);
    EXPECT_NEAR(m_pClick->m_ptClicked.y, ptLogical.y() * m_dRatio, 1);
}

// Each factor in a program of its own: 1, a fractional one and 2.
TEST(ScaleFactorTest, ViewIsSharpAndSizedLikeTheWindowAtEachFactor)
{
    if (qEnvironmentVariableIsSet(CHILD_VARIABLE))
        GTEST_SKIP() << "the child runs only its own tests";
    for (const char* pszFactor : {"1", "1.5", "2"})
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(pszFactor));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QString::fromLatin1(CHILD_VARIABLE), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ScaleFactorChild.*")});
        ASSERT_TRUE(child.waitForFinished(60000)) << pszFactor;
        const QString strOutput = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << "QT_SCALE_FACTOR=" << pszFactor << "\n"
                                       << strOutput.toStdString();
        EXPECT_TRUE(strOutput.contains(QStringLiteral("[  PASSED  ] 2 tests")))
            << strOutput.toStdString();
    }
}
