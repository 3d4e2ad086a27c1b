#include "qt/HeadlessModes.h"

#include "app/BatchExport.h"
#include "app/ExportOptions.h"
#include "app/ReportOptions.h"
#include "platform/Platform.h"
#include "qt/HeadlessSweepMain.h"
#include "qt/PortMode.h"
#include "qt/QtPictures.h"
#include "qt/QtProfile.h"

#include <QGuiApplication>

#include <cstdio>

namespace
{

void DropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// --export: the test drawn or written without a window, pictures through Qt.
int RunExportMode(const CParsedCommandLine& parsed)
{
    CExportRequest request;
    if (const std::string strError = ReadExportRequest(parsed, request); !strError.empty())
    {
        ReportLine(strError);
        return 1;
    }
    CQtPictureMaker pictures;
    // A plot's Reynolds number takes the reference length the settings keep.
    CQtProfile profile;
    g_platform.m_pPictures = &pictures;
    g_platform.m_pProfile = &profile;
    const std::string strFailure = RunExport(request);
    g_platform.m_pPictures = nullptr;
    g_platform.m_pProfile = nullptr;
    if (strFailure.empty())
        return 0;
    std::fprintf(stderr, "%s\n", strFailure.c_str());
    return 1;
}

} // namespace

int RunHeadlessMode(EHeadlessMode eMode, const CParsedCommandLine& parsed, int& argc, char* argv[])
{
    // What Qt would say about its set-up is no concern of the caller, who reads one line on
    // failure.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropQtMessage);
    QGuiApplication app(argc, argv);
    switch (eMode)
    {
    case EHeadlessMode::Export:
        return RunExportMode(parsed);
    case EHeadlessMode::Ports:
        return RunPortMode(parsed);
    case EHeadlessMode::Sweep:
        return RunSweepMode(parsed);
    case EHeadlessMode::Report:
        return RunReportMode(parsed);
    }
    return 1;
}
