// The graph exported as pictures through the program's devices: the PNG is the window's
// picture, the SVG (the core's writer) draws the same lines, the SVG and the PDF are vectors
// with their text as text; printing goes the same way; File,
// Export from the real window; a test named on the command line.
#include "../unit/GraphTestSupport.h"
#include "MainFrameKeys.h"
#include "ModalDriver.h"
#include "RenderedSvg.h"

#include "app/CommandLine.h"
#include "base/CommandIds.h"
#include "qt/MainFrame.h"
#include "qt/QtDC.h"
#include "qt/QtPictures.h"
#include "qt/QtPrintSurface.h"
#include "qt/QtUserInterface.h"
#include "view/Export.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>
#include <vector>

namespace
{

// A test of every curve with an overlay and a comment, at 1000 x 800 in the window.
class ExportPictureTest : public GraphTest
{
protected:
    // Every series is shown so each curve reaches the pictures, and the Cd area of 12.0 and the
    // comment match the titles in TITLES. Slots 10 to 600 in steps of 10 get wind k / 10; at k =
    // 300 that is 30.0 mph, with 0.0002 * 900 = 0.18 and 0.0001 * 900 + 0.01 = 0.10 for the two
    // forces. The overlay gets two slots, as a single filled slot draws nothing.
    void SetUp() override
    {
        GraphTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        g_platform.m_pPictures = &m_pictures;
        for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
            Graph().Series(nSeries).m_bShow = 1;
        Graph().m_dCdArea = 12.0;
        Graph().m_astrComment[0] = "Wing section B";
        for (int k = 10; k <= 600; k += 10)
        {
            double dWind = k / 10.0;
            Graph().StoreSample(k, 0.0002 * dWind * dWind, 0.0001 * dWind * dWind + 0.01, dWind);
        }
        Graph().m_curLift.m_adOverlay[100] = 0.3;
        Graph().m_curLift.m_adOverlay[400] = 0.6;
    }
    std::string Export(EExportFormat eFormat, int nWidth = 1600, int nHeight = 1000)
    {
        // The default of 1600 x 1000 is the size PngIsTheWindowsPicture checks for a PNG exported
        // without one.
        return m_pView->ExportBytes(eFormat, nWidth, nHeight);
    }
    // The text pdftotext finds in a PDF.
    QString PdfText(const QString& strPdf)
    {
        // The "-" argument makes pdftotext write to standard output; it ends each page with a form
        // feed, which PdfIsOnePageWithTheTitlesAsText counts.
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {strPdf, QStringLiteral("-")});
        // If the program is missing or slow, the expectation fails and whatever output was read,
        // possibly none, is returned, so the title checks fail as well.
        EXPECT_TRUE(process.waitForFinished(20000)) << "pdftotext (poppler-utils) missing?";
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    QString WriteFile(const QString& strName, const std::string& strBytes)
    {
        // The path comes back even when the file could not be opened; only the expectation records
        // that.
        const QString strPath = m_dir.filePath(strName);
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(strBytes.data(), qint64(strBytes.size()));
        return strPath;
    }

    CQtPictureMaker m_pictures;
    QTemporaryDir m_dir;
};

// The two axis titles, the Cd title built from SetUp's area of 12.0, the curve name and SetUp's
// comment, all of which must come out as text, not as drawn shapes.
const QStringList TITLES = {QStringLiteral("Wind Speed (MPH)"), QStringLiteral("Force (lbs)"),
                            QStringLiteral("Cd @ 12.00 sq. in."), QStringLiteral("Lift"),
                            QStringLiteral("Wing section B")};

// The texts and the element names of an SVG; false when it is no well-formed XML.
bool ReadSvg(const std::string& strSvg, QStringList& astrTexts, QStringList& astrElements)
{
    QXmlStreamReader xml(QByteArray::fromStdString(strSvg));
    while (!xml.atEnd())
    {
        // Only start elements count: every element name is noted, and for a text element
        // readElementText reads up to its end tag.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        astrElements << xml.name().toString();
        if (xml.name() == QStringLiteral("text"))
            astrTexts << xml.readElementText().trimmed();
    }
    // An error stops atEnd's loop early, so a document that is not well-formed XML gives false.
    return !xml.hasError();
}

} // namespace

