#pragma once

#include "model/xycurve.h"

#include <string>
#include <vector>

class CRunTable;

// The most overlays the graph holds, the one Set Overlay makes included.
constexpr int MAX_OVERLAYS = 8;
constexpr int MAX_ADDED_OVERLAYS = MAX_OVERLAYS - 1;
// What the legend calls the run, and Set Overlay's overlay when the run had no file name.
constexpr const char* RUN_LEGEND_NAME = "Run";
constexpr const char* OVERLAY_LEGEND_NAME = "Overlay";

// A further overlay: a saved test's four series (Lift, Drag, Cd, L/D) slot by slot, in the
// graph's units, under the name of its file without the folder.
struct CAddedOverlay
{
    std::string m_strName;
    bool m_bShown = true;
    // Which of the added overlays' looks it keeps while others come and go: the lowest one
    // free when it was added, 0 .. MAX_ADDED_OVERLAYS - 1.
    int m_nStyle = 0;
    double m_dCdArea = 1.0; // the file's, sq. in.: what its Cd was computed with
    double m_aadSlots[SERIES_COUNT][RUN_SLOTS];
};

// The overlays beside the run. Number 0 is the one Set Overlay makes, its slots kept in the
// curves' m_adOverlay; it is there while it holds two filled slots (one draws no line).
// Numbers 1 on are the files added, in the order they came. None of them is ever written to a
// test file.
struct COverlayRuns
{
    // The file the run was read from, without its folder; empty for a recorded run.
    std::string m_strRunName;
    std::string m_strFirstName = OVERLAY_LEGEND_NAME;
    bool m_bFirstShown = true;
    std::vector<CAddedOverlay> m_aAdded;
    // Counts the changes of the overlays, so that what is made from them knows it is current.
    uint32_t m_nRevision = 0;
};

// Whether overlay nOverlay (0: Set Overlay's) is there, and shown.
bool HasOverlay(const CRunTable& table, int nOverlay);
bool IsOverlayShown(const CRunTable& table, int nOverlay);
// The overlays there, Set Overlay's counted only while it is there.
int OverlayCount(const CRunTable& table);
// The legend name of overlay nOverlay.
const std::string& OverlayName(const CRunTable& table, int nOverlay);
// Slot array of series nSeries of overlay nOverlay.
const double* OverlaySlots(const CRunTable& table, int nOverlay, int nSeries);

// The look a newly added overlay gets: the lowest one no added overlay has; -1 when all
// MAX_ADDED_OVERLAYS are there.
int FreeOverlayStyle(const COverlayRuns& overlays);

// The file name of strPath without its folder.
std::string FileNameOf(const std::string& strPath);

// Reads the test at strPath as a further overlay of table, converted into table's units when the
// file has the other ones (as a change of units converts Set Overlay's). Its Cd is taken at the
// standard air density of the file's units with bStandardDensity (as without a window), else at
// g_dAirDensity, which is in table's density unit. g_dAirDensity is as it was afterwards. Null
// when it was read, else the reason: "not found", "cannot be read", "not a test file".
const char* ReadAddedOverlay(const std::string& strPath, const CRunTable& table,
                             bool bStandardDensity, CAddedOverlay& overlay);
