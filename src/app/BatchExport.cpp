#include "app/BatchExport.h"

#include "base/ProgramLine.h"

#include "model/SafeSave.h"
#include "model/SameFile.h"
#include "model/StandardLoad.h"
#include "view/CZRVView.h"
#include "view/Export.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace
{

std::string Failure(const std::string& strPath, const char* pszReason)
{
    return ProgramLine(strPath + ": " + pszReason);
}

// The test view with a test read from a file, for drawing without a window.
class CBatchView : public CZRVView
{
public:
    // Reads the test at the standard density of its units, its axes at their base ranges;
    // null on success, else the reason.
    const char* Load(const std::string& strPath)
    {
        const char* pszFailure = ReadTestAtStandardDensity(strPath, *this);
        if (pszFailure == nullptr)
            ApplyUnitRanges();
        return pszFailure;
    }

    // The legend's and the plot's name of the run.
    void NameRun(const std::string& strName) { m_overlays.m_strRunName = strName; }

    // The run becomes the overlay, as Set Overlay leaves it, named strName.
    void RunToOverlay(const std::string& strName)
    {
        NameRun(strName);
        MoveRunToOverlay();
    }

    // The test at strPath as a further overlay, at the standard density of its units; null
    // on success, else the reason.
    const char* AddOverlay(const std::string& strPath)
    {
        auto pOverlay = std::make_unique<CAddedOverlay>();
        if (const char* pszReason = ReadAddedOverlay(strPath, *this, true, *pOverlay))
            return pszReason;
        pOverlay->m_nStyle = FreeOverlayStyle(m_overlays);
        m_overlays.m_aAdded.push_back(*pOverlay);
        return nullptr;
    }

    void Show(const int (&abShow)[SERIES_COUNT])
    {
        for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
            Series(nSeries).m_bShow = abShow[nSeries];
    }

    // The given indexes; for 0 the smallest range that holds the curves shown, widened past
    // the axis's table when they need it.
    void Scale(const int (&anScale)[SERIES_COUNT])
    {
        ApplyUnitRanges();
        for (int nAxis = 0; nAxis < AXIS_COUNT; ++nAxis)
        {
            SetScale(nAxis, anScale[nAxis] != 0 ? anScale[nAxis] : NarrowestScale(nAxis));
            if (anScale[nAxis] == 0)
                WidenToHold(nAxis, CurvesTop(nAxis));
        }
    }
};

} // namespace

std::string RunExport(const CExportRequest& request)
{
    std::optional<EExportFormat> eFormat = ExportFormatOfPath(request.m_strOut);
    if (!eFormat)
        return Failure(request.m_strOut, "unknown format");
    // Writing would destroy what is being read, under whatever name the output was given.
    if (IsSameFile(request.m_strOut, request.m_strTest))
        return Failure(request.m_strOut, "the same file as the test");
    for (const std::string& strOverlay : request.m_astrOverlays)
        if (IsSameFile(request.m_strOut, strOverlay))
            return Failure(request.m_strOut, "the same file as the overlay");
    CBatchView view;
    if (!request.m_astrOverlays.empty())
    {
        const std::string& strFirst = request.m_astrOverlays.front();
        if (const char* pszReason = view.Load(strFirst))
            return Failure(strFirst, pszReason);
        view.RunToOverlay(FileNameOf(strFirst));
    }
    if (const char* pszReason = view.Load(request.m_strTest))
        return Failure(request.m_strTest, pszReason);
    for (size_t i = 1; i < request.m_astrOverlays.size(); ++i)
        if (const char* pszReason = view.AddOverlay(request.m_astrOverlays[i]))
            return Failure(request.m_astrOverlays[i], pszReason);
    view.Show(request.m_abShow);
    view.Scale(request.m_anScale);
    const int nWidth = request.m_nWidth > 0 ? request.m_nWidth : DEFAULT_PICTURE_WIDTH;
    const int nHeight = request.m_nHeight > 0 ? request.m_nHeight : DEFAULT_PICTURE_HEIGHT;
    std::string strBytes;
    if (request.m_plot)
    {
        view.NameRun(FileNameOf(request.m_strTest));
        strBytes = view.PlotBytes(*eFormat, *request.m_plot, nWidth, nHeight);
    }
    else
        strBytes = view.ExportBytes(*eFormat, nWidth, nHeight);
    if (strBytes.empty() || SaveReplacing(request.m_strOut, strBytes) != ESaveResult::Saved)
        return Failure(request.m_strOut, "cannot write");
    return {};
}