TEST_F(ExportPictureTest, PngIsTheWindowsPicture)
{
    // The client rectangle is set to the export size so that OnDraw lays out the window exactly as
    // the 1000 x 800 export does.
    Graph().m_rcClient = {0, 0, 1000, 800};
    QImage window(1000, 800, QImage::Format_RGB32);
    window.fill(Qt::white);
    CQtDC dc(&window);
    m_pView->OnDraw(&dc);

    const std::string strPng = Export(EExportFormat::Png, 1000, 800);
    // rfind with position 0 only matches at the start, so this checks the PNG signature as a
    // prefix.
    ASSERT_EQ(strPng.rfind("\x89PNG\r\n", 0), 0u);
    QImage png = QImage::fromData(QByteArray::fromStdString(strPng), "PNG");
    // The decoded image is converted first, as QImage equality also compares formats.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), window);
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(Export(EExportFormat::Png))).size(),
              QSize(1600, 1000));
}

TEST_F(ExportPictureTest, SvgIsXmlWithPathsAndTheTitlesAsText)
{
    QStringList astrTexts;
    QStringList astrElements;
    // The same 1200 x 900 size is asked for again below, where the viewBox must carry it.
    ASSERT_TRUE(ReadSvg(Export(EExportFormat::Svg, 1200, 900), astrTexts, astrElements));
    for (const QString& strTitle : TITLES)
        EXPECT_TRUE(astrTexts.contains(strTitle)) << strTitle.toStdString();
    // Ticks, grid lines and outlines, and each curve as one path.
    EXPECT_GT(astrElements.count(QStringLiteral("polyline")), 100);
    // No embedded image: the SVG is drawn with vectors only.
    EXPECT_FALSE(astrElements.contains(QStringLiteral("image")));
    EXPECT_NE(Export(EExportFormat::Svg, 1200, 900).find("viewBox=\"0 0 1200 900\""),
              std::string::npos);
}

// The SVG draws the PNG's picture: curves, overlay, grid, ticks and frame on the same pixels
// (RenderedSvg.h says how closely).
TEST_F(ExportPictureTest, SvgDrawsThePngsLines)
{
    // The PNG at the SVG's size is the reference that LinesThatDiffer compares the rendered SVG
    // against.
    const QImage png =
        QImage::fromData(QByteArray::fromStdString(Export(EExportFormat::Png, 1000, 800)), "PNG")
            .convertToFormat(QImage::Format_RGB32);
    const QStringList astrDiffer =
        LinesThatDiffer(QByteArray::fromStdString(Export(EExportFormat::Svg, 1000, 800)), png);
    // Only the first 20 differing lines are printed, to keep a failure readable.
    EXPECT_TRUE(astrDiffer.isEmpty()) << astrDiffer.mid(0, 20).join(QChar(' ')).toStdString();
}

TEST_F(ExportPictureTest, VectorsDrawWhatExclusiveOrShowsOverTheBackground)
{
    std::unique_ptr<IPicture> pPicture = m_pictures.CreatePicture(EPictureFormat::Svg, 100, 100);
    CDC* pDC = pPicture->DC();
    // The marker's pen is pre-mixed with the plot background; over it, it shows dark red.
    pDC->SetBkColor(SCREEN_BACKGROUND);
    CPen pen(PS_SOLID, 0, 0x000080 ^ SCREEN_BACKGROUND);
    pDC->SelectObject(&pen);
    // A vector picture cannot mix with what is already drawn, so exclusive-or over the background
    // colour must come out as the colour that shows; COLORREF 0x000080 has its red in the low
    // byte, hence #800000 in the SVG.
    pDC->SetROP2(R2_XORPEN);
    pDC->MoveTo(10, 10);
    pDC->LineTo(10, 90);
    pDC->SelectStockObject(BLACK_PEN);
    const std::string strSvg = pPicture->Finish();
    EXPECT_NE(strSvg.find("stroke=\"#800000\""), std::string::npos) << strSvg;
    // The unmixed colour must not reach the SVG.
    EXPECT_EQ(strSvg.find("stroke=\"#40c0c0\""), std::string::npos);
}

