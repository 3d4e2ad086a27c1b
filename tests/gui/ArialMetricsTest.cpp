// The metrics table the SVG lays its text out with was made from the font Qt finds for Arial;
// where that font is installed, the SVG's text cells are the ones the PNG's text gets.
#include "platform/TextCell.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(ArialMetrics, AreThoseOfTheFontQtFinds)
{
    const QFont probe(QStringLiteral("Arial"));
    if (QFontInfo(probe).family() != QStringLiteral("Liberation Sans"))
        GTEST_SKIP() << "Arial is " << QFontInfo(probe).family().toStdString();
    for (const char* pszText : {"Wind Speed (MPH)", "Force (lbs)", "Cd @ 12.00 sq. in.", "0.25"})
        for (int nPixelHeight : {9, 12, 16, 19, 27, 58, 100})
        {
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(nPixelHeight);
            const QFontMetrics metrics(font);
            const CTextCell cell = ArialTextCell(pszText, nPixelHeight);
            EXPECT_EQ(cell.m_nAscent, metrics.ascent()) << nPixelHeight;
            EXPECT_EQ(cell.m_nHeight, metrics.height()) << nPixelHeight;
            // The table holds each advance to the nearest thousandth of an em: a text of a few
            // dozen characters at these sizes comes out within a pixel of the sum Qt makes.
            EXPECT_NEAR(cell.m_nWidth, metrics.horizontalAdvance(QString::fromLatin1(pszText)), 1)
                << pszText << " " << nPixelHeight;
        }
}
