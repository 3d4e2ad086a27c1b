#include "view/Export.h"
#include "model/SafeSave.h"
#include "view/CZRVView.h"
#include "platform/Platform.h"
#include "platform/UserInterface.h"

#include <filesystem>

namespace
{

// "CSV (*.csv)|*.csv|PNG image (*.png)|*.png|...||"
std::string ExportFilter()
{
    std::string strFilter;
    for (const CExportFormat& format : ExportFormats())
        strFilter = strFilter + format.m_pszFilter + "|*." + format.m_pszExtension + "|";
    return strFilter + "|";
}

std::string ExportFailureText(const std::string& strPath, ESaveResult eResult)
{
    if (eResult == ESaveResult::ReadOnly)
        return "The test was not exported: " + strPath + " is read-only.";
    return "The test was not exported: " + strPath +
           " could not be written. A file already there is unchanged.";
}

// Asked before a file already there is replaced.
std::string ReplaceQuestion(const std::string& strPath)
{
    return strPath + " already exists.\nDo you want to replace it?";
}

} // namespace

void CZRVView::OnFileExport()
{
    ExportWithDialog([this](EExportFormat eFormat) {
        return ExportBytes(eFormat, DEFAULT_PICTURE_WIDTH, DEFAULT_PICTURE_HEIGHT);
    });
}

void CZRVView::ExportWithDialog(const std::function<std::string(EExportFormat)>& fnBytes)
{
    std::span<const CExportFormat> aFormats = ExportFormats();
    std::string strPath;
    int nFilter = 1;
    EExportFormat eFormat = aFormats[0].m_eFormat;
    // The name chosen gets the extension of the type chosen, so the question about a file
    // already there is asked here, of the file that will be written; No chooses again.
    for (std::string strChosen;;)
    {
        if (g_platform.m_pUi->FileDialog(false, aFormats[0].m_pszExtension, strChosen,
                                         OFN_HIDEREADONLY, ExportFilter(), strPath,
                                         &nFilter) != IDOK)
            return;
        // The format is the filter's; a dialog that reports none chosen means the first.
        eFormat = aFormats[nFilter >= 1 && size_t(nFilter) <= aFormats.size() ? nFilter - 1 : 0]
                      .m_eFormat;
        strPath = WithExportExtension(strPath, eFormat);
        std::error_code ec;
        if (!std::filesystem::exists(strPath, ec) ||
            AfxMessageBox(ReplaceQuestion(strPath), MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
            break;
        strChosen = strPath;
    }
    std::string strBytes = fnBytes(eFormat);
    ESaveResult eResult = strBytes.empty() ? ESaveResult::Failed : SaveReplacing(strPath, strBytes);
    if (eResult != ESaveResult::Saved)
        AfxMessageBox(ExportFailureText(strPath, eResult), MB_ICONEXCLAMATION);
}