TEST_F(ExportPictureTest, LinesThatContinueWithTheSamePenAreOnePath)
{
    std::unique_ptr<IPicture> pPicture = m_pictures.CreatePicture(EPictureFormat::Svg, 100, 100);
    CDC* pDC = pPicture->DC();
    CPen red(PS_SOLID, 0, 0x0000FF);
    CPen blue(PS_SOLID, 0, 0xFF0000);
    CPen dotted(PS_DOT, 0, 0x0000FF);
    // Expected result, traced: the red stretches from 0,0 to 30,40 join into one polyline; the
    // blue pen starts a new one at 30,40; red starts again at 50,50 because it moves; each dotted
    // segment is its own polyline, written twice.
    pDC->SelectObject(&red);
    pDC->MoveTo(0, 0);
    pDC->LineTo(10, 10);
    pDC->LineTo(20, 10);
    pDC->LineTo(30, 40);
    pDC->SelectObject(&blue); // the same place, another pen
    pDC->LineTo(40, 40);
    pDC->SelectObject(&red);
    pDC->MoveTo(50, 50); // another place
    pDC->LineTo(60, 60);
    pDC->SelectObject(&dotted);
    pDC->LineTo(70, 60);
    pDC->LineTo(80, 60);
    pDC->SelectStockObject(BLACK_PEN);
    // Every point is shifted by 0.5 so that a one-pixel stroke is centred on its pixels rather
    // than between two.
    const QString strSvg = QString::fromStdString(pPicture->Finish());
    QStringList astrPoints;
    static const QRegularExpression rePoints(QStringLiteral("points=\"([^\"]*)\""));
    for (const QRegularExpressionMatch& match : rePoints.globalMatch(strSvg))
        astrPoints << match.captured(1).trimmed();
    // A dotted line is drawn twice: its gaps in the background colour, then its dots.
    EXPECT_EQ(astrPoints,
              (QStringList{"0.5,0.5 10.5,10.5 20.5,10.5 30.5,40.5", "30.5,40.5 40.5,40.5",
                           "50.5,50.5 60.5,60.5", "60.5,60.5 70.5,60.5", "60.5,60.5 70.5,60.5",
                           "70.5,60.5 80.5,60.5", "70.5,60.5 80.5,60.5"}));
}

// A point inside a straight stretch of a polyline draws nothing of its own: it is left out.
// A turn, or a line that goes back over the last one, keeps its point.
TEST_F(ExportPictureTest, StraightStretchesKeepOnlyTheirEnds)
{
    // Case by case: 10,0 lies on the line from 0,0 to 20,0 and 20,10 on the line from 20,0 to
    // 20,30, so both go; 5,5 and 10,10 lie on the diagonal; 20,1 turns slightly, so 10,0 stays;
    // 5,0 goes back, so 10,0 stays; 2,1 lies between 0,0 and 4,2, and 5,2 turns.
    const struct
    {
        std::vector<CPoint> m_apt;
        const char* m_pszPoints;
    } aCases[] = {
        {{{0, 0}, {10, 0}, {20, 0}, {20, 10}, {20, 30}}, "0.5,0.5 20.5,0.5 20.5,30.5"},
        {{{0, 0}, {5, 5}, {10, 10}, {30, 30}}, "0.5,0.5 30.5,30.5"},
        {{{0, 0}, {10, 0}, {20, 1}}, "0.5,0.5 10.5,0.5 20.5,1.5"},
        {{{0, 0}, {10, 0}, {5, 0}}, "0.5,0.5 10.5,0.5 5.5,0.5"},
        {{{0, 0}, {2, 1}, {4, 2}, {5, 2}}, "0.5,0.5 4.5,2.5 5.5,2.5"},
    };
    static const QRegularExpression rePoints(QStringLiteral("points=\"([^\"]*)\""));
    for (const auto& test : aCases)
    {
        // A fresh picture per case, so the polylines of one case cannot join those of the last.
        std::unique_ptr<IPicture> pPicture =
            m_pictures.CreatePicture(EPictureFormat::Svg, 100, 100);
        CDC* pDC = pPicture->DC();
        CPen red(PS_SOLID, 0, 0x0000FF);
        pDC->SelectObject(&red);
        pDC->MoveTo(test.m_apt.front().x, test.m_apt.front().y);
        for (size_t i = 1; i < test.m_apt.size(); ++i)
            pDC->LineTo(test.m_apt[i].x, test.m_apt[i].y);
        pDC->SelectStockObject(BLACK_PEN);
        const QString strSvg = QString::fromStdString(pPicture->Finish());
        QStringList astrPoints;
        for (const QRegularExpressionMatch& match : rePoints.globalMatch(strSvg))
            astrPoints << match.captured(1).trimmed();
        // Joined with "|", a case that splits into two polylines would show as a mismatch.
        EXPECT_EQ(astrPoints.join(QChar('|')).toStdString(), test.m_pszPoints);
    }
}

TEST_F(ExportPictureTest, PdfIsOnePageWithTheTitlesAsText)
{
    const std::string strPdf = Export(EExportFormat::Pdf);
    // The PDF header must start the bytes.
    ASSERT_EQ(strPdf.rfind("%PDF-", 0), 0u);
    // No image object: the graph is drawn as vectors, not embedded as a raster picture.
    EXPECT_EQ(strPdf.find("/Subtype /Image"), std::string::npos);
    const QString strPath = WriteFile(QStringLiteral("graph.pdf"), strPdf);
    const QString strText = PdfText(strPath);
    for (const QString& strTitle : TITLES)
        EXPECT_TRUE(strText.contains(strTitle)) << strTitle.toStdString();
    // pdftotext ends each page with a form feed, so exactly one means one page.
    EXPECT_EQ(strText.count(QChar('\f')), 1) << "one page";
}

