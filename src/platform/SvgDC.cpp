#include "platform/SvgDC.h"

#include "platform/ClipPolyline.h"
#include "platform/SvgText.h"
#include "platform/TextCell.h"

#include <algorithm>
#include <iterator>

namespace
{

void AppendPoints(std::string& strOut, const std::vector<CPointD>& apt)
{
    strOut += " points=\"";
    for (const CPointD& pt : apt)
    {
        if (&pt != &apt.front())
            strOut += ' ';
        AppendNumber(strOut, pt.x);
        strOut += ',';
        AppendNumber(strOut, pt.y);
    }
    strOut += '"';
}

void AppendRect(std::string& strOut, int nLeft, int nTop, int nWidth, int nHeight)
{
    strOut += "<rect";
    AppendAttribute(strOut, "x", nLeft);
    AppendAttribute(strOut, "y", nTop);
    AppendAttribute(strOut, "width", nWidth);
    AppendAttribute(strOut, "height", nHeight);
}

// A line starts in the middle of its first pixel, half a pixel into its first dot: so the dots
// cover the pixels the window's dots light.
constexpr double DOT_PHASE = 0.5;

// The polyline through the middles of its pixels, cut to the clip when there is one.
std::vector<CClippedPiece> Pieces(const CPolyline& polyline, const CDeviceState& state)
{
    if (state.m_rcClip)
        return ClipPolyline(polyline, *state.m_rcClip);
    CClippedPiece whole;
    for (const CPoint& pt : polyline)
        whole.m_apt.push_back({pt.x + 0.5, pt.y + 0.5});
    return {whole};
}

} // namespace

int CSvgDC::GetDeviceCaps(int nIndex) const
{
    return SizeCaps(nIndex, m_nWidth, m_nHeight);
}

const std::string& CSvgDC::Elements()
{
    m_lines.Flush();
    return m_strElements;
}

void CSvgDC::DeviceLine(CPoint ptFrom, CPoint ptTo, const CPen& pen, const CDeviceState& state)
{
    m_lines.Add(ptFrom, ptTo, pen, state);
}

std::string CSvgDC::ClipReference(const CDeviceState& state)
{
    if (!state.m_rcClip)
        return {};
    const CRect& rc = *state.m_rcClip;
    auto it = std::find(m_arcClip.begin(), m_arcClip.end(), rc);
    const std::string strId = std::to_string(std::distance(m_arcClip.begin(), it));
    if (it == m_arcClip.end())
    {
        // In definitions, so that a viewer that cannot clip at least does not draw it.
        m_strElements.append("<defs><clipPath id=\"c").append(strId).append("\">");
        AppendRect(m_strElements, rc.left, rc.top, rc.Width(), rc.Height());
        m_strElements += "/></clipPath></defs>\n";
        m_arcClip.push_back(rc);
    }
    return std::string(" clip-path=\"url(#c").append(strId).append(")\"");
}

void CSvgDC::WritePolylines(const std::vector<CPolyline>& aPolylines, const CPen& pen,
                            const CDeviceState& state)
{
    const bool bDotted = pen.m_nStyle == PS_DOT;
    std::string strLines;
    for (const CPolyline& polyline : aPolylines)
        for (const CClippedPiece& piece : Pieces(polyline, state))
        {
            // Dots and gaps; the gaps take the background colour when opaque. Each line is
            // finished before the next begins, so where dotted lines cross, the later one
            // shows.
            if (bDotted && state.m_nBkMode == OPAQUE)
            {
                strLines += "<polyline stroke-dasharray=\"none\" stroke=\"";
                AppendColour(strLines, ResultColour(state.m_crBk, state));
                strLines += '"';
                AppendPoints(strLines, piece.m_apt);
                strLines += "/>\n";
            }
            strLines += "<polyline";
            if (bDotted && piece.m_dFrom > 0.0)
                AppendAttribute(strLines, "stroke-dashoffset", DOT_PHASE + piece.m_dFrom);
            AppendPoints(strLines, piece.m_apt);
            strLines += "/>\n";
        }
    if (strLines.empty())
        return;
    m_strElements += "<g fill=\"none\" stroke-width=\"1\" stroke=\"";
    AppendColour(m_strElements, ResultColour(pen.m_cr, state));
    m_strElements += '"';
    if (bDotted)
    {
        m_strElements += " stroke-dasharray=\"";
        AppendNumber(m_strElements, DOT_LENGTH);
        m_strElements += ',';
        AppendNumber(m_strElements, DOT_LENGTH);
        m_strElements += '"';
        AppendAttribute(m_strElements, "stroke-dashoffset", DOT_PHASE);
    }
    m_strElements.append(">\n").append(strLines).append("</g>\n");
}

void CSvgDC::DeviceFill(int nLeft, int nTop, int nRight, int nBottom, COLORREF cr,
                        const CDeviceState& state)
{
    m_lines.Flush();
    // A rectangle clips by itself: what is left of it inside the clip.
    if (state.m_rcClip)
    {
        nLeft = std::max(nLeft, state.m_rcClip->left);
        nTop = std::max(nTop, state.m_rcClip->top);
        nRight = std::min(nRight, state.m_rcClip->right);
        nBottom = std::min(nBottom, state.m_rcClip->bottom);
    }
    if (nRight <= nLeft || nBottom <= nTop)
        return;
    AppendRect(m_strElements, nLeft, nTop, nRight - nLeft, nBottom - nTop);
    m_strElements += " fill=\"";
    AppendColour(m_strElements, ResultColour(cr, state));
    m_strElements += "\"/>\n";
}

void CSvgDC::DeviceText(CPoint pt, const std::string& strText, const CFont& font, int nPixelHeight,
                        const CDeviceState& state)
{
    m_lines.Flush();
    const CTextCell cell = ArialTextCell(strText, nPixelHeight);
    // The clip applies outside the turn, in device pixels.
    const std::string strClip = ClipReference(state);
    if (!strClip.empty())
        m_strElements.append("<g").append(strClip).append(">\n");
    // The cell's top-left at the point, turned about it by the escapement, which counts
    // counter-clockwise on the page while SVG turns clockwise.
    m_strElements += "<g transform=\"translate(";
    AppendNumber(m_strElements, pt.x);
    m_strElements += ' ';
    AppendNumber(m_strElements, pt.y);
    m_strElements += ')';
    if (font.m_nEscapement != 0)
    {
        m_strElements += " rotate(";
        AppendNumber(m_strElements, -font.m_nEscapement / 10.0);
        m_strElements += ')';
    }
    m_strElements += "\">\n";
    if (state.m_nBkMode == OPAQUE)
    {
        AppendRect(m_strElements, 0, 0, cell.m_nWidth, cell.m_nHeight);
        m_strElements += " fill=\"";
        AppendColour(m_strElements, state.m_crBk);
        m_strElements += "\"/>\n";
    }
    // Black, whatever the raster operation.
    m_strElements += "<text x=\"0\"";
    AppendAttribute(m_strElements, "y", cell.m_nAscent);
    AppendAttribute(m_strElements, "font-size", nPixelHeight);
    if (font.m_nWeight >= 700)
        m_strElements += " font-weight=\"bold\"";
    m_strElements += " fill=\"#000000\" xml:space=\"preserve\">";
    AppendXmlText(m_strElements, strText);
    m_strElements += "</text>\n</g>\n";
    if (!strClip.empty())
        m_strElements += "</g>\n";
}
