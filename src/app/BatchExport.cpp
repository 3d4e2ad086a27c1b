#include "app/BatchExport.h"

#include "base/ProgramLine.h"

#include "view/Export.h"
#include "model/SafeSave.h"
#include "model/StandardLoad.h"
#include "view/CZRVView.h"
#include "model/SameFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace
{

constexpr int MIN_PICTURE_SIDE = 16;
constexpr int MAX_PICTURE_SIDE = 8000;

constexpr const char* CURVE_NAMES[SERIES_COUNT] = {"lift", "drag", "cd", "ld"};
constexpr const char* AXIS_NAMES[SERIES_COUNT] = {"wind", "force", "cd", "ld"};
// The highest index of each axis's step table (wind, force, Cd, L/D).
constexpr int MAX_INDEX[SERIES_COUNT] = {5, 6, 6, 6};

std::string Failure(const std::string& strPath, const char* pszReason)
{
    return ProgramLine(strPath + ": " + pszReason);
}

// Splits "a,b,c" into its items; empty items stay.
std::vector<std::string_view> Items(std::string_view sv)
{
    std::vector<std::string_view> aItems;
    for (size_t nComma; (nComma = sv.find(',')) != std::string_view::npos;
         sv.remove_prefix(nComma + 1))
        aItems.push_back(sv.substr(0, nComma));
    aItems.push_back(sv);
    return aItems;
}

// A whole decimal integer in [nMin, nMax], nothing before or after it.
std::optional<int> IntIn(std::string_view sv, int nMin, int nMax)
{
    if (sv.empty() || sv.size() > 6 ||
        !std::all_of(sv.begin(), sv.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return std::nullopt;
    int n = 0;
    for (char ch : sv)
        n = n * 10 + (ch - '0');
    if (n < nMin || n > nMax)
        return std::nullopt;
    return n;
}

int IndexOfName(const char* const (&apszNames)[SERIES_COUNT], std::string_view sv)
{
    for (int i = 0; i < SERIES_COUNT; ++i)
        if (sv == apszNames[i])
            return i;
    return -1;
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

    // The run becomes the overlay, as Set Overlay leaves it.
    void RunToOverlay() { MoveRunToOverlay(); }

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

std::string ParseSize(const std::string& strValue, CExportRequest& request)
{
    size_t nX = strValue.find('x');
    std::optional<int> nWidth, nHeight;
    if (nX != std::string::npos)
    {
        nWidth =
            IntIn(std::string_view(strValue).substr(0, nX), MIN_PICTURE_SIDE, MAX_PICTURE_SIDE);
        nHeight =
            IntIn(std::string_view(strValue).substr(nX + 1), MIN_PICTURE_SIDE, MAX_PICTURE_SIDE);
    }
    if (!nWidth || !nHeight)
        return "not WIDTHxHEIGHT with each side 16 to 8000 pixels";
    request.m_nWidth = *nWidth;
    request.m_nHeight = *nHeight;
    return {};
}

std::string ParseCurves(const std::string& strValue, CExportRequest& request)
{
    int abShow[SERIES_COUNT] = {};
    for (std::string_view svItem : Items(strValue))
    {
        int i = IndexOfName(CURVE_NAMES, svItem);
        if (i < 0)
            return "not a list of lift, drag, cd and ld";
        abShow[i] = 1;
    }
    std::copy(std::begin(abShow), std::end(abShow), request.m_abShow);
    return {};
}

std::string ParseScales(const std::string& strValue, CExportRequest& request)
{
    int anScale[SERIES_COUNT];
    std::copy(std::begin(request.m_anScale), std::end(request.m_anScale), anScale);
    for (std::string_view svItem : Items(strValue))
    {
        size_t nEquals = svItem.find('=');
        int i = nEquals == std::string_view::npos
                    ? -1
                    : IndexOfName(AXIS_NAMES, svItem.substr(0, nEquals));
        std::optional<int> nIndex;
        if (i >= 0)
            nIndex = IntIn(svItem.substr(nEquals + 1), 1, MAX_INDEX[i]);
        if (!nIndex)
            return "not a list of wind=1..5, force=1..6, cd=1..6 and ld=1..6";
        anScale[i] = *nIndex;
    }
    std::copy(std::begin(anScale), std::end(anScale), request.m_anScale);
    return {};
}

std::string RunExport(const CExportRequest& request)
{
    std::optional<EExportFormat> eFormat = ExportFormatOfPath(request.m_strOut);
    if (!eFormat)
        return Failure(request.m_strOut, "unknown format");
    // Writing would destroy what is being read, under whatever name the output was given.
    if (IsSameFile(request.m_strOut, request.m_strTest))
        return Failure(request.m_strOut, "the same file as the test");
    if (!request.m_strOverlay.empty() && IsSameFile(request.m_strOut, request.m_strOverlay))
        return Failure(request.m_strOut, "the same file as the overlay");
    CBatchView view;
    if (!request.m_strOverlay.empty())
    {
        if (const char* pszReason = view.Load(request.m_strOverlay))
            return Failure(request.m_strOverlay, pszReason);
        view.RunToOverlay();
    }
    if (const char* pszReason = view.Load(request.m_strTest))
        return Failure(request.m_strTest, pszReason);
    view.Show(request.m_abShow);
    view.Scale(request.m_anScale);
    std::string strBytes =
        view.ExportBytes(*eFormat, request.m_nWidth > 0 ? request.m_nWidth : DEFAULT_PICTURE_WIDTH,
                         request.m_nHeight > 0 ? request.m_nHeight : DEFAULT_PICTURE_HEIGHT);
    if (strBytes.empty() || SaveReplacing(request.m_strOut, strBytes) != ESaveResult::Saved)
        return Failure(request.m_strOut, "cannot write");
    return {};
}
