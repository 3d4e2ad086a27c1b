#pragma once

#include "base/Settings.h"
#include "model/BalanceCheck.h"
#include "model/ForceZero.h"
#include "model/RunReport.h"
#include "model/RunSeries.h"
#include "model/RunSlotChanges.h"
#include "model/Sweep.h"
#include "model/SweepTable.h"
#include "model/TickLog.h"
#include "platform/View.h"
#include "view/FitCurves.h"
#include "view/PlotDrawing.h"
#include "view/PointerGesture.h"
#include "view/TickDriver.h"
#include "view/xygraph.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>

class CDataTable;
struct CReading;

#include <string>

enum class EExportFormat;

// Kinds of RecordSample.
constexpr int SAMPLE_RECORD = 0;
constexpr int SAMPLE_CLEAR = 1;
constexpr int SAMPLE_END_MOTION = 2;

// The readout is rebuilt at most this often while recording, in milliseconds.
constexpr uint32_t READOUT_INTERVAL_MS = 200;
// The status line text is kept within this many characters, terminator included.
constexpr int STATUS_TEXT_SIZE = 200;
// The status line while communications are disabled: no reading, and no fan state, is known.
constexpr const char* COMMUNICATIONS_DISABLED_TEXT = "Communications Disabled";

class CBalanceDlg;

// The test view: the window's graph and everything a test consists of.
class CZRVView : public CView, protected xygraph
{
public:
    // The units mode (1 English, 0 metric), the maximum speed (mph) and the Cd area (sq. in.)
    // the settings give; sets the scales and the program's air density for those units.
    explicit CZRVView(int nUnits = DEFAULT_UNITS, double dMaxSpeed = DEFAULT_MAX_SPEED,
                      double dCdArea = 1.0);

    // Framework overrides.
    void OnInitialUpdate() override;
    void OnPaint() override;
    void OnDraw(CDC* pDC) override;
    // Draws the page of a printer context (printable size from HORZRES and VERTRES).
    void OnPrint(CDC* pDC) override;

    // Routes a menu, toolbar or accelerator command to its handler; false when the view
    // has none.
    bool OnCmdMsg(int nId);

