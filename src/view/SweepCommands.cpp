/*
 * Runs a sweep of wind speeds from the view and keeps its results. OnSweep fills the dialog from
 * the last settings and the reference length stored in the profile, then hands the accepted
 * settings to StartSweep. SweepTick runs at every tick: it advances m_sweep, records each finished
 * point into m_sweepTable, and moves m_dTargetSpeed on to the next target. After the last point it
 * stops the wind and shows the table. When the sweep began on an unused zero, the zero is read
 * again once the wind is at rest, and the drift is stored in the same table.
 */
#include "base/Settings.h"
#include "base/Units.h"
#include "dialogs/AdConfig.h"
#include "model/AirDensity.h"
#include "dialogs/SweepDlg.h"
#include "view/CZRVView.h"
#include "view/ResultWindows.h"
#include "link/CommLink.h"
#include "platform/Platform.h"
#include "platform/UserInterface.h"
#include "model/Coefficients.h"
#include "model/WindSpeed.h"

#include <cmath>

namespace
{
constexpr const char* DISABLED_TEXT = "Command disabled!";
constexpr double MICROMETRES_PER_INCH = 25400.0;
constexpr double MICROMETRES_PER_CM = 10000.0;

void ShowResults(const CSweepTable& table)
{
    if (g_pResultWindows != nullptr)
        g_pResultWindows->ShowSweepResults(table);
}

uint32_t Milliseconds(double dSeconds)
{
    // Rounds to whole milliseconds: 2.5 s gives 2500.
    return static_cast<uint32_t>(std::lround(dSeconds * 1000.0));
}

// What a sweep's tick did is the phase it began in.
ETickAction TickActionOfPhase(ESweepPhase ePhase)
{
    switch (ePhase)
    {
    case ESweepPhase::Ramping:
        return ETickAction::Ramping;
    case ESweepPhase::Settling:
        return ETickAction::Settling;
    case ESweepPhase::Averaging:
        return ETickAction::Averaging;
    case ESweepPhase::Idle:
        break;
    }
    return ETickAction::None;
}

// A non-zero nUnits is English and measures in inches; otherwise centimetres. 10 cm is 100000
// micrometres.
double MicrometresPerUnit(int nUnits)
{
    return nUnits != 0 ? MICROMETRES_PER_INCH : MICROMETRES_PER_CM;
}
} // namespace

const char* CZRVView::SpeedUnitName() const
{
    return UnitNames(m_nUnits).m_pszSpeed;
}

double CZRVView::DisplayMaxSpeed() const
{
    // m_dMaxSpeed is held in mph, so only the metric view converts it.
    return m_nUnits != 0 ? m_dMaxSpeed : m_dMaxSpeed * MPH_TO_KPH;
}

double CZRVView::StoredReferenceLength() const
{
    const int nStored = GetProfileInt(SETTINGS_SECTION, SETTING_REFERENCE_LENGTH, 0);
    // The profile holds whole micrometres; a missing or non-positive entry gives a length of 1.
    // With inches, 254000 gives 10.
    return nStored > 0 ? nStored / MicrometresPerUnit(m_nUnits) : 1.0;
}

CAirConditions CZRVView::AirConditionsNow(double dLength) const
{
    CAirConditions air;
    air.m_nUnits = m_nUnits;
    air.m_dDensity = g_dAirDensity;
    air.m_dAreaSqIn = m_dCdArea;
    air.m_dLength = dLength;
    // The calculator's temperature is in the units it was entered in, which are the view's.
    if (g_bAirFirstUse != 0)
        air.m_dKelvin = STANDARD_AIR_KELVIN;
    else
        air.m_dKelvin =
            CelsiusToKelvin(m_nUnits != 0 ? FahrenheitToCelsius(g_dTemperature) : g_dTemperature);
    return air;
}

