/*
 * Answers questions about the graph's overlays and reads a saved test as a further one. Number 0
 * lives in the run table's curves and numbers 1 on in m_overlays.m_aAdded. OverlayName and
 * OverlaySlots index directly, so nOverlay must lie in 0 .. m_aAdded.size(). ReadAddedOverlay
 * loads the file into a separate CRunTable, converts it there and copies the four series out.
 */
#include "model/OverlayRuns.h"

#include "model/AirDensity.h"
#include "model/RunTable.h"
#include "model/StandardLoad.h"
#include "model/TestFileReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

bool HasOverlay(const CRunTable& table, int nOverlay)
{
    // A single filled slot draws no line: Set Overlay's is there once it can draw one.
    if (nOverlay == 0)
        return std::count_if(std::begin(table.m_curLift.m_adOverlay),
                             std::end(table.m_curLift.m_adOverlay),
                             [](double dValue) { return dValue != EMPTY_SLOT; }) >= 2;
    return nOverlay > 0 && nOverlay <= int(table.m_overlays.m_aAdded.size());
}

bool IsOverlayShown(const CRunTable& table, int nOverlay)
{
    if (!HasOverlay(table, nOverlay))
        return false;
    return nOverlay == 0 ? table.m_overlays.m_bFirstShown
                         : table.m_overlays.m_aAdded[size_t(nOverlay - 1)].m_bShown;
}

int OverlayCount(const CRunTable& table)
{
    return int(table.m_overlays.m_aAdded.size()) + (HasOverlay(table, 0) ? 1 : 0);
}

const std::string& OverlayName(const CRunTable& table, int nOverlay)
{
    return nOverlay == 0 ? table.m_overlays.m_strFirstName
                         : table.m_overlays.m_aAdded[size_t(nOverlay - 1)].m_strName;
}

const double* OverlaySlots(const CRunTable& table, int nOverlay, int nSeries)
{
    return nOverlay == 0 ? table.Series(nSeries).m_adOverlay
                         : table.m_overlays.m_aAdded[size_t(nOverlay - 1)].m_aadSlots[nSeries];
}

int FreeOverlayStyle(const COverlayRuns& overlays)
{
    // With styles 0 and 2 in use, this returns 1.
    for (int nStyle = 0; nStyle < MAX_ADDED_OVERLAYS; ++nStyle)
        if (std::none_of(
                overlays.m_aAdded.begin(), overlays.m_aAdded.end(),
                [nStyle](const CAddedOverlay& overlay) { return overlay.m_nStyle == nStyle; }))
            return nStyle;
    return -1;
}

std::string FileNameOf(const std::string& strPath)
{
    return std::filesystem::path(strPath).filename().string();
}

const char* ReadAddedOverlay(const std::string& strPath, const CRunTable& table,
                             bool bStandardDensity, CAddedOverlay& overlay)
{
    // Saved so that the global can be put back however the read ends.
    const double dDensity = g_dAirDensity;
    // Read aside, its run moved into that table's overlay, which a change of units converts.
    auto pFile = std::make_unique<CRunTable>();
    // This first read supplies the file's units, which are needed to express the density in them
    // before any second read.
    const char* pszReason = ReadTestAtStandardDensity(strPath, *pFile);
    const bool bSameUnits = (pFile->m_nUnits != 0) == (table.m_nUnits != 0);
    if (pszReason == nullptr && !bStandardDensity)
    {
        // The density in use, in the unit of the file's units.
        g_dAirDensity = bSameUnits             ? dDensity
                        : pFile->m_nUnits != 0 ? KgM3ToLbFt3(dDensity)
                                               : LbFt3ToKgM3(dDensity);
        std::ifstream file(strPath, std::ios::binary);
        // Reads the file again into the same table, its Cd now taken at g_dAirDensity. Any failure
        // here reports "cannot be read".
        if (!file || ReadTestFile(file, *pFile) != EReadResult::Read)
            pszReason = "cannot be read";
    }
    // Put back on every path, before the early return.
    g_dAirDensity = dDensity;
    if (pszReason != nullptr)
        return pszReason;
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
    {
        xycurve& curve = pFile->Series(nSeries);
        // The run is placed in the overlay slots so that SetUnits converts it as it converts Set
        // Overlay's.
        std::copy(std::begin(curve.m_adRun), std::end(curve.m_adRun), curve.m_adOverlay);
    }
    pFile->SetUnits(table.m_nUnits);
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
    {
        const xycurve& curve = pFile->Series(nSeries);
        std::copy(std::begin(curve.m_adOverlay), std::end(curve.m_adOverlay),
                  overlay.m_aadSlots[nSeries]);
    }
    overlay.m_strName = FileNameOf(strPath);
    overlay.m_dCdArea = pFile->m_dCdArea;
    overlay.m_bShown = true;
    return nullptr;
}
