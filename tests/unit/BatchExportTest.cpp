// Exports without a window: the command line's values, the scales chosen for the data, the
// overlay, and Cd from the units of the file.
#include "FakePictures.h"
#include "FileTestSupport.h"

#include "app/BatchExport.h"
#include "model/TestFileWriter.h"

#include <algorithm>

namespace
{

// Fixture over FileViewTest that points the global g_platform at a fake picture maker, so
// RunExport draws into m_pictures' log and writes a short marker file instead of a real image.
class BatchExportTest : public FileViewTest
{
protected:
    void SetUp() override
    {
        FileViewTest::SetUp();
        g_platform.m_pPictures = &m_pictures;
    }
    // A test file of the window's view with samples at the given winds; returns its path.
    std::string WriteTest(const std::string& strName, std::initializer_list<double> adWind,
                          double dLift, double dDrag)
    {
        // The samples are stored in the window's own graph, written out as a test file, and then
        // cleared. After this the view is empty and only the file holds the data.
        for (double dWind : adWind)
            Graph().StoreSample(SlotOfWind(dWind), dLift, dDrag, dWind);
        WriteBytes(PathOf(strName), FormatTestFile(Graph()));
        Graph().ClearRun();
        return PathOf(strName);
    }
    // The texts of the last picture.
    bool Drew(const std::string& strText) const
    {
        // Searches every text the fake maker logged and matches the label exactly, so "10.0" does
        // not match "110.0".
        const auto& aTexts = m_pictures.m_log.m_aTexts;
        return std::any_of(aTexts.begin(), aTexts.end(),
                           [&](const CDrawnText& text) { return text.m_strText == strText; });
    }
    // True when any logged line was drawn in exactly the colour cr.
    bool DrewLineIn(COLORREF cr) const
    {
        const auto& aLines = m_pictures.m_log.m_aLines;
        return std::any_of(aLines.begin(), aLines.end(),
                           [&](const CDrawnLine& line) { return line.m_cr == cr; });
    }

    CFakePictureMaker m_pictures;
};

} // namespace

TEST(BatchExportValuesTest, ValuesTakenAndRefused)
{
    CExportRequest request;
    // ParseSize takes WIDTHxHEIGHT and returns an empty string on success or a message on refusal.
    EXPECT_EQ(ParseSize("800x600", request), "");
    EXPECT_EQ(request.m_nWidth, 800);
    EXPECT_EQ(request.m_nHeight, 600);
    for (const char* pszSize : {"", "800", "800x", "x600", "15x600", "800x8001", "80 x600",
                                "800X600", "-800x600", "800x600x2", "99999999999x1"})
        EXPECT_NE(ParseSize(pszSize, request), "") << pszSize;
    // None of the refused sizes changed the request, so the width is still the 800 set by the
    // accepted call.
    EXPECT_EQ(request.m_nWidth, 800);

    EXPECT_EQ(ParseCurves("ld,cd", request), "");
    // m_abShow is indexed lift, drag, Cd, L/D, and "ld,cd" turns on only the last two.
    EXPECT_EQ(std::vector<int>(request.m_abShow, request.m_abShow + 4),
              (std::vector<int>{0, 0, 1, 1}));
    for (const char* pszCurves : {"", "lift,", "Lift", "lift drag", "l/d"})
        EXPECT_NE(ParseCurves(pszCurves, request), "") << pszCurves;
    EXPECT_EQ(request.m_abShow[2], 1);

    EXPECT_EQ(ParseScales("force=6,wind=5", request), "");
    EXPECT_EQ(ParseScales("ld=1", request), "");
    // m_anScale is indexed wind, force, Cd, L/D. Each call sets only the axes it names, so Cd is
    // still 0 (not given) and L/D is 1 from the second call.
    EXPECT_EQ(std::vector<int>(request.m_anScale, request.m_anScale + 4),
              (std::vector<int>{5, 6, 0, 1}));
    // Refused: wind outside 1..5, force above 6, a missing or spaced value, an unknown axis name,
    // or a trailing comma.
    for (const char* pszScales :
         {"", "wind=6", "wind=0", "force=7", "cd", "cd=", "lift=2", "wind=2,", "wind = 2"})
        EXPECT_NE(ParseScales(pszScales, request), "") << pszScales;
    EXPECT_EQ(request.m_anScale[0], 5);
}

