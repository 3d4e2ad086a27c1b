// The SVG the core writes: pens, exclusive-or, clipping, text cells and their text, whatever
// the locale.
#include "platform/SvgPicture.h"
#include "base/Windows1252.h"
#include "platform/TextCell.h"

#include <clocale>

namespace
{

// The elements of a picture's drawing (after its title), one a line as written.
std::vector<std::string> Elements(const std::string& strSvg)
{
    std::vector<std::string> astrLines;
    const size_t nStart = strSvg.find("</title>\n");
    std::istringstream stream(strSvg.substr(nStart + 9));
    for (std::string strLine; std::getline(stream, strLine);)
        if (strLine != "</svg>")
            astrLines.push_back(strLine);
    return astrLines;
}

class SvgPictureTest : public ::testing::Test
{
protected:
    CSvgPicture m_picture{200, 100, "Zorvantellique test"};
    CDC& m_dc = *m_picture.DC();
};

TEST_F(SvgPictureTest, DottedPensDrawGapsInTheBackgroundWhenOpaque)
{
    const struct
    {
        int m_nStyle;
        int m_nBkMode;
        std::vector<std::string> m_astrElements;
    } aCases[] = {
        {PS_SOLID,
         OPAQUE,
         {R"svg(<g fill="none" stroke-width="1" stroke="#ff0000">)svg",
          R"svg(<polyline points="10.5,20.5 50.5,20.5"/>)svg", "</g>"}},
        {PS_DOT,
         TRANSPARENT,
         {R"svg(<g fill="none" stroke-width="1" stroke="#ff0000" stroke-dasharray="3,3" stroke-dashoffset="0.5">)svg",
          R"svg(<polyline points="10.5,20.5 50.5,20.5"/>)svg", "</g>"}},
        {PS_DOT,
         OPAQUE,
         {R"svg(<g fill="none" stroke-width="1" stroke="#ff0000" stroke-dasharray="3,3" stroke-dashoffset="0.5">)svg",
          R"svg(<polyline stroke-dasharray="none" stroke="#00ff00" points="10.5,20.5 50.5,20.5"/>)svg",
          R"svg(<polyline points="10.5,20.5 50.5,20.5"/>)svg", "</g>"}},
    };
    for (const auto& test : aCases)
    {
        CSvgPicture picture(200, 100, "t");
        CDC& dc = *picture.DC();
        CPen pen(test.m_nStyle, 0, 0x0000FF);
        dc.SelectObject(&pen);
        dc.SetBkMode(test.m_nBkMode);
        dc.SetBkColor(0x00FF00);
        dc.MoveTo(10, 20);
        dc.LineTo(50, 20);
        EXPECT_EQ(Elements(picture.Finish()), test.m_astrElements)
            << test.m_nStyle << " " << test.m_nBkMode;
    }
}

// Exclusive-or has no pixels to combine here: it draws the colour it gives over the background
// colour in force; text stays black.
TEST_F(SvgPictureTest, ExclusiveOrDrawsTheColourItGivesOverTheBackground)
{
    const struct
    {
        int m_nRop2;
        COLORREF m_crPen;
        COLORREF m_crBk;
        const char* m_pszStroke;
    } aCases[] = {
        {R2_COPYPEN, 0x000080, 0xFFFFFF, "#800000"},
        {R2_XORPEN, 0x000080 ^ 0xC0C040, 0xC0C040, "#800000"},
        {R2_XORPEN, 0x0000FF, 0xFFFFFF, "#00ffff"},
    };
    for (const auto& test : aCases)
    {
        CSvgPicture picture(200, 100, "t");
        CDC& dc = *picture.DC();
        CPen pen(PS_SOLID, 0, test.m_crPen);
        CBrush brush(test.m_crPen);
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        dc.SetBkColor(test.m_crBk);
        dc.SetBkMode(TRANSPARENT);
        dc.SetROP2(test.m_nRop2);
        dc.Rectangle(10, 10, 20, 20);
        dc.TextOut(30, 30, "x");
        const std::string strSvg = picture.Finish();
        EXPECT_NE(strSvg.find(std::string("stroke=\"") + test.m_pszStroke + '"'), std::string::npos)
            << strSvg;
        EXPECT_NE(strSvg.find(std::string("fill=\"") + test.m_pszStroke + '"'), std::string::npos)
            << strSvg;
        EXPECT_NE(strSvg.find("fill=\"#000000\" xml:space=\"preserve\">x</text>"),
                  std::string::npos)
            << strSvg;
    }
}

// Lines and fills are cut to the clip, so that they show clipped in any viewer; text keeps
// inside it through a clip path, one per rectangle. A dotted line cut at its start keeps its
// dots where they were. Without a clip nothing is cut.
TEST_F(SvgPictureTest, ClipRectangleHoldsLinesFillsAndText)
{
    CBrush brush(0x0000FF);
    CPen dotted(PS_DOT, 0, 0x000000);
    m_dc.SelectObject(&brush);
    m_dc.SetClipRect(CRect{10, 10, 60, 40});
    m_dc.MoveTo(0, 20);
    m_dc.LineTo(100, 20); // across the clip
    m_dc.LineTo(100, 30); // outside it
    m_dc.LineTo(0, 30);   // back across it
    m_dc.TextOut(50, 30, "A");
    m_dc.TextOut(20, 15, "B");
    m_dc.Rectangle(0, 0, 100, 100); // the outline is outside, the fill is cut
    m_dc.SelectObject(&dotted);
    m_dc.SetBkMode(TRANSPARENT);
    m_dc.MoveTo(20, 0);
    m_dc.LineTo(20, 50);
    m_dc.SetClipRect(std::nullopt);
    m_dc.MoveTo(0, 90);
    m_dc.LineTo(100, 90);
    EXPECT_EQ(
        Elements(m_picture.Finish()),
        (std::vector<std::string>{
            R"svg(<g fill="none" stroke-width="1" stroke="#000000">)svg",
            R"svg(<polyline points="10,20.5 60,20.5"/>)svg",
            R"svg(<polyline points="60,30.5 10,30.5"/>)svg",
            "</g>",
            R"svg(<defs><clipPath id="c0"><rect x="10" y="10" width="50" height="30"/></clipPath></defs>)svg",
            R"svg(<g clip-path="url(#c0)">)svg",
            R"svg(<g transform="translate(50 30)">)svg",
            R"svg(<rect x="0" y="0" width="8" height="14" fill="#ffffff"/>)svg",
            R"svg(<text x="0" y="11" font-size="12" fill="#000000" xml:space="preserve">A</text>)svg",
            "</g>",
            "</g>",
            R"svg(<g clip-path="url(#c0)">)svg",
            R"svg(<g transform="translate(20 15)">)svg",
            R"svg(<rect x="0" y="0" width="8" height="14" fill="#ffffff"/>)svg",
            R"svg(<text x="0" y="11" font-size="12" fill="#000000" xml:space="preserve">B</text>)svg",
            "</g>",
            "</g>",
            R"svg(<rect x="10" y="10" width="50" height="30" fill="#ff0000"/>)svg",
            R"svg(<g fill="none" stroke-width="1" stroke="#000000" stroke-dasharray="3,3" stroke-dashoffset="0.5">)svg",
            R"svg(<polyline stroke-dashoffset="10" points="20.5,10 20.5,40"/>)svg",
            "</g>",
            R"svg(<g fill="none" stroke-width="1" stroke="#000000" stroke-dasharray="3,3" stroke-dashoffset="0.5">)svg",
            R"svg(<polyline points="0.5,90.5 100.5,90.5"/>)svg",
            "</g>",
        }));
}

// The text cell's top-left is the point; a turned font turns the cell about it, reading down
// the page for an escapement of -90 degrees; the baseline lies the face's ascent below the
// cell's top, and an opaque cell is as wide as the text's advance.
TEST_F(SvgPictureTest, TextCellsStartAtThePointAndTurnAboutIt)
{
    const struct
    {
        int m_nEscapement;
        int m_nBkMode;
        std::vector<std::string> m_astrElements;
    } aCases[] = {
        {0,
         OPAQUE,
         {R"svg(<g transform="translate(40 30)">)svg",
          R"svg(<rect x="0" y="0" width="27" height="22" fill="#ffffff"/>)svg",
          R"svg(<text x="0" y="18" font-size="20" fill="#000000" xml:space="preserve">Lift</text>)svg",
          "</g>"}},
        {-900,
         TRANSPARENT,
         {R"svg(<g transform="translate(40 30) rotate(90)">)svg",
          R"svg(<text x="0" y="18" font-size="20" fill="#000000" xml:space="preserve">Lift</text>)svg",
          "</g>"}},
    };
    for (const auto& test : aCases)
    {
        CSvgPicture picture(200, 100, "t");
        CDC& dc = *picture.DC();
        CFont font;
        font.CreateFont(-20, 0, test.m_nEscapement, test.m_nEscapement, FW_NORMAL, 0, 0, 0, 0, 0, 0,
                        0, FF_SWISS, "Arial");
        dc.SelectObject(&font);
        dc.SetBkMode(test.m_nBkMode);
        dc.TextOut(40, 30, "Lift");
        EXPECT_EQ(Elements(picture.Finish()), test.m_astrElements) << test.m_nEscapement;
    }
}

// Arial's metrics: ascent 0.905 em, descent 0.212 em, each rounded to whole pixels as a screen
// font's are; "Lift" is 0.556 + 0.222 + 0.278 + 0.278 em wide.
TEST(TextCell, ArialCellsInWholePixels)
{
    const struct
    {
        int m_nPixelHeight;
        CTextCell m_cell;
    } aCases[] = {
        {12, {11, 14, 16}},
        {20, {18, 22, 27}},
        {58, {53, 65, 77}},
        {100, {91, 112, 133}},
    };
    for (const auto& test : aCases)
    {
        const CTextCell cell = ArialTextCell("Lift", test.m_nPixelHeight);
        EXPECT_EQ(cell.m_nAscent, test.m_cell.m_nAscent) << test.m_nPixelHeight;
        EXPECT_EQ(cell.m_nHeight, test.m_cell.m_nHeight) << test.m_nPixelHeight;
        EXPECT_EQ(cell.m_nWidth, test.m_cell.m_nWidth) << test.m_nPixelHeight;
    }
}

// A comment or a file name may hold anything; the file stays well-formed XML and the text
// reads back as it was, in UTF-8.
TEST_F(SvgPictureTest, TextIsEscapedAndInUtf8)
{
    const struct
    {
        std::string m_strText;
        std::string m_strWritten;
    } aCases[] = {
        {"a<b & \"c\" > 'd'", "a&lt;b &amp; &quot;c&quot; &gt; &apos;d&apos;"},
        {"wing & flap.ZRV", "wing &amp; flap.ZRV"},
        {"20\xB0"
         "C \x80"
         "5 \x93q\x94",
         "20\xC2\xB0"
         "C \xE2\x82\xAC"
         "5 \xE2\x80\x9Cq\xE2\x80\x9D"},
        {"tab\there\x01", "tab\xEF\xBF\xBDhere\xEF\xBF\xBD"},
    };
    for (const auto& test : aCases)
    {
        CSvgPicture picture(200, 100, test.m_strText);
        picture.DC()->SetBkMode(TRANSPARENT);
        picture.DC()->TextOut(0, 0, test.m_strText);
        const std::string strSvg = picture.Finish();
        EXPECT_NE(strSvg.find("<title>" + test.m_strWritten + "</title>"), std::string::npos)
            << strSvg;
        EXPECT_NE(strSvg.find(">" + test.m_strWritten + "</text>"), std::string::npos) << strSvg;
    }
}

TEST(Windows1252, ToUtf8)
{
    const struct
    {
        std::string m_strBytes;
        std::string m_strUtf8;
    } aCases[] = {
        {"Cd @ 12.00", "Cd @ 12.00"},
        {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"}, // Latin-1: two bytes
        {"\x80", "\xE2\x82\xAC"},           // the euro sign, where Latin-1 has a control
        {"\x9F\xFF", "\xC5\xB8\xC3\xBF"},   // Y with diaeresis, capital and small
        {"\x81\x8D", "\xC2\x81\xC2\x8D"},   // undefined: the control of the same number
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& test : aCases)
        EXPECT_EQ(Windows1252ToUtf8(test.m_strBytes), test.m_strUtf8) << test.m_strBytes;
    for (int nByte = 0; nByte < 256; ++nByte)
        EXPECT_EQ(Windows1252Byte(Windows1252Char(char(nByte))), char(nByte)) << nByte;
}

// Qt sets the process locale from the environment; a decimal comma must not reach the file.
TEST(SvgPictureLocale, NumbersKeepTheirPointInACommaDecimalLocale)
{
    const char* pszOld = std::setlocale(LC_ALL, nullptr);
    const std::string strOld = pszOld != nullptr ? pszOld : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    CSvgPicture picture(200, 100, "t");
    CDC& dc = *picture.DC();
    CFont font;
    font.CreateFont(-20, 0, -450, -450, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, "Arial");
    dc.SelectObject(&font);
    dc.MoveTo(1000, 1000);
    dc.LineTo(1234, 1000);
    dc.TextOut(10, 10, "x");
    const std::string strSvg = picture.Finish();
    std::setlocale(LC_ALL, strOld.c_str());
    EXPECT_NE(strSvg.find("points=\"1000.5,1000.5 1234.5,1000.5\""), std::string::npos) << strSvg;
    EXPECT_NE(strSvg.find("rotate(45)"), std::string::npos) << strSvg;
    EXPECT_EQ(strSvg.find("1.000"), std::string::npos) << strSvg;
}

} // namespace
