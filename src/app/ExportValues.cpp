/*
 * Turns the text values of --size, --curves and --scale into fields of a CExportRequest. Each
 * parser returns an empty string when the value is whole, else a one-line reason. It writes the
 * request only after the whole value has passed, so a bad value leaves the request as it was.
 */
#include "app/BatchExport.h"

#include "base/NumberText.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace
{

constexpr int MIN_PICTURE_SIDE = 16;
constexpr int MAX_PICTURE_SIDE = 8000;

constexpr const char* CURVE_NAMES[SERIES_COUNT] = {"lift", "drag", "cd", "ld"};
constexpr const char* AXIS_NAMES[SERIES_COUNT] = {"wind", "force", "cd", "ld"};
// The highest index of each axis's step table (wind, force, Cd, L/D).
constexpr int MAX_INDEX[SERIES_COUNT] = {5, 6, 6, 6};

// Splits "a,b,c" into its items; empty items stay.
std::vector<std::string_view> Items(std::string_view sv)
{
    std::vector<std::string_view> aItems;
    // Each pass takes the text before the next comma and drops it along with the comma. The tail
    // is pushed last, so "," gives two empty items and "" gives one.
    for (size_t nComma; (nComma = sv.find(',')) != std::string_view::npos;
         sv.remove_prefix(nComma + 1))
        aItems.push_back(sv.substr(0, nComma));
    aItems.push_back(sv);
    return aItems;
}

// Decimal digits only (no sign, no blanks), as a whole number in [nMin, nMax].
std::optional<int> IntIn(std::string_view sv, int nMin, int nMax)
{
    int n = 0;
    // The digit check runs before ParseWhole, so "-3" and " 3" fail here whatever ParseWhole would
    // accept.
    if (sv.empty() ||
        !std::all_of(sv.begin(), sv.end(), [](char ch) { return ch >= '0' && ch <= '9'; }) ||
        !ParseWhole(sv, n) || n < nMin || n > nMax)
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

} // namespace

std::string ParseSize(const std::string& strValue, CExportRequest& request)
{
    // Splits at the first 'x': "640x480x2" fails because its height part still holds an 'x', and a
    // value with no 'x' leaves both sides unset.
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
    // All curves start off, so "lift,cd" hides drag and ld. An empty item, as in "lift,", fails
    // the lookup.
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
    // Starts from the current scales, so axes the list does not name keep their index.
    std::copy(std::begin(request.m_anScale), std::end(request.m_anScale), anScale);
    for (std::string_view svItem : Items(strValue))
    {
        size_t nEquals = svItem.find('=');
        // No '=' or an unknown axis name gives -1, and the item fails. The bounds are per axis, so
        // "wind=6" fails while "force=6" passes.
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
