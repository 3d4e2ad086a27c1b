/*
 * Zeroes the force balance. OnZeroForces refuses while wind runs or is asked for; otherwise it
 * starts the zero collector and the sampling timer. ZeroTick then feeds each sample to the
 * collector until the collector reports done. A finished zeroing turns on the indicator and
 * reports lift and drag in the chosen units. A zero check ends through EndZeroCheck instead.
 * EndSteadyMeasurements cancels a sweep, a zeroing and the balance check together.
 */
#include "view/CZRVView.h"
#include "base/FixedFormat.h"
#include "dialogs/BalanceDlg.h"
#include "link/CommLink.h"
#include "platform/Platform.h"
#include "model/WindSpeed.h"

namespace
{
constexpr const char* DISABLED_TEXT = "Command disabled!";
constexpr const char* WIND_ON_TEXT = "Stop the wind before zeroing the forces.";
} // namespace

// Only a balance without wind on it reads its zero.
void CZRVView::OnZeroForces()
{
    if (!CanWeighWithoutWind(WIND_ON_TEXT))
        return;
    m_zero.Begin(GetTickCount());
    SetStatusText("Zeroing the forces");
    StartSampling();
}

bool CZRVView::CanWeighWithoutWind(const char* pszWindOnText)
{
    if (theCommLink.m_bAlive == 0)
    {
        AfxMessageBox(DISABLED_TEXT, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // The instrument's last status said stopped and nothing asks for wind.
    if (theCommLink.m_bRunning != 0 || theCommLink.m_bReturnToZero != 0 || m_dTargetSpeed != 0 ||
        m_sweep.IsActive())
    {
        AfxMessageBox(pszWindOnText, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void CZRVView::ZeroTick(const CReading* pReading)
{
    // Taken before OnTick, so the branch below follows the kind of run that was under way when
    // this tick came.
    const bool bCheck = m_zero.IsChecking();
    if (!m_zero.OnTick(GetTickCount(), pReading))
        return;
    StopSampling();
    if (bCheck)
    {
        EndZeroCheck();
        return;
    }
    // With no samples there is nothing to zero, so the indicator and m_bZeroUnused stay as they
    // were.
    if (m_zero.Readings() == 0)
    {
        SetStatusText("No readings arrived: the forces were not zeroed");
        return;
    }
    m_pWnd->SetZeroIndicator(true);
    m_bZeroUnused = true;
    // Only units 0 is labelled kg; every other units value shows pounds.
    const bool bEnglish = m_nUnits != 0;
    const double dFactor = PoundsInUnits(m_nUnits);
    const char* pszUnit = bEnglish ? " lbs." : " kg.";
    SetStatusText("Forces zeroed: lift " + FormatFixed(m_zero.Lift() * dFactor, 0, 4) + pszUnit +
                  ", drag " + FormatFixed(m_zero.Drag() * dFactor, 0, 4) + pszUnit);
}

void CZRVView::EndSteadyMeasurements()
{
    m_sweep.Stop();
    m_zero.Cancel();
    m_bCheckZeroAtRest = false;
    m_balanceCheck.Cancel();
    if (m_pBalanceDlg != nullptr)
        m_pBalanceDlg->ShowCheck();
}
