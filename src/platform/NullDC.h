#pragma once

#include "platform/DC.h"

// A context of a given size whose drawing goes nowhere: for mappings worked out without a
// picture, and for windows that show nothing.
class CNullDC : public CDC
{
public:
    CNullDC(int nWidth, int nHeight) : m_nWidth(nWidth), m_nHeight(nHeight) {}
    int GetDeviceCaps(int nIndex) const override { return SizeCaps(nIndex, m_nWidth, m_nHeight); }
    bool IsPrinting() const override { return false; }

protected:
    void DeviceLine(CPoint, CPoint, const CPen&, const CDeviceState&) override {}
    void DeviceFill(int, int, int, int, COLORREF, const CDeviceState&) override {}
    void DeviceText(CPoint, const std::string&, const CFont&, int, const CDeviceState&) override {}

private:
    int m_nWidth;
    int m_nHeight;
};
