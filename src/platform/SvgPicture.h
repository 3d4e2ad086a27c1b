#pragma once

#include "platform/Picture.h"
#include "platform/SvgDC.h"

#include <string>

// An SVG document of nWidth x nHeight pixels drawn through CSvgDC: one pixel of the drawing is
// one CSS pixel, so it opens at the size of the PNG. Made in standard C++ alone: no
// application, font library or graphics library is started for it.
class CSvgPicture : public IPicture
{
public:
    // strTitle is Windows-1252.
    CSvgPicture(int nWidth, int nHeight, std::string strTitle)
        : m_dc(nWidth, nHeight), m_strTitle(std::move(strTitle))
    {
    }
    CDC* DC() override { return &m_dc; }
    std::string Finish() override;

private:
    CSvgDC m_dc;
    std::string m_strTitle;
};
