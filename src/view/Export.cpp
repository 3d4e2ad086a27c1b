/*
 * Lists the export formats, maps a file name to its format and a format to its extension, and
 * makes an export's bytes. CSV and the tick log are formatted as text. The other formats are drawn
 * by the view's print routine onto a platform picture of the given pixel size, while a guard
 * detaches the view's window and the marker globals.
 */
#include "view/Export.h"

#include "model/CsvWriter.h"
#include "model/TickLogCsv.h"
#include "view/CZRVView.h"
#include "platform/Picture.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace
{

// Order matters: lookups by extension take the first entry, so a .csv name always means Csv, and
// TickLog is reached only by its enum.
constexpr CExportFormat FORMATS[] = {
    {EExportFormat::Csv, "csv", "CSV (*.csv)"},
    {EExportFormat::Png, "png", "PNG image (*.png)"},
    {EExportFormat::Svg, "svg", "SVG image (*.svg)"},
    {EExportFormat::Pdf, "pdf", "PDF document (*.pdf)"},
    // Last: a name ending in .csv means the run's CSV, which comes first.
    {EExportFormat::TickLog, "csv", "Tick log (CSV) (*.csv)"},
};

bool EndsWithNoCase(const std::string& str, const std::string& strEnd)
{
    return str.size() >= strEnd.size() &&
           std::equal(strEnd.begin(), strEnd.end(), str.end() - long(strEnd.size()),
                      [](char a, char b) {
                          // The cast to unsigned char keeps tolower defined for bytes above 127;
                          // an empty ending always matches.
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

std::string DotExtension(const CExportFormat& format)
{
    return std::string(".") + format.m_pszExtension;
}

// The speed marker and the status line belong to the window. A picture drawn elsewhere
// starts with no marker to erase and says nothing on the status line; the window's marker
// state and its view are as they were afterwards.
class CWindowKept
{
public:
    // The window slot is set to null and the marker is reset for as long as the guard lives. The
    // destructor writes the saved values back, even when drawing throws.
    explicit CWindowKept(IViewWindow*& pWnd)
        : m_pWndSlot(pWnd), m_pWnd(std::exchange(pWnd, nullptr)),
          m_bShown(std::exchange(g_bMarkerShown, 0)),
          m_dWind(std::exchange(g_dMarkerWind, EMPTY_SLOT))
    {
    }
    ~CWindowKept()
    {
        m_pWndSlot = m_pWnd;
        g_bMarkerShown = m_bShown;
        g_dMarkerWind = m_dWind;
    }
    CWindowKept(const CWindowKept&) = delete;
    CWindowKept& operator=(const CWindowKept&) = delete;

private:
    IViewWindow*& m_pWndSlot;
    IViewWindow* m_pWnd;
    int m_bShown;
    double m_dWind;
};

} // namespace

std::span<const CExportFormat> ExportFormats()
{
    return FORMATS;
}

std::optional<EExportFormat> ExportFormatOfPath(const std::string& strPath)
{
    for (const CExportFormat& format : FORMATS)
        if (EndsWithNoCase(strPath, DotExtension(format)))
            return format.m_eFormat;
    return std::nullopt;
}

EPictureFormat PictureFormatOf(EExportFormat eFormat)
{
    switch (eFormat)
    {
    case EExportFormat::Svg:
        return EPictureFormat::Svg;
    case EExportFormat::Pdf:
        return EPictureFormat::Pdf;
    default:
        return EPictureFormat::Png;
    }
}

std::string WithExportExtension(const std::string& strPath, EExportFormat eFormat)
{
    // Finds the format's first entry: "plot" with Png gives "plot.png", while "plot.PNG" is kept
    // as it is because letter case is ignored.
    for (const CExportFormat& format : FORMATS)
        if (format.m_eFormat == eFormat && !EndsWithNoCase(strPath, DotExtension(format)))
            return strPath + DotExtension(format);
    return strPath;
}

std::string PictureBytes(EExportFormat eFormat, int nWidth, int nHeight,
                         const std::function<void(CDC& dc)>& fnDraw)
{
    // An empty string means failure, and the export dialog reports it as a file that was not
    // written.
    if (g_platform.m_pPictures == nullptr)
        return {};
    std::unique_ptr<IPicture> pPicture =
        g_platform.m_pPictures->CreatePicture(PictureFormatOf(eFormat), nWidth, nHeight);
    if (pPicture == nullptr)
        return {};
    // The drawing goes onto the picture's own device context, and Finish then yields the encoded
    // bytes.
    fnDraw(*pPicture->DC());
    return pPicture->Finish();
}

std::string CZRVView::ExportBytes(EExportFormat eFormat, int nWidth, int nHeight)
{
    if (eFormat == EExportFormat::Csv)
        return FormatCsv(*this);
    if (eFormat == EExportFormat::TickLog)
        return FormatTickLogCsv(m_tickLog);
    return PictureBytes(eFormat, nWidth, nHeight, [this](CDC& dc) {
        CWindowKept window(m_pWnd);
        // The page of a context is its whole size, as for the printer.
        OnPrint(&dc);
    });
}
