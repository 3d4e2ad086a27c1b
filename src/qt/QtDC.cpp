#include "qt/QtDC.h"

#include "qt/QtText.h"

#include <QPainter>

#include <algorithm>

namespace
{

using Int128 = __int128;

// t x nDelta / n rounded half away from zero, for steps t = 0, 1, 2 ... and n >= |nDelta|,
// n > 0: carried from step to step by its remainder, where a division at every pixel cost
// more than all the rest of a line.
class CRoundedSteps
{
public:
    CRoundedSteps(long long t, long long nDelta, long long n)
        : m_nAbsDelta(std::llabs(nDelta)), m_nSign(nDelta < 0 ? -1 : 1), m_n(n)
    {
        // t x |nDelta| + n / 2 = quotient x n + remainder, without overflow.
        const Int128 nStart = Int128(t) * m_nAbsDelta + n / 2;
        m_nQuotient = (long long)(nStart / n);
        m_nRemainder = (long long)(nStart % n);
    }
    long long Value() const { return m_nSign * m_nQuotient; }
    void Next()
    {
        m_nRemainder += m_nAbsDelta;
        if (m_nRemainder >= m_n)
        {
            m_nRemainder -= m_n;
            ++m_nQuotient;
        }
    }

private:
    long long m_nAbsDelta;
    long long m_nSign;
    long long m_n;
    long long m_nQuotient = 0;
    long long m_nRemainder = 0;
};

// The pixels a primitive may set: the image, within the clip rectangle when there is one.
CRect DrawableRect(const QImage& image, const CDeviceState& state)
{
    CRect rc{0, 0, image.width(), image.height()};
    if (state.m_rcClip)
    {
        rc.left = std::max(rc.left, state.m_rcClip->left);
        rc.top = std::max(rc.top, state.m_rcClip->top);
        rc.right = std::min(rc.right, state.m_rcClip->right);
        rc.bottom = std::min(rc.bottom, state.m_rcClip->bottom);
    }
    return rc;
}

inline void PutPixel(QRgb* pPixel, QRgb rgb, int nRop)
{
    if (nRop == R2_XORPEN)
        *pPixel ^= rgb & 0x00FFFFFFu;
    else
        *pPixel = rgb;
}

} // namespace

QRgb RgbOf(COLORREF cr)
{
    return qRgb(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

CQtDC::CQtDC(QImage* pImage, bool bPrinting, std::function<void()> fnChanged)
    : m_pImage(pImage), m_bPrinting(bPrinting), m_fnChanged(std::move(fnChanged))
{
}

int CQtDC::GetDeviceCaps(int nIndex) const
{
    return SizeCaps(nIndex, m_pImage->width(), m_pImage->height());
}

void CQtDC::Changed() const
{
    if (m_fnChanged)
        m_fnChanged();
}

void CQtDC::DeviceLine(CPoint ptFrom, CPoint ptTo, const CPen& pen, const CDeviceState& state)
{
    // Pixel t of n (the last point is not drawn) lies t steps along the major axis and at
    // the rounded proportional distance along the minor one. Only the steps whose major
    // coordinate falls inside the drawable rectangle are visited, so far-off coordinates cost
    // nothing. Clipping leaves every pixel where it was, so a stretch drawn twice under
    // exclusive-or is gone inside the clip as everywhere.
    long long dx = (long long)ptTo.x - ptFrom.x;
    long long dy = (long long)ptTo.y - ptFrom.y;
    long long n = std::max(std::llabs(dx), std::llabs(dy));
    const CRect rcDrawable = DrawableRect(*m_pImage, state);
    if (n == 0 || rcDrawable.Width() <= 0 || rcDrawable.Height() <= 0)
        return;
    bool bXMajor = std::llabs(dx) >= std::llabs(dy);
    long long nMajor0 = bXMajor ? ptFrom.x : ptFrom.y;
    long long nMinor0 = bXMajor ? ptFrom.y : ptFrom.x;
    long long nMinorDelta = bXMajor ? dy : dx;
    long long nSign = (bXMajor ? dx : dy) > 0 ? 1 : -1;
    long long nMajorLow = bXMajor ? rcDrawable.left : rcDrawable.top;
    long long nMajorLimit = bXMajor ? rcDrawable.right : rcDrawable.bottom;
    long long nMinorLow = bXMajor ? rcDrawable.top : rcDrawable.left;
    long long nMinorLimit = bXMajor ? rcDrawable.bottom : rcDrawable.right;
    // Steps t with nMajorLow <= nMajor0 + nSign * t < nMajorLimit.
    long long tFirst = nSign > 0 ? nMajorLow - nMajor0 : nMajor0 - nMajorLimit + 1;
    long long tLast = nSign > 0 ? nMajorLimit - 1 - nMajor0 : nMajor0 - nMajorLow;
    tFirst = std::max(tFirst, 0LL);
    tLast = std::min(tLast, n - 1);

    QRgb rgbPen = RgbOf(pen.m_cr);
    QRgb rgbGap = RgbOf(state.m_crBk);
    bool bDotted = pen.m_nStyle == PS_DOT;
    bool bFillGaps = state.m_nBkMode == OPAQUE;
    uchar* pBits = m_pImage->bits();
    qsizetype nBytesPerLine = m_pImage->bytesPerLine();
    CRoundedSteps minorSteps(tFirst, nMinorDelta, n);
    for (long long t = tFirst; t <= tLast; ++t)
    {
        long long nMinor = nMinor0 + minorSteps.Value();
        minorSteps.Next();
        if (nMinor < nMinorLow || nMinor >= nMinorLimit)
            continue;
        bool bOn = !bDotted || (t / DOT_LENGTH) % 2 == 0;
        if (!bOn && !bFillGaps)
            continue;
        long long nMajor = nMajor0 + nSign * t;
        int x = int(bXMajor ? nMajor : nMinor);
        int y = int(bXMajor ? nMinor : nMajor);
        PutPixel(reinterpret_cast<QRgb*>(pBits + y * nBytesPerLine) + x, bOn ? rgbPen : rgbGap,
                 state.m_nRop2);
    }
    Changed();
}

void CQtDC::DeviceFill(int nLeft, int nTop, int nRight, int nBottom, COLORREF cr,
                       const CDeviceState& state)
{
    const CRect rcDrawable = DrawableRect(*m_pImage, state);
    int l = std::max(nLeft, rcDrawable.left);
    int t = std::max(nTop, rcDrawable.top);
    int r = std::min(nRight, rcDrawable.right);
    int b = std::min(nBottom, rcDrawable.bottom);
    QRgb rgb = RgbOf(cr);
    for (int y = t; y < b && l < r; ++y)
    {
        QRgb* pLine = reinterpret_cast<QRgb*>(m_pImage->scanLine(y));
        // Copying is a plain fill: a whole page is cleared at the speed of memory.
        if (state.m_nRop2 != R2_XORPEN)
            std::fill(pLine + l, pLine + r, rgb);
        else
            for (int x = l; x < r; ++x)
                PutPixel(pLine + x, rgb, state.m_nRop2);
    }
    Changed();
}

void CQtDC::DeviceText(CPoint pt, const std::string& strText, const CFont& font, int nPixelHeight,
                       const CDeviceState& state)
{
    if (m_pImage->isNull())
        return;
    QPainter painter(m_pImage);
    PaintTextCell(painter, pt, strText, font, nPixelHeight, state);
    painter.end();
    Changed();
}
