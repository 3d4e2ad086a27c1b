#pragma once

#include "platform/Picture.h"

// PNG through the window's own pixel context (the same pixels as on screen), PDF through
// QPdfWriter (vector), SVG through the core's own writer (platform/SvgPicture.h), which needs
// nothing of Qt.
class CQtPictureMaker : public IPictureMaker
{
public:
    std::unique_ptr<IPicture> CreatePicture(EPictureFormat eFormat, int nWidth,
                                            int nHeight) override;
    // True when a picture of the format is drawn through Qt, under a QGuiApplication.
    static bool NeedsGuiApplication(EPictureFormat eFormat)
    {
        return eFormat != EPictureFormat::Svg;
    }
};

// A PDF is one A4 landscape page at this resolution, with the margins of a printed page.
constexpr int PDF_DPI = 600;
constexpr double PDF_MARGIN_MM = 10.0;