    // Commands.
    void OnClearGraph();
    // Configuration dialogs.
    void OnConfigure();
    void OnAxis();
    void OnAirDensity();
    void OnComPort();
    // Test files, overlay and comments.
    void OnFileSave();
    void OnFileOpen();
    void OnFileExport();
    // Opens a test file as File Open does once its dialog is answered: a message when the
    // file cannot be read, then the scales for its units and a repaint. True when it was read.
    bool OpenTestFile(const std::string& strPath);
    // The bytes of the test in an export format: the current run as CSV, or the graph drawn
    // as on screen (a PDF: as printed) through the platform's picture maker, nWidth x nHeight
    // pixels. Empty when the picture could not be made. The window's picture, its speed
    // marker and its status line are left alone.
    std::string ExportBytes(EExportFormat eFormat, int nWidth, int nHeight);
    // File, Export's dialog, its question before a file is replaced and its message when the
    // file was not written, for the bytes fnBytes makes in the format chosen.
    void ExportWithDialog(const std::function<std::string(EExportFormat)>& fnBytes);
    void OnSetOverlay();
    // Every slot of the run, slot 0 included, moves into the overlay; the run is left empty.
    void MoveRunToOverlay();
    // Every overlay goes: Set Overlay's and the added ones.
    void OnClearOverlay();
    void ClearOverlays();
    // Overlay, Add File: a saved test as a further overlay, up to MAX_OVERLAYS with Set
    // Overlay's; a message when the graph holds them all already.
    void OnAddOverlay();
    // Reads the test at strPath as a further overlay and redraws, widening the axes to show it
    // whole; a message when it cannot be read. False when it was not added (nor when full).
    bool AddOverlayFile(const std::string& strPath);
    // The overlays' own items (show or hide overlay n, remove it); false for any other id.
    bool OnOverlayItem(int nId);
    void OnEnterComments();
    // Wind speed and sampling.
    // The window's timer: one tick of the tick driver.
    void OnTimer(int nIdEvent) override;
    // The program's tick, whose first observer is the sampling below.
    CTickDriver& Ticks() { return m_ticks; }
    // Sampling at every tick; starting it restarts the tick's period.
    void StartSampling() { m_ticks.Start(m_nSamplingTick); }
    void StopSampling() { m_ticks.Stop(m_nSamplingTick); }
    bool IsSampling() const { return m_ticks.IsRunning(m_nSamplingTick); }
    // The log of every tick while communications are alive, cleared with the run.
    const CTickLog& TickLog() const { return m_tickLog; }
    // A recovered test's log, the ticks that follow after it.
    void RestoreTickLog(std::span<const CTickRow> aRows) { m_tickLog.Restore(aRows); }
    // What the tick under way did, for observers other than the sampling (the exit's wait).
    void MarkTick(ETickAction eAction) { m_tickRow.m_eAction = eAction; }
    // View, Time Plot: wind, lift and drag of the tick log against time.
    void OnViewTimePlot();
    void OnLButtonDblClk(CPoint point) override;
    // The pointer over the window: the cursor readout's pane follows it.
    void OnMouseMove(CPoint point) override;
    void OnMouseLeave() override;
    // What the cursor readout shows for a pointer at point (device pixels): the pointer's
    // wind and, for the run and every shown overlay, each shown curve at the recorded slot nearest
    // to it; empty off the plot.
    std::string CursorReadout(CPoint point) const;
    // A selected wind range: a left-button drag across the plot selects the winds under it, a
    // click clears them, and so does View, Clear Selection.
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
    void OnClearSelection();
    // The selected range in the display unit, lower end first; none when nothing is selected.
    const std::optional<CWindRange>& Selection() const { return m_selection; }
    void SetSelection(const std::optional<CWindRange>& selection);
    std::optional<CRect> SelectionBand() const override;
    // View, Analysis: shows or hides the panel of the statistics and fits of the selected
    // range, or of the whole run without one; while shown it follows the run at every tick.
    void OnViewAnalysis();
    // The panel's text: the run report's table of the range, at the Cd area and air density in
    // use, or why there is none; then the same for every shown overlay.
    std::string AnalysisText() const;
    // The panel's "Show fits": while it is on and the panel is shown, the panel's fits are
    // drawn dashed over the winds they were fitted to, on screen over the picture, in print
    // and in exported pictures.
    void OnViewShowFits();
    void DrawOverPicture(CDC* pDC) const override;
    // View, Data Table: shows or hides the table of the recorded slots; while shown it follows
    // the run at every tick, and its selected rows and the selected range follow each other.
    void OnViewDataTable();
    // Rows chosen in the table select the winds from the first one's to the last one's.
    void OnDataRowsSelected(int nFirst, int nLast) override;
    // View, Plot: the window of one quantity against another for every run shown.
    void OnViewPlot();
    // The runs a plot shows, the run first: each with its name and colour.
    struct CRunToPlot
    {
        std::string m_strName;
        CRunSeries m_run;
        COLORREF m_cr;
    };
    std::vector<CRunToPlot> RunsToPlot(EQuantity eY) const;
    // The air and model q, CL, CD and Re are computed with: the air density, Cd area and air
    // temperature in use and the reference length kept in the settings.
    CAirConditions PlotAirConditions() const;
    // The plot of these axes as it is now, and its bytes in an export format (CSV: its points),
    // nWidth x nHeight pixels; empty when the picture could not be made.
    CPlotPicture PlotPicture(const CPlotAxes& axes) const;
    std::string PlotBytes(EExportFormat eFormat, const CPlotAxes& axes, int nWidth,
                          int nHeight) const;
    void SampleTick();
    void OnSetWindSpeed();
    void StepWindSpeed(double dStep);
    void OnWindUp1();
    void OnWindUp5();
    void OnWindDown5();
    void OnWindDown1();
    void OnStopWind();
    // Asks the instrument's status: wind running though this program never asked for it (left
    // by one that ended without stopping it) is stopped as Stop Wind does, and the status line
    // says so once it is at rest. True when it was running.
    bool StopWindLeftRunning();
    // The user gave up on the link (CCommLink::m_fnGivenUp): one attempt at Stop Wind's
    // exchanges with short time-outs and no retry, sampling and steady measurements ended, and
    // the status line says the link is lost and the wind's state unknown.
    void OnLinkGivenUp();
    // The checks every speed request starts with: refused while communications are disabled
    // or the wind returns to zero, else the timer is stopped and an earlier run on the shown
    // range may be cleared. False when the command ends there.
    bool BeginSpeedRequest(bool bZeroSpeedsBeforeAsking);
    // The program lets go of the instrument past its orderly end (the process exits from inside
    // a library, or the desktop goes with the wind still commanded): a wind it commanded and
    // has not stopped gets Stop Wind's exchanges once, with short time-outs and no retry;
    // nothing is drawn or waited for. A port an exchange has just lost (its box was open) is
    // opened again for them.
    void StopWindOnLettingGo();
    // Stop Wind's exchanges (SendStopWind, then the end of the trace's motion); the smoothing
    // states and both speeds start again from rest.
    void EndMotion(int bRetry);

