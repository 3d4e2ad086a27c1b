#pragma once

#include "app/ProgramExit.h"
#include "model/Sweep.h"

#include <functional>
#include <string>

class CZRVView;

// Exit codes of a sweep run from the command line (a signal gives 128 + its number).
constexpr int SWEEP_EXIT_OK = 0;
constexpr int SWEEP_EXIT_FAILED = 1;        // bad arguments, a lost link, an unwritable file
constexpr int SWEEP_EXIT_NO_INSTRUMENT = 2; // discovery found none

// What the command line asks for.
struct CSweepJob
{
    CSweepSettings m_settings;
    bool m_bLengthGiven = false; // else the reference length of the settings
    int m_nUnits = -1;           // 1 English, 0 metric, -1 as the settings say
    bool m_bZero = false;
    std::string m_strCsvPath;
    std::string m_strLogPath; // the tick log's CSV; empty for none
};

// A sweep without a window, on a view whose ticks the caller drives: the wind stopped first
// if it runs, the balance zeroed when asked, the sweep, and its table written as CSV, again
// after each point, so that the points measured are kept whatever happens next; the tick log,
// when asked for, is written at the End, however the sweep ended. Each step
// waits for the view's own sampling ticks to finish the one before.
class CHeadlessSweep
{
public:
    CHeadlessSweep(CZRVView& view, CSweepJob job);

    // Whether the job can be done, before any instrument is looked for: the settings, and the
    // CSV file that can be written. False, done and having said why when not.
    bool Check();
    // Starts, once discovery is done, having checked again; it may be over at once (no
    // instrument, bad settings).
    void Begin();
    // After each sampling tick of the view; bTimerRunning says whether its timer still runs.
    void AfterTick(bool bTimerRunning);
    // One of the program's ending signals: ends the sweep and stops the wind as the window
    // program does (CProgramExit: no questions, the status watched until the wind is at rest),
    // then writes the points measured so far and ends with 128 + the signal's number.
    void Interrupt(int nSignal);

    bool IsDone() const { return m_eStep == EStep::Done; }
    int ExitCode() const { return m_nExitCode; }
    // Once the ticks are over (the one that finished the sweep has logged its row): the tick
    // log written when asked for and the sweep was run; the exit code then.
    int End();

    // Where the progress lines and the reasons for failing go, one line each.
    std::function<void(const std::string& strLine)> m_fnReport;

private:
    enum class EStep
    {
        StoppingFirst,
        Zeroing,
        Sweeping,
        StoppingOnSignal,
        Done,
    };

    void ZeroOrSweep();
    void StartSweep();
    // Writes the results (unless nothing was measured for want of an instrument) and ends.
    void Finish(int nExitCode, bool bWrite = true);
    // Empty when the tick log's file can be written, else why not.
    std::string CheckTickLogPath() const;
    // Says a problem writing a file; the sweep then ends with SWEEP_EXIT_FAILED.
    void Fail(const std::string& strProblem);
    void Report(const std::string& strLine) const;

    CZRVView& m_view;
    CSweepJob m_job;
    EStep m_eStep = EStep::StoppingFirst;
    int m_nExitCode = SWEEP_EXIT_OK;
    bool m_bLogPending = false; // the tick log is to be written at the End
    CProgramExit m_exit;
};
