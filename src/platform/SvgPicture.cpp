/*
 * Wraps the SVG context's elements in a whole document. The root element is sized in pixels with a
 * matching view box, so one drawing pixel is one user unit. The font list is set once on the root,
 * so every text element inherits it, and the title is escaped as XML text.
 */
#include "platform/SvgPicture.h"

#include "platform/SvgText.h"

namespace
{
// Arial first; a viewer without it takes one of the faces made to its metrics, then any sans.
constexpr const char* FONT_FAMILIES = "Arial, 'Liberation Sans', Arimo, Helvetica, sans-serif";
} // namespace

std::string CSvgPicture::Finish()
{
    const int nWidth = m_dc.GetDeviceCaps(HORZRES);
    const int nHeight = m_dc.GetDeviceCaps(VERTRES);
    // Elements() first writes out any lines the context still holds, so it must be called only
    // after all drawing is done.
    const std::string& strElements = m_dc.Elements();
    std::string strSvg;
    // The room for the header and footer is reserved up front, so appending the elements does not
    // make the string grow again.
    strSvg.reserve(strElements.size() + 512);
    strSvg += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    AppendAttribute(strSvg, "width", nWidth);
    AppendAttribute(strSvg, "height", nHeight);
    strSvg += " viewBox=\"0 0 ";
    AppendNumber(strSvg, nWidth);
    strSvg += ' ';
    AppendNumber(strSvg, nHeight);
    strSvg += "\" font-family=\"";
    strSvg += FONT_FAMILIES;
    strSvg += "\">\n<title>";
    AppendXmlText(strSvg, m_strTitle);
    strSvg += "</title>\n";
    strSvg += strElements;
    strSvg += "</svg>\n";
    return strSvg;
}