    // Steady measurements: zeroing the balance and steady-point sweeps.
    void OnZeroForces();
    void OnSweep();
    void OnSweepResults();
    // Escape: ends a running sweep as Stop Wind does; nothing otherwise.
    void OnEscape();
    // Starts a checked sweep: the clear prompt, then the first speed. False when the speed
    // request was refused (communications disabled, the wind returning to zero).
    bool StartSweep(const CSweepSettings& settings);
    // Ends a sweep or a zeroing under way, as Stop Wind and new speed requests do; the wind
    // is left as it is.
    void EndSteadyMeasurements();
    // Test, Check Balance: known loads on lift, then drag, with the wind off and the zero
    // held; OK keeps a check that gave a gain and applies the kept gains or removes them.
    void OnCheckBalance();
    // The gains kept in the settings, applied when they say so, and the "CAL" pane.
    void LoadBalanceGains();
    bool AreGainsApplied() const { return m_gains.IsApplied(); }
    // A sweep runs, or the zero it began with is still to be read again after it.
    bool IsSweeping() const
    {
        return m_sweep.IsActive() || m_bCheckZeroAtRest || m_zero.IsChecking();
    }
    bool IsZeroing() const { return m_zero.IsCollecting(); }
    const CForceZero& ForceZero() const { return m_zero; }
    const CSweepTable& SweepResults() const { return m_sweepTable; }
    // 1 English, 0 metric.
    int UnitsMode() const { return m_nUnits; }
    double CdArea() const { return m_dCdArea; } // sq. in.
    // The highest speed a sweep may ask for and the speed unit, as the view shows speeds.
    double DisplayMaxSpeed() const;
    const char* SpeedUnitName() const;
    // The reference length kept in the settings, in inches or centimetres as the view's
    // units are; 1 when none is kept.
    double StoredReferenceLength() const;
    // Called with each row as a point is finished (the headless program reports progress).
    std::function<void(const CSweepRow& row)> m_fnSweepPoint;

    // The one entry of samples: kind SAMPLE_RECORD stores one (display units) and redraws
    // the stretch it changed with exclusive-or; SAMPLE_CLEAR empties the run and the
    // comments; SAMPLE_END_MOTION restarts the trace at slot 0.
    void RecordSample(CDC* pDC, double dLift, double dDrag, double dWind, int nKind);

    // Unsaved tests. Unsaved: the run holds samples recorded since the test was
    // last opened or saved.
    bool IsUnsaved() const;
    // The test as it is now is kept in a file (saved, opened) or holds nothing to keep.
    void MarkKept() { m_bUnsaved = false; }
    // The test counts as unsaved whatever it holds (a recovered test).
    void MarkUnsaved() { m_bUnsaved = true; }
    // Before an unsaved test is thrown away: Yes saves it (Save As), No lets it go and removes
    // its recovery copy, Cancel keeps it. False when the action is to be cancelled.
    bool SaveBeforeDiscard();
    // Save As; true when the test was saved.
    bool SaveTest();
    // The test as the file writer sees it.
    const xygraph& Graph() const { return *this; }
    // Counts the changes of the run and the overlay (samples, clears, files read, the overlay
    // set or cleared), so that a copy of the test or a panel knows whether it is current.
    uint32_t RunRevision() const { return m_nRunRevision; }
    // The slots the last samples changed, by the run revision after each.
    const CRunSlotChanges& RunSlotChanges() const { return m_runSlotChanges; }

    // Repaints.
    void Repaint(CDC* pDC);
    void RedrawPlot(CDC* pDC);
    void DrawGraph(CDC* pDC);

    // Status line.
    void ShowReadout(double dWind, double dLift, double dDrag, double dCd, double dLD);
    void SetStatusText(const std::string& strText);
    // The decimals of lift and drag in the readouts.
    static int ReadoutForceDecimals();
    // Cd or L/D as the readouts show it: four decimals, asterisks for no value.
    static std::string ReadoutRatio(double dValue);

    double m_dFiltWind = 0.0;
    double m_dFiltLift = 0.0;
    double m_dFiltDrag = 0.0;

private:
    // File Open's dialog; true with the path chosen.
    static bool AskTestFileToOpen(std::string& strPath);
    // Set Overlay's overlay is emptied, its name and switch as they start.
    void ClearFirstOverlay();
    // Stop Wind on the line: "C", then "O", with the recovery loop when bRetry is 1.
    void SendStopWind(int bRetry);

