/*
 * Registers the export options on a Qt command-line parser and runs one export from them without a
 * window. ExportMode bundles the function that registers the options, the option names as plain
 * strings and the function that runs. RunExportMode reads the single test file and the option
 * values into a CExportRequest, then gives RunExport a Qt picture maker through the global
 * platform for as long as the export runs. The exit status is 0 when the export reports no failure
 * and 1 for a usage error, a bad option value or a failed export.
 */
#include "qt/ExportMode.h"

#include "files/BatchExport.h"
#include "platform/Platform.h"
#include "qt/QtPictures.h"

#include <QFile>

#include <cstdio>

namespace
{

const QString EXPORT = QStringLiteral("export");
const QString SIZE = QStringLiteral("size");
const QString OVERLAY = QStringLiteral("overlay");
const QString CURVES = QStringLiteral("curves");
const QString SCALE = QStringLiteral("scale");

// Turns a path into the local 8-bit encoding that QFile uses for file names.
std::string PathOf(const QString& strPath)
{
    return QFile::encodeName(strPath).toStdString();
}

void AddExportOptions(QCommandLineParser& parser)
{
    parser.addOptions({
        {EXPORT,
         QStringLiteral("Writes OUT from FILE.ZRV without a window, in the format of OUT's "
                        "extension: .csv, .png, .svg or .pdf."),
         QStringLiteral("OUT")},
        {SIZE, QStringLiteral("Size of a PNG or SVG in pixels (default 1600x1000)."),
         QStringLiteral("WIDTHxHEIGHT")},
        {OVERLAY, QStringLiteral("Draws another test as the overlay."),
         QStringLiteral("OTHER.ZRV")},
        {CURVES, QStringLiteral("The curves shown (default lift,drag)."),
         QStringLiteral("lift,drag,cd,ld")},
        {SCALE,
         QStringLiteral("Scale indexes of the axes, as in the Axis dialog (default: the "
                        "smallest range that holds the data)."),
         QStringLiteral("wind=N,force=N,cd=N,ld=N")},
    });
}

int RunExportMode(const QCommandLineParser& parser)
{
    const QStringList astrFiles = parser.positionalArguments();
    // Exactly one positional argument is the test; none, or two, fails with the usage message.
    if (astrFiles.size() != 1)
    {
        ReportFailure("--" + EXPORT, QStringLiteral("needs one test file: --export OUT FILE.ZRV"));
        return 1;
    }
    CExportRequest request;
    request.m_strOut = PathOf(parser.value(EXPORT));
    request.m_strTest = PathOf(astrFiles.front());
    // Without the option the request keeps its own overlay path.
    if (parser.isSet(OVERLAY))
        request.m_strOverlay = PathOf(parser.value(OVERLAY));
    // Binds a parser that writes into the request to it, giving the one-argument callback
    // ReadOptionValue takes: fnInto(ParseSize) called with "800x600" calls ParseSize("800x600",
    // request).
    const auto fnInto = [&request](std::string (*pfnParse)(const std::string&, CExportRequest&)) {
        return [&request, pfnParse](const std::string& strValue) {
            return pfnParse(strValue, request);
        };
    };
    QString strError;
    // The || stops at the first option that fails, so strError holds that option's message and the
    // options after it are not read.
    if (!ReadOptionValue(parser, SIZE, fnInto(ParseSize), strError) ||
        !ReadOptionValue(parser, CURVES, fnInto(ParseCurves), strError) ||
        !ReadOptionValue(parser, SCALE, fnInto(ParseScales), strError))
    {
        ReportLine(strError.toStdString());
        return 1;
    }

    CQtPictureMaker pictures;
    // The maker lives on this frame, so the global pointer is cleared as soon as the export
    // returns.
    g_platform.m_pPictures = &pictures;
    const std::string strFailure = RunExport(request);
    g_platform.m_pPictures = nullptr;
    // An empty failure text means the export succeeded.
    if (strFailure.empty())
        return 0;
    std::fprintf(stderr, "%s\n", strFailure.c_str());
    return 1;
}

} // namespace

CHeadlessMode ExportMode()
{
    // The export option alone goes in the first list and the other four in the second.
    return {AddExportOptions,
            {{EXPORT.toStdString()},
             {SIZE.toStdString(), OVERLAY.toStdString(), CURVES.toStdString(), SCALE.toStdString()},
             true},
            RunExportMode};
}
