#include "qt/HeadlessModes.h"

#include "app/BatchExport.h"
#include "app/ExportOptions.h"
#include "app/ReportOptions.h"
#include "platform/Platform.h"
#include "qt/HeadlessSweepMain.h"
#include "qt/PortMode.h"
#include "qt/QtPictures.h"
#include "qt/QtProfile.h"
#include "view/Export.h"

#include <QGuiApplication>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{

void DropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// Fontconfig reads its whole configuration (over a hundred XML files here) at the first font
// looked up, which is most of what the first text of a picture costs. Read on a thread of its
// own from the start of an export, it overlaps the rest of the start (the test read, the GUI
// application made); Qt's font database then finds fontconfig ready, with the same
// configuration it would have read itself.
class CFontConfigWarmup
{
public:
    CFontConfigWarmup() : m_thread([] { FcInit(); }) {}
    ~CFontConfigWarmup() { Wait(); }
    CFontConfigWarmup(const CFontConfigWarmup&) = delete;
    CFontConfigWarmup& operator=(const CFontConfigWarmup&) = delete;

    // Returns once fontconfig is ready (or has failed, as Qt would find it then).
    void Wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};

// Pictures through Qt, the application they need (its fonts above all) started at the first
// one that needs it: a CSV, an SVG, or a request that fails before drawing, costs no start of
// the GUI. When such a picture is expected, the font configuration is read meanwhile.
class CStartingPictureMaker : public IPictureMaker
{
public:
    CStartingPictureMaker(int& argc, char* argv[], bool bPictureExpected)
        : m_argc(argc), m_argv(argv)
    {
        if (bPictureExpected)
            m_pFontWarmup = std::make_unique<CFontConfigWarmup>();
    }
    std::unique_ptr<IPicture> CreatePicture(EPictureFormat eFormat, int nWidth,
                                            int nHeight) override
    {
        if (CQtPictureMaker::NeedsGuiApplication(eFormat))
        {
            if (!m_pApp)
                m_pApp = std::make_unique<QGuiApplication>(m_argc, m_argv);
            if (m_pFontWarmup)
                m_pFontWarmup->Wait();
        }
        return m_pictures.CreatePicture(eFormat, nWidth, nHeight);
    }

private:
    int& m_argc;
    char** m_argv;
    std::unique_ptr<CFontConfigWarmup> m_pFontWarmup;
    // Goes after every picture made, which the export finishes before it returns.
    std::unique_ptr<QGuiApplication> m_pApp;
    CQtPictureMaker m_pictures;
};

// --export: the test drawn or written without a window, pictures through Qt.
int RunExportMode(const CParsedCommandLine& parsed, int& argc, char* argv[])
{
    CExportRequest request;
    if (const std::string strError = ReadExportRequest(parsed, request); !strError.empty())
    {
        ReportLine(strError);
        return 1;
    }
    const std::optional<EExportFormat> eFormat = ExportFormatOfPath(request.m_strOut);
    CStartingPictureMaker pictures(
        argc, argv,
        eFormat && *eFormat != EExportFormat::Csv &&
            CQtPictureMaker::NeedsGuiApplication(PictureFormatOf(*eFormat)));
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
    if (eMode == EHeadlessMode::Export)
        return RunExportMode(parsed, argc, argv);
    QGuiApplication app(argc, argv);
    switch (eMode)
    {
    case EHeadlessMode::Export: // above, without the application until it draws
        break;
    case EHeadlessMode::Ports:
        return RunPortMode(parsed);
    case EHeadlessMode::Sweep:
        return RunSweepMode(parsed);
    case EHeadlessMode::Report:
        return RunReportMode(parsed);
    }
    return 1;
}

std::optional<int> RunWithoutWindow(CCommandLine& commandLine, int& argc, char* argv[])
{
    const std::vector<std::string> astrArgs(argv, argv + argc);
    return commandLine.RunWithoutWindow(astrArgs,
                                        [&](EHeadlessMode eMode, const CParsedCommandLine& parsed) {
                                            return RunHeadlessMode(eMode, parsed, argc, argv);
                                        });
}