    CTickDriver m_ticks{m_pWnd};
    int m_nSamplingTick = m_ticks.Add([this](uint32_t) { SampleTick(); });
    // After the sampling: the analysis panel sees the tick's sample.
    int m_nAnalysisTick = m_ticks.Add([this](uint32_t) { UpdateAnalysis(); });
    int m_nDataTableTick = m_ticks.Add([this](uint32_t) { UpdateDataTable(); });
    // The tick's row, filled in by whoever acts in the tick, appended once all have.
    CTickRow m_tickRow;
    CTickLog m_tickLog;
    void LogTick(uint32_t dwNow);
    bool m_bUnsaved = false;
    // What the status line says once the wind has returned to zero; empty: the usual text.
    std::string m_strAtRestText;
    uint32_t m_nRunRevision = 0;
    CRunSlotChanges m_runSlotChanges;

    void DrawRunSpans(CDC* pDC, const CSlotSpan& span) const;
    // Records a sample (display units) and widens the wind or force axis when it reaches the
    // top of what is shown.
    void RecordAndWiden(double dLift, double dDrag, double dWind);
    // The parts of a tick while zeroing or sweeping; pReading null when no reading arrived.
    void ZeroTick(const CReading* pReading);
    void SweepTick(const CReading* pReading);
    void BalanceTick(const CReading* pReading);
    // What weighing the balance needs: communications alive, the wind off and nothing asking
    // for it. False, after saying why (pszWindOnText when the wind is the reason), otherwise.
    bool CanWeighWithoutWind(const char* pszWindOnText);
    void SetBalanceGains(const CBalanceRecord& record);
    // A finished sweep point: into the results and the run table.
    void RecordSweepPoint();
    // After the last point of a sweep that began with a zero: the zero is read again once the
    // wind is at rest, and its drift goes into the results.
    void CheckZeroWhenAtRest();
    void BeginZeroCheck();
    void EndZeroCheck();
    // The air and model the points are reduced with, now, with this reference length.
    CAirConditions AirConditionsNow(double dLength) const;

    // The range between the winds under two pointer positions, lower end first, none below 0.
    CWindRange SelectionBetween(CPoint ptFrom, CPoint ptTo) const;

    CPointerGesture m_gesture;
    std::optional<CWindRange> m_selection;

    // What the analysis panel shows was made from.
    struct CAnalysisInputs
    {
        uint32_t m_nRunRevision;
        uint32_t m_nOverlayRevision;
        std::optional<CWindRange> m_selection;
        CCoefficientBasis m_basis;
        bool operator==(const CAnalysisInputs&) const = default;
    };
    // The panel's text, made again when its inputs changed.
    void UpdateAnalysis();
    // The panel's request (range and basis), and its two parts: the run's report, and the
    // shown overlays' one after the other.
    CReportRequest AnalysisRequest() const;
    std::string RunAnalysisText() const;
    std::string OverlaysAnalysisText() const;
    std::string m_strOverlaysAnalysis;
    bool m_bAnalysisShown = false;
    std::optional<CAnalysisInputs> m_analysed;
    // The fitted curves of the panel's range as they are now; none unless they are shown.
    std::vector<CFitCurve> FitCurvesNow() const;
    // The window's fitted curves made again and shown over its picture.
    void ShowFitCurves();
    bool m_bFitsShown = false;
    std::vector<CFitCurve> m_aFitCurves; // what the window shows over its picture

    // The data table's window: made again when the run or the readout's decimals changed,
    // then its rows of the selected range selected.
    void UpdateDataTable();
    void SelectDataRows() const;
    bool m_bDataTableShown = false;
    std::optional<std::pair<uint32_t, int>> m_dataTableInputs; // run revision, force decimals
    std::shared_ptr<const CDataTable> m_pDataTable;            // null while hidden

    CForceZero m_zero;
    // A zero was taken and no wind asked for since; a sweep that starts now began with it.
    bool m_bZeroUnused = false;
    bool m_bSweepAfterZero = false;
    // The sweep is over and the wind runs down: the zero is read again once it is at rest.
    bool m_bCheckZeroAtRest = false;
    CBalanceCheck m_balanceCheck;
    CBalanceGains m_gains;
    // The Check Balance dialog while it is open.
    CBalanceDlg* m_pBalanceDlg = nullptr;
    CSweep m_sweep;
    CSweepTable m_sweepTable;
    CSweepSettings m_sweepSettings;
};
