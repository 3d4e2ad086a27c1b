/*
 * Builds the status-line readout of wind, lift and drag, adding Cd and L/D when their curves are
 * shown. The units come from m_nUnits and the force decimals from the instrument model, and the
 * finished text goes to the window's status line.
 */
#include "base/FixedFormat.h"
#include "link/CommLink.h"
#include "view/CZRVView.h"

namespace
{

// Cd and L/D at or above this have no value to show.
constexpr double UNDEFINED_RATIO = 99999.9;

} // namespace

int CZRVView::ReadoutForceDecimals()
{
    // The "V6" instrument resolves a tenth of a milli-unit more.
    return theCommLink.m_nModel == 2 ? 4 : 3;
}

std::string CZRVView::ReadoutRatio(double dValue)
{
    // Any ratio at or above the limit shows as six asterisks, such as the 99999.9 that DrawGraph
    // passes for L/D.
    return dValue < UNDEFINED_RATIO ? FormatFixed(dValue, 4, 4) : "******";
}

void CZRVView::ShowReadout(double dWind, double dLift, double dDrag, double dCd, double dLD)
{
    int nPrecision = ReadoutForceDecimals();
    // Any nonzero m_nUnits means English units; zero means metric.
    bool bEnglish = m_nUnits != 0;
    CBoundedText<STATUS_TEXT_SIZE> text;
    text.Append(theCommLink.m_bRunning != 0 ? "RUNNING - " : "STOPPED - ");
    text.Append("Wind Speed: ");
    text.Append(FormatFixed(dWind, 4, 1));
    text.Append(bEnglish ? " MPH., Lift: " : " KPH., Lift: ");
    // Only lift is formatted with the extra flag; drag gets the same width and decimals without
    // it.
    text.Append(FormatFixed(dLift, 4, nPrecision, true));
    text.Append(bEnglish ? " lbs., Drag: " : " kg., Drag: ");
    text.Append(FormatFixed(dDrag, 4, nPrecision));
    text.Append(bEnglish ? " lbs." : " kg.");
    if (m_curCd.m_bShow != 0)
    {
        text.Append(", Cd: ");
        text.Append(ReadoutRatio(dCd));
    }
    if (m_curLD.m_bShow != 0)
    {
        text.Append(", L/D: ");
        text.Append(ReadoutRatio(dLD));
    }
    SetStatusText(text.c_str());
}

void CZRVView::SetStatusText(const std::string& strText)
{
    // Without a window, the text is dropped.
    if (m_pWnd != nullptr)
        m_pWnd->SetStatusText(strText);
}
