// The pixels of a line on an image: pixel t of n lies t steps along the major axis and at
// t x delta / n rounded half away from zero along the minor one; the end point is left out.
#include "qt/QtDC.h"

#include <QImage>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace
{

struct CLineCase
{
    const char* m_pszName;
    CPoint m_ptFrom;
    CPoint m_ptTo;
    std::set<std::pair<int, int>> m_setPixels;
};

TEST(QtLineTest, PixelsLieAtTheRoundedProportionalDistance)
{
    const CLineCase aCases[] = {
        {"ShallowRising", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {"HalvesRoundAwayFromZero", {0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {"HalvesFalling", {0, 4}, {4, 2}, {{0, 4}, {1, 3}, {2, 3}, {3, 2}}},
        {"SteepBackwards", {2, 5}, {0, 0}, {{2, 5}, {2, 4}, {1, 3}, {1, 2}, {0, 1}}},
        // Two billion steps before the image: only its own are visited.
        {"FromFarOutside",
         {-2000000000, -1000000000},
         {2000000000, 1000000000},
         {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}}},
    };
    for (const CLineCase& c : aCases)
    {
        SCOPED_TRACE(c.m_pszName);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        CQtDC dc(&image);
        CPen pen(PS_SOLID, 0, 0x000000);
        dc.SelectObject(&pen);
        dc.MoveTo(c.m_ptFrom.x, c.m_ptFrom.y);
        dc.LineTo(c.m_ptTo.x, c.m_ptTo.y);
        std::set<std::pair<int, int>> setDrawn;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    setDrawn.insert({x, y});
        EXPECT_EQ(setDrawn, c.m_setPixels);
    }
}

} // namespace
