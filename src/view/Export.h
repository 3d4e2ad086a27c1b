#pragma once

#include "platform/Picture.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

enum class EExportFormat
{
    Csv,
    Png,
    Svg,
    Pdf,
    TickLog, // the log of every tick, as CSV
};

struct CExportFormat
{
    EExportFormat m_eFormat;
    const char* m_pszExtension; // without the dot, lower case
    const char* m_pszFilter;    // the file dialog's filter text
};

// The formats in the order the Export dialog offers them. A file's extension names the first
// format that has it.
std::span<const CExportFormat> ExportFormats();
// The format a file name's extension names (letter case ignored); none for any other name.
std::optional<EExportFormat> ExportFormatOfPath(const std::string& strPath);
// The picture a format is drawn as (CSV has none: a PNG).
EPictureFormat PictureFormatOf(EExportFormat eFormat);
// The bytes of a picture in an image format of nWidth x nHeight pixels (a PDF: one page), drawn
// by fnDraw through the platform's picture maker; empty when it could not be made.
std::string PictureBytes(EExportFormat eFormat, int nWidth, int nHeight,
                         const std::function<void(CDC& dc)>& fnDraw);
// strPath with ".<extension>" of the format appended unless it already ends in it.
std::string WithExportExtension(const std::string& strPath, EExportFormat eFormat);

// Pictures are this size in pixels unless asked otherwise; a PDF is one page whatever the size.
constexpr int DEFAULT_PICTURE_WIDTH = 1600;
constexpr int DEFAULT_PICTURE_HEIGHT = 1000;