TEST_F(ExportPictureTest, PrintingPutsTextOnThePage)
{
    const QString strPdf = m_dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strPdf);
    // Text found in the printed PDF shows printing keeps the titles as text, as export does.
    ASSERT_TRUE(PrintView(*m_pView, printer));
    const QString strText = PdfText(strPdf);
    for (const QString& strTitle : TITLES)
        EXPECT_TRUE(strText.contains(strTitle)) << strTitle.toStdString();
}

TEST_F(ExportPictureTest, MenuExportFollowsTheFilterChosen)
{
    // The frame's dialogs need the real user interface; it is put back to m_ui below before the
    // frame goes.
    CQtUserInterface ui;
    g_platform.m_pUi = &ui;
    CMainFrame frame(std::make_unique<CZRVView>());
    ASSERT_TRUE(Activate(&frame));
    theApp.m_pView = static_cast<CZRVView*>(&frame.View());
    QStringList astrFilters;
    // The lambda plays the user in the file dialog that Ctrl+E opens.
    WhenModal(
        [&](QWidget* pModal) {
            auto* pDialog = qobject_cast<QFileDialog*>(pModal);
            ASSERT_NE(pDialog, nullptr);
            astrFilters = pDialog->nameFilters();
            // The user picks the third type from the list and types a bare name.
            auto* pTypes = pDialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* pName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(pTypes != nullptr && pName != nullptr);
            pDialog->setDirectory(m_dir.path());
            pTypes->setFocus();
            // Two presses from the first entry, CSV, pass PNG and land on the third, SVG.
            TypeKey(pTypes, Qt::Key_Down);
            TypeKey(pTypes, Qt::Key_Down);
            pName->setFocus();
            pName->setText(QStringLiteral("graph"));
            TypeKey(pName, Qt::Key_Return);
        },
        &frame);
    // Ctrl+E is File, Export; it returns once the dialog and the export are done.
    TypeKey(&frame, Qt::Key_E, Qt::ControlModifier);
    // The view pointer is cleared because the frame that owns the view is destroyed at the end of
    // this test.
    theApp.m_pView = nullptr;
    g_platform.m_pUi = &m_ui;

    EXPECT_EQ(astrFilters, (QStringList{"CSV (*.csv)", "PNG image (*.png)", "SVG image (*.svg)",
                                        "PDF document (*.pdf)", "Tick log (CSV) (*.csv)"}));
    // The bare name "graph" got the chosen type's extension, and nothing else was written.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"graph.svg"});
    QFile svg(m_dir.filePath(QStringLiteral("graph.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
}

TEST_F(ExportPictureTest, ATestNamedOnTheCommandLineOpensAfterStartUp)
{
    // The queued IDOK answers the message about the file that cannot be read.
    m_ui.m_anAnswers.push_back(IDOK);
    const QString strTest = WriteFile(QStringLiteral("run.ZRV"), "ZRV\r\nUnits= Metric\r\n");
    const QString strMissing = m_dir.filePath(QStringLiteral("missing.ZRV"));
    theApp.m_pView = m_pView.get();
    // Each path goes through the same start-up steps: parsing without a window, then opening the
    // test it names.
    for (const QString& strPath : {strTest, strMissing})
    {
        CCommandLine commandLine;
        const std::vector<std::string> astrArgs{"zorvantellique",
                                                QFile::encodeName(strPath).toStdString()};
        const auto fnNoMode = [](EHeadlessMode, const CParsedCommandLine&) { return 1; };
        // With only a file name as argument, no headless mode runs and fnNoMode is never used, so
        // nullopt comes back.
        ASSERT_EQ(commandLine.RunWithoutWindow(astrArgs, fnNoMode), std::nullopt);
        commandLine.OpenTestFile();
    }
    theApp.m_pView = nullptr;
    EXPECT_EQ(Graph().m_nUnits, 0);
    // Slot 100, filled in SetUp, is empty now: the opened test replaced the samples that were
    // there.
    EXPECT_EQ(Graph().m_curLift.m_adRun[100], EMPTY_SLOT);
    // The missing file gives exactly one message, naming its path; the readable one gives none.
    EXPECT_EQ(m_ui.Texts(),
              std::vector<std::string>{"The file was not opened: " + strMissing.toStdString() +
                                       " cannot be read."});
}
