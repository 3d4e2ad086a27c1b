#pragma once

#include "platform/DC.h"
#include "platform/PolylineGatherer.h"

#include <string>
#include <vector>

// A drawing context that writes SVG elements, in standard C++ with no font or graphics
// library: lines are polylines through the middles of their pixels, one device pixel wide
// (platform/PolylineGatherer.h gathers them), fills are rectangles, texts are text in Arial
// laid out with the face's own metrics (platform/TextCell.h). There are no pixels to combine,
// so exclusive-or draws the colour it gives over the background colour in force, which is the
// plot's background wherever the graph uses it. Lines and fills are cut to the clip rectangle
// (so that a viewer that cannot clip, as Qt's own cannot, shows them as drawn); text is
// clipped by a clip path.
class CSvgDC : public CDC
{
public:
    CSvgDC(int nWidth, int nHeight) : m_nWidth(nWidth), m_nHeight(nHeight) {}

    int GetDeviceCaps(int nIndex) const override;
    bool IsPrinting() const override { return false; }

    // The elements drawn so far, in order; what is held is written first.
    const std::string& Elements();

protected:
    void DeviceLine(CPoint ptFrom, CPoint ptTo, const CPen& pen,
                    const CDeviceState& state) override;
    void DeviceFill(int nLeft, int nTop, int nRight, int nBottom, COLORREF cr,
                    const CDeviceState& state) override;
    void DeviceText(CPoint pt, const std::string& strText, const CFont& font, int nPixelHeight,
                    const CDeviceState& state) override;

private:
    void WritePolylines(const std::vector<CPolyline>& aPolylines, const CPen& pen,
                        const CDeviceState& state);
    // ` clip-path="url(#cN)"` for the state's clip rectangle, whose clip path is written
    // the first time it is used; empty without a clip.
    std::string ClipReference(const CDeviceState& state);

    int m_nWidth;
    int m_nHeight;
    std::string m_strElements;
    std::vector<CRect> m_arcClip; // clip path N is m_arcClip[N]
    CPolylineGatherer m_lines{
        [this](const std::vector<CPolyline>& aPolylines, const CPen& pen,
               const CDeviceState& state) { WritePolylines(aPolylines, pen, state); }};
};