void CZRVView::OnSweep()
{
    if (theCommLink.m_bAlive == 0)
    {
        AfxMessageBox(DISABLED_TEXT, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CSweepDlg dlg;
    dlg.m_settings = m_sweepSettings;
    dlg.m_settings.m_dLength = StoredReferenceLength();
    dlg.m_nUnits = m_nUnits;
    dlg.m_dMaxSpeed = DisplayMaxSpeed();
    if (dlg.DoModal() != IDOK)
        return;
    // Stored in micrometres so the length survives a change of units: 12.5 cm becomes 125000.
    const double dMicrometres = std::round(dlg.m_settings.m_dLength * MicrometresPerUnit(m_nUnits));
    // A length under one micrometre or beyond int range is not written, and the previously stored
    // one stays.
    if (dMicrometres >= 1 && dMicrometres <= INT32_MAX)
        WriteProfileInt(SETTINGS_SECTION, SETTING_REFERENCE_LENGTH, static_cast<int>(dMicrometres));
    StartSweep(dlg.m_settings);
}

bool CZRVView::StartSweep(const CSweepSettings& settings)
{
    // Asking for its first speed uses the zero up.
    m_bSweepAfterZero = m_bZeroUnused;
    // When the speed request cannot begin, nothing else is changed: the old settings and table
    // stay.
    if (!BeginSpeedRequest(true))
        return false;
    m_sweepSettings = settings;
    // The table takes the units the sweep runs in, so its rows and drift are read in those units
    // later.
    m_sweepTable = {m_nUnits, {}, {}};
    m_sweep.Start(SweepTargets(settings), Milliseconds(settings.m_dSettle),
                  Milliseconds(settings.m_dAverage), settings.m_bAutoSettle);
    // Targets are in display units; the request is made in mph and capped at the maximum speed.
    m_dTargetSpeed =
        LimitRequestedSpeed(DisplaySpeedToMph(m_sweep.Target(), m_nUnits), m_dMaxSpeed);
    SetStatusText(m_sweep.StatusText(GetTickCount(), SpeedUnitName()));
    StartSampling();
    return true;
}

void CZRVView::SweepTick(const CReading* pReading)
{
    const uint32_t nNow = GetTickCount();
    // Taken before OnTick, which may move the sweep to its next phase.
    m_tickRow.m_eAction = TickActionOfPhase(m_sweep.Phase());
    m_tickRow.m_nPoint = static_cast<uint8_t>(m_sweep.PointNumber());
    const bool bReached = RampReached(m_dTargetSpeed, m_dRampSpeed);
    // A true result means a point has just finished; its data come from the Done* accessors.
    if (m_sweep.OnTick(nNow, bReached, pReading))
    {
        RecordSweepPoint();
        // No longer active after a point means that point was the last. The return skips the
        // status line, so the results stay in view.
        if (!m_sweep.IsActive())
        {
            OnStopWind();
            ShowResults(m_sweepTable);
            if (m_bSweepAfterZero)
                CheckZeroWhenAtRest();
            return;
        }
        m_dTargetSpeed =
            LimitRequestedSpeed(DisplaySpeedToMph(m_sweep.Target(), m_nUnits), m_dMaxSpeed);
    }
    SetStatusText(m_sweep.StatusText(nNow, SpeedUnitName()));
}

void CZRVView::RecordSweepPoint()
{
    // Points are numbered from 1 by the rows already in the table.
    const int nPoint = static_cast<int>(m_sweepTable.m_aRows.size()) + 1;
    const CSweepRow row = MakeSweepRow(nPoint, m_sweep.DoneTarget(), m_sweep.DoneStats(),
                                       AirConditionsNow(m_sweepSettings.m_dLength),
                                       m_sweep.DoneSettle());
    m_sweepTable.m_aRows.push_back(row);
    // A point without readings has no value to plot.
    if (row.m_nReadings > 0)
        RecordAndWiden(row.m_dLiftMean, row.m_dDragMean, row.m_dWindMean);
    if (m_fnSweepPoint)
        m_fnSweepPoint(row);
}

void CZRVView::CheckZeroWhenAtRest()
{
    // Remembered, so the zero check can start once the wind has come to rest.
    m_bCheckZeroAtRest = true;
    // The wind was at rest already: Stop Wind had nothing to wait for.
    if (theCommLink.m_bReturnToZero == 0)
        BeginZeroCheck();
}

void CZRVView::BeginZeroCheck()
{
    m_bCheckZeroAtRest = false;
    m_zero.Begin(GetTickCount(), true);
    SetStatusText("Reading the zero again");
    StartSampling();
}

void CZRVView::EndZeroCheck()
{
    // Without check readings the table's drift is left as it was.
    if (m_zero.CheckStats().m_lift.Count() == 0)
    {
        SetStatusText("No readings arrived: the zero was not read again");
        return;
    }
    // The drift compares the zero held before the sweep with the one just read.
    m_sweepTable.m_drift =
        MeasureZeroDrift(m_zero.HeldStats(), m_zero.CheckStats(), m_sweepTable.m_nUnits);
    SetStatusText(SweepDriftLine(m_sweepTable));
    ShowResults(m_sweepTable);
}

void CZRVView::OnSweepResults()
{
    if (m_sweepTable.m_aRows.empty())
    {
        AfxMessageBox("No sweep has been run yet.", MB_OK);
        return;
    }
    ShowResults(m_sweepTable);
}

void CZRVView::OnEscape()
{
    if (m_sweep.IsActive())
        OnStopWind();
}
