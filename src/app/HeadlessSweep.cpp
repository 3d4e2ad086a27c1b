/*
 * Runs a sweep without a window as a state machine driven by the view's sampling ticks. Begin
 * checks the job and the link, then either stops wind left running, zeroes the balance when asked,
 * or starts the sweep. AfterTick moves to the next step once the view reports the previous one
 * finished. Interrupt hands a signal to CProgramExit, whose wait AfterTick then ticks. Finish
 * records the exit code and writes the sweep CSV; End, called after the last tick, writes a
 * pending tick log and returns the code.
 */
#include "app/HeadlessSweep.h"

#include "model/SameFile.h"
#include "model/SweepCsvFile.h"
#include "model/TickLogCsv.h"
#include "view/CZRVView.h"
#include "base/FixedFormat.h"
#include "base/Units.h"
#include "link/CommLink.h"
#include "platform/Platform.h"

#include <utility>

namespace
{
// ", steady after 2.40 s" or ", not steady after 30.00 s" when the readings told the settle.
std::string SettleNote(const CSettleResult& settle)
{
    // Only AfterTime adds nothing. Steady gives ", steady" and any other value gives ", not
    // steady", with the milliseconds shown as seconds: 2400 gives " after 2.40 s".
    if (settle.m_eHow == ESettled::AfterTime)
        return {};
    return std::string(settle.m_eHow == ESettled::Steady ? ", steady" : ", not steady") +
           " after " + FormatFixed(settle.m_nMs / 1000.0, 0, 2) + " s";
}

// "Point 2 of 3: 20.0 MPH: wind 19.98, lift 0.1012 +/- 0.0011, drag ... (7 readings)".
std::string ProgressLine(const CSweepRow& row, size_t nPoints, const char* pszSpeedUnit, int nUnits)
{
    // Both spreads carry the short force unit of the results' unit mode, built once per line.
    const std::string strForceUnit = std::string(" ") + UnitNames(nUnits).m_pszForceShort;
    auto fnSpread = [&](double dMean, double dSd) {
        return FormatFixed(dMean, 0, 4) + " +/- " + FormatFixed(dSd, 0, 4) + strForceUnit;
    };
    return "Point " + std::to_string(row.m_nPoint) + " of " + std::to_string(nPoints) + ": " +
           FormatFixed(row.m_dTarget, 0, 1) + " " + pszSpeedUnit + ": wind " +
           FormatFixed(row.m_dWindMean, 0, 2) + ", lift " +
           fnSpread(row.m_dLiftMean, row.m_dLiftSd) + ", drag " +
           fnSpread(row.m_dDragMean, row.m_dDragSd) + ", CL " + FormatFixed(row.m_dCl, 0, 4) +
           ", CD " + FormatFixed(row.m_dCd, 0, 4) + ", Re " + FormatFixed(row.m_dRe, 0, 0) + " (" +
           std::to_string(row.m_nReadings) + " readings)" + SettleNote(row.m_settle);
}
} // namespace

CHeadlessSweep::CHeadlessSweep(CZRVView& view, CSweepJob job) : m_view(view), m_job(std::move(job))
{
    // When the command line gave no length, the view's stored reference length replaces the
    // settings' one before any check sees it.
    if (!m_job.m_bLengthGiven)
        m_job.m_settings.m_dLength = m_view.StoredReferenceLength();
    m_view.m_fnSweepPoint = [this](const CSweepRow& row) {
        // Written before the point is reported: what was reported is in the file. A failure
        // here is said once the sweep is over, when the table is written for the last time.
        WriteSweepCsv(m_job.m_strCsvPath, m_view.SweepResults());
        // The total in "of N" is the size of SweepTargets for the job's settings, recomputed on
        // every point.
        Report(ProgressLine(row, SweepTargets(m_job.m_settings).size(), m_view.SpeedUnitName(),
                            m_view.SweepResults().m_nUnits));
    };
}

void CHeadlessSweep::Report(const std::string& strLine) const
{
    if (m_fnReport)
        m_fnReport(strLine);
}

bool CHeadlessSweep::Check()
{
    // The checks stop at the first problem: the settings against the view's top speed, then the
    // CSV path, then the tick log path, only when one was given.
    std::string strProblem =
        CheckSweepSettings(m_job.m_settings, m_view.DisplayMaxSpeed(), m_view.SpeedUnitName());
    if (strProblem.empty())
        strProblem = CheckSweepCsv(m_job.m_strCsvPath);
    if (strProblem.empty() && !m_job.m_strLogPath.empty())
        strProblem = CheckTickLogPath();
    if (strProblem.empty())
        return true;
    Report(strProblem);
    // Nothing was measured, so Finish writes no CSV, and m_bLogPending stays false, so End writes
    // no tick log either.
    Finish(SWEEP_EXIT_FAILED, false);
    return false;
}

void CHeadlessSweep::Begin()
{
    if (!Check())
        return;
    // A dead link after discovery ends with SWEEP_EXIT_NO_INSTRUMENT instead of the general
    // failure code, and nothing is written.
    if (theCommLink.m_bAlive == 0)
    {
        Report("no instrument: nothing was measured");
        Finish(SWEEP_EXIT_NO_INSTRUMENT, false);
        return;
    }
    // The balance is zeroed and the sweep starts from rest: wind left running by an earlier
    // run is brought down first.
    if (m_view.StopWindLeftRunning())
    {
        Report("the wind is running: stopping it first");
        // AfterTick waits in this step until the view's timer no longer runs, then goes on to
        // ZeroOrSweep.
        m_eStep = EStep::StoppingFirst;
        return;
    }
    ZeroOrSweep();
}