TEST_F(BatchExportTest, ScalesHoldTheDataUnlessGiven)
{
    // Up to 9 mph and 0.3 lbs: wind 0..10.625 (labels to 10.0), force 0..0.5 (to 0.450).
    CExportRequest request;
    request.m_strTest = WriteTest("small.ZRV", {1.0, 5.0, 9.0}, 0.3, -0.1);
    request.m_strOut = PathOf("small.png");
    ASSERT_EQ(RunExport(request), "");
    EXPECT_TRUE(Drew("10.0"));
    EXPECT_FALSE(Drew("12.0"));
    EXPECT_TRUE(Drew("0.450"));
    EXPECT_FALSE(Drew("0.500"));
    // The request gives no curves, so it shows lift and drag, as a new start does.
    EXPECT_FALSE(Drew("L/D")); // the curves of a new start: lift and drag

    // Wind scale 2 widens the wind labels to 40.0, and turning on index 3 adds the L/D curve.
    request.m_anScale[0] = 2;
    request.m_abShow[3] = 1;
    ASSERT_EQ(RunExport(request), "");
    EXPECT_TRUE(Drew("40.0"));
    EXPECT_TRUE(Drew("L/D"));
    // The fake maker writes the format and size; 1600x1000 is the size used when none is given.
    EXPECT_EQ(ReadBytes(request.m_strOut), "png 1600x1000");
}

TEST_F(BatchExportTest, OverlayIsDrawnInItsColours)
{
    CExportRequest request;
    request.m_astrOverlays = {WriteTest("before.ZRV", {10.0, 20.0, 30.0}, 0.2, 0.1)};
    request.m_strTest = WriteTest("after.ZRV", {12.0, 22.0}, 0.3, 0.1);
    request.m_strOut = PathOf("both.svg");
    request.m_nWidth = 640;
    request.m_nHeight = 480;
    ASSERT_EQ(RunExport(request), "");
    // The overlay file's lift is drawn in its overlay colour and the test's own lift in the normal
    // colour, so both lines appear in one picture.
    EXPECT_TRUE(DrewLineIn(0x000080)); // lift's overlay colour
    EXPECT_TRUE(DrewLineIn(0x0000FF)); // lift's own
    EXPECT_EQ(ReadBytes(request.m_strOut), "svg 640x480");
}

TEST_F(BatchExportTest, CdOfAMetricFileUsesTheMetricAirDensity)
{
    // The file is written from a metric view so that it records metric units, and Cd uses a set
    // area of 30.0.
    MakeView(0);
    Graph().m_dCdArea = 30.0;
    CExportRequest request;
    request.m_strTest = WriteTest("metric.ZRV", {40.0}, 0.35, 0.1);
    // The view goes back to English, so a correct Cd can only come from the units stored in the
    // file.
    MakeView(1); // the program's own units are English
    request.m_strOut = PathOf("metric.csv");
    ASSERT_EQ(RunExport(request), "");
    // The row reads wind 40.0, lift 0.35, drag 0.1, Cd 0.6806, and L/D 3.5, which is 0.35 / 0.1.
    EXPECT_NE(ReadBytes(request.m_strOut).find("\r\n40.0,0.350000,0.100000,0.6806,3.5000\r\n"),
              std::string::npos)
        << ReadBytes(request.m_strOut);
}

TEST_F(BatchExportTest, FailuresNameThePathAndTheReason)
{
    const std::string strTest = WriteTest("run.ZRV", {10.0}, 0.2, 0.1);
    WriteBytes(PathOf("notes.ZRV"), "ZRV\n");
    // A folder given the test-file extension exists but cannot be read as a file.
    fs::create_directory(PathOf("folder.ZRV"));
    struct CCase
    {
        std::string m_strOut;
        std::string m_strTest;
        std::string m_strOverlay;
        std::string m_strLine;
    };
    // The cases are a missing test, a file with only a header, a folder, a missing overlay, an
    // output extension with no format, and an output in a folder that does not exist.
    const CCase aCases[] = {
        {PathOf("a.png"), PathOf("none.ZRV"), "",
         "zorvantellique: " + PathOf("none.ZRV") + ": not found"},
        {PathOf("a.png"), PathOf("notes.ZRV"), "",
         "zorvantellique: " + PathOf("notes.ZRV") + ": not a test file"},
        {PathOf("a.png"), PathOf("folder.ZRV"), "",
         "zorvantellique: " + PathOf("folder.ZRV") + ": cannot be read"},
        {PathOf("a.png"), strTest, PathOf("none.ZRV"),
         "zorvantellique: " + PathOf("none.ZRV") + ": not found"},
        {PathOf("a.gif"), strTest, "", "zorvantellique: " + PathOf("a.gif") + ": unknown format"},
        {PathOf("no/a.csv"), strTest, "",
         "zorvantellique: " + PathOf("no/a.csv") + ": cannot write"},
    };
    for (const CCase& test : aCases)
    {
        CExportRequest request;
        request.m_strOut = test.m_strOut;
        request.m_strTest = test.m_strTest;
        if (!test.m_strOverlay.empty())
            request.m_astrOverlays = {test.m_strOverlay};
        EXPECT_EQ(RunExport(request), test.m_strLine);
        // A failed export must leave no output file behind.
        EXPECT_FALSE(fs::exists(test.m_strOut)) << test.m_strOut;
    }
}
