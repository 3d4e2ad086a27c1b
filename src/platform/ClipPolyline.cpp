#include "platform/ClipPolyline.h"

#include <cmath>

namespace
{

// Cuts the segment from pt0 to pt0 + d·t, t in [0, 1], to the rectangle (Liang-Barsky): false
// when nothing of it is inside, else the part inside is t in [dEnter, dLeave].
bool CutToRect(const CPointD& pt0, const CPointD& d, const CRect& rc, double& dEnter,
               double& dLeave)
{
    dEnter = 0.0;
    dLeave = 1.0;
    const double adP[4] = {-d.x, d.x, -d.y, d.y};
    const double adQ[4] = {pt0.x - rc.left, rc.right - pt0.x, pt0.y - rc.top, rc.bottom - pt0.y};
    for (int i = 0; i < 4; ++i)
    {
        if (adP[i] == 0.0)
        {
            if (adQ[i] < 0.0)
                return false;
            continue;
        }
        const double dT = adQ[i] / adP[i];
        if (adP[i] < 0.0)
            dEnter = std::max(dEnter, dT);
        else
            dLeave = std::min(dLeave, dT);
    }
    return dEnter < dLeave;
}

} // namespace

std::vector<CClippedPiece> ClipPolyline(const CPolyline& polyline, const CRect& rcClip)
{
    std::vector<CClippedPiece> aPieces;
    double dAlong = 0.0;
    bool bOpen = false; // the last piece goes on from where the last segment ended
    for (size_t i = 1; i < polyline.size(); ++i)
    {
        const CPointD pt0{polyline[i - 1].x + 0.5, polyline[i - 1].y + 0.5};
        const CPointD d{double(polyline[i].x - polyline[i - 1].x),
                        double(polyline[i].y - polyline[i - 1].y)};
        const double dLength = std::hypot(d.x, d.y);
        double dEnter = 0.0;
        double dLeave = 0.0;
        if (CutToRect(pt0, d, rcClip, dEnter, dLeave))
        {
            const CPointD ptEnter{pt0.x + d.x * dEnter, pt0.y + d.y * dEnter};
            const CPointD ptLeave{pt0.x + d.x * dLeave, pt0.y + d.y * dLeave};
            if (!bOpen || dEnter > 0.0)
                aPieces.push_back({{ptEnter}, dAlong + dLength * dEnter});
            aPieces.back().m_apt.push_back(ptLeave);
            bOpen = dLeave == 1.0;
        }
        else
            bOpen = false;
        dAlong += dLength;
    }
    return aPieces;
}