void CHeadlessSweep::ZeroOrSweep()
{
    if (!m_job.m_bZero)
    {
        StartSweep();
        return;
    }
    m_eStep = EStep::Zeroing;
    // Zeroing ends in AfterTick, which waits until IsZeroing is false and then requires a held
    // zero.
    m_view.OnZeroForces();
}

void CHeadlessSweep::StartSweep()
{
    m_eStep = EStep::Sweeping;
    // A sweep the view refuses to start still goes through Finish with writing, so whatever
    // results the view holds reach the CSV.
    if (!m_view.StartSweep(m_job.m_settings))
        Finish(SWEEP_EXIT_FAILED);
}

void CHeadlessSweep::AfterTick(bool bTimerRunning)
{
    // While stopping after a signal, only the exit's wait matters: the link check is skipped, and
    // the code is the one CProgramExit set.
    if (m_eStep == EStep::StoppingOnSignal)
    {
        if (m_exit.Tick(GetTickCount()))
            Finish(m_exit.ExitCode());
        return;
    }
    // A lost link ends every step but Done, including the wait in StoppingFirst, and the points
    // measured so far are still written.
    if (m_eStep != EStep::Done && theCommLink.m_bAlive == 0)
    {
        Report("communications with the instrument were lost");
        Finish(SWEEP_EXIT_FAILED);
        return;
    }
    switch (m_eStep)
    {
    case EStep::StoppingFirst:
        if (!bTimerRunning)
            ZeroOrSweep();
        break;
    case EStep::Zeroing:
        if (m_view.IsZeroing())
            break;
        if (!m_view.ForceZero().IsHeld())
        {
            Report("no readings arrived: the forces were not zeroed");
            Finish(SWEEP_EXIT_FAILED, false);
            break;
        }
    {
        // The braces give strForceUnit its own scope; without them the jump to the next case label
        // would cross its initialisation, which C++ rejects.
        const std::string strForceUnit = std::string(" ") + UnitNames(m_view.UnitsMode()).m_pszForceShort;
        Report("zero: lift " + FormatFixed(m_view.ForceZero().Lift(), 0, 4) + strForceUnit +
               ", drag " + FormatFixed(m_view.ForceZero().Drag(), 0, 4) + strForceUnit);
    }
        StartSweep();
        break;
    case EStep::Sweeping:
        // The last point's Stop Wind has gone out, and the zero it began with was read again
        // with the wind at rest.
        if (m_view.IsSweeping())
            break;
        // The drift is reported only when the results hold one; its unit comes from the results,
        // as in the progress lines.
        if (const std::optional<CZeroDrift>& drift = m_view.SweepResults().m_drift)
            Report(
                "zero drift: " +
                ZeroDriftText(*drift, UnitNames(m_view.SweepResults().m_nUnits).m_pszForceShort));
        Finish(SWEEP_EXIT_OK);
        break;
    case EStep::StoppingOnSignal:
    case EStep::Done:
        break;
    }
}

void CHeadlessSweep::Interrupt(int nSignal)
{
    if (m_eStep == EStep::Done)
        return;
    m_view.EndSteadyMeasurements();
    // Wait makes AfterTick tick the exit until it is done. Exit finishes at once, writing the CSV.
    // Stay, such as a SIGHUP during the wait, changes nothing.
    switch (m_exit.OnSignal(nSignal, &m_view, GetTickCount()))
    {
    case EExitStep::Wait:
        m_eStep = EStep::StoppingOnSignal;
        break;
    case EExitStep::Exit:
        Finish(m_exit.ExitCode());
        break;
    case EExitStep::Stay:
        break;
    }
}

std::string CHeadlessSweep::CheckTickLogPath() const
{
    // Both files would be written, and the later would replace the earlier.
    if (m_job.m_strLogPath == m_job.m_strCsvPath ||
        IsSameFile(m_job.m_strLogPath, m_job.m_strCsvPath))
        return m_job.m_strLogPath + " is the sweep's CSV file too: no sweep was run.";
    // The tick log must pass the same writability check as the sweep CSV.
    return CheckSweepCsv(m_job.m_strLogPath);
}

void CHeadlessSweep::Finish(int nExitCode, bool bWrite)
{
    // Done is set before any write, so later ticks and signals do nothing even when writing fails.
    m_eStep = EStep::Done;
    m_nExitCode = nExitCode;
    if (!bWrite)
        return;
    // Only a run that reached this point has a tick log written, and that write is left to End.
    m_bLogPending = !m_job.m_strLogPath.empty();
    Fail(WriteSweepCsv(m_job.m_strCsvPath, m_view.SweepResults()));
}

void CHeadlessSweep::Fail(const std::string& strProblem)
{
    if (strProblem.empty())
        return;
    Report(strProblem);
    // Only an OK code becomes SWEEP_EXIT_FAILED; a code of 128 + signal stays as it was.
    if (m_nExitCode == SWEEP_EXIT_OK)
        m_nExitCode = SWEEP_EXIT_FAILED;
}

int CHeadlessSweep::End()
{
    // The exchange clears the flag, so calling End again does not write the log twice.
    if (std::exchange(m_bLogPending, false))
        Fail(WriteTickLogCsv(m_job.m_strLogPath, m_view.TickLog()));
    return m_nExitCode;
}
