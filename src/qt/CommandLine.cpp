/*
 * Parses the command line with Qt's parser and decides whether the program needs a window at all.
 * The constructor registers help, version, one optional test file and each headless mode's
 * options. RunWithoutWindow then handles, in order, parse errors, help, version, option conflicts
 * and a requested headless mode, each of which ends the program with a status. It returns nothing
 * only when the window should start, and OpenTestFile later uses the same parsed arguments.
 * Failures reach standard error as one line formatted by ProgramLine.
 */
#include "qt/CommandLine.h"

#include "base/ProgramLine.h"

#include "dialogs/AboutDlg.h"
#include "app/ZRVApp.h"
#include "view/CZRVView.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

namespace
{
// argv[0] stays first, because the parser takes the first argument as the program's name; each
// argument is decoded from the local 8-bit encoding.
QStringList Arguments(int argc, char* argv[])
{
    QStringList astrArgs;
    for (int i = 0; i < argc; ++i)
        astrArgs << QString::fromLocal8Bit(argv[i]);
    return astrArgs;
}

std::vector<std::string> StdStrings(const QStringList& astrTexts)
{
    std::vector<std::string> astrStrings;
    for (const QString& strText : astrTexts)
        astrStrings.push_back(strText.toStdString());
    return astrStrings;
}

// The first conflict among the options given; empty when there is none.
std::string Conflict(const QCommandLineParser& parser)
{
    // Each mode contributes its option family, and the names and positional arguments actually
    // given are checked against all families at once.
    std::vector<COptionFamily> aFamilies;
    for (const CHeadlessMode& mode : HeadlessModes())
        aFamilies.push_back(mode.m_options);
    return OptionConflict(StdStrings(parser.optionNames()),
                          StdStrings(parser.positionalArguments()), aFamilies);
}

bool Requested(const CHeadlessMode& mode, const QCommandLineParser& parser)
{
    // A mode is asked for only when one of its chooser options is set; its other options alone do
    // not select it.
    return std::any_of(mode.m_options.m_astrChoosers.begin(), mode.m_options.m_astrChoosers.end(),
                       [&parser](const std::string& strName) {
                           return parser.isSet(QString::fromStdString(strName));
                       });
}

// Discards every Qt log message; it is installed only for headless runs.
void DropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

void Print(const QString& strText, FILE* pFile)
{
    std::fputs(strText.toLocal8Bit().constData(), pFile);
}
} // namespace

void ReportLine(const std::string& strLine)
{
    std::fprintf(stderr, "%s\n", ProgramLine(strLine).c_str());
    // The line is flushed at once, so it is written before the process goes on or exits.
    std::fflush(stderr);
}

void ReportFailure(const QString& strSubject, const QString& strReason)
{
    ReportLine((strSubject + QStringLiteral(": ") + strReason).toStdString());
}

bool ReadOptionValue(const QCommandLineParser& parser, const QString& strName,
                     const std::function<std::string(const std::string&)>& fnRead,
                     QString& strError)
{
    // An option that is absent is no error: the result is true and strError is left untouched.
    if (!parser.isSet(strName))
        return true;
    const QString strValue = parser.value(strName);
    const std::string strWhy = fnRead(strValue.toStdString());
    if (strWhy.empty())
        return true;
    // For example, name "rate", value "x" and the reason "not a number" give "--rate x: not a
    // number".
    strError = QStringLiteral("--%1 %2: %3").arg(strName, strValue, QString::fromStdString(strWhy));
    return false;
}

CCommandLine::CCommandLine()
{
    m_parser.setApplicationDescription(
        QStringLiteral("Records and plots wind-tunnel tests: lift, drag, Cd and L/D against "
                       "wind speed."));
    // Not addHelpOption: its --help-all lists Qt's own options, which this parser refuses.
    m_parser.addOption(
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")});
    m_parser.addVersionOption();
    m_parser.addPositionalArgument(QStringLiteral("FILE.ZRV"),
                                   QStringLiteral("A test to open after start-up."),
                                   QStringLiteral("[FILE.ZRV]"));
    // The modes' options must be known before parsing, or parse would refuse them as unknown.
    for (const CHeadlessMode& mode : HeadlessModes())
        mode.m_pfnAddOptions(m_parser);
}

std::optional<int> CCommandLine::RunWithoutWindow(int& argc, char* argv[])
{
    // parse, unlike process, neither exits nor prints on its own, so each outcome below chooses
    // its own message and status.
    if (!m_parser.parse(Arguments(argc, argv)))
    {
        ReportFailure(QStringLiteral("command line"), m_parser.errorText());
        return 1;
    }
    if (m_parser.isSet(QStringLiteral("help")))
    {
        // The usage line names the program as it was started.
        QCoreApplication app(argc, argv);
        Print(m_parser.helpText(), stdout);
        return 0;
    }
    if (m_parser.isSet(QStringLiteral("version")))
    {
        Print(QString::fromLatin1(VERSION_NAME) + '\n', stdout);
        return 0;
    }
    // Conflicts are checked only after help and version, so those two still work alongside any
    // other options.
    if (const std::string strConflict = Conflict(m_parser); !strConflict.empty())
    {
        ReportFailure(QStringLiteral("command line"), QString::fromStdString(strConflict));
        return 1;
    }
    // Modes are tried in table order, and only the first one requested runs.
    for (const CHeadlessMode& mode : HeadlessModes())
    {
        if (!Requested(mode, m_parser))
            continue;
        // No display is needed or wanted, whatever the environment offers; what Qt would say
        // about its set-up is no concern of the caller, who reads one line on failure.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(DropQtMessage);
        // The platform variable and the message handler are set before the application is built,
        // because Qt chooses its platform as the application is constructed.
        QGuiApplication app(argc, argv);
        return mode.m_pfnRun(m_parser);
    }
    // This is reached only for a windowed start; with "a.ZRV b.ZRV" the failure names b.ZRV.
    if (m_parser.positionalArguments().size() > 1)
    {
        ReportFailure(m_parser.positionalArguments()[1], QStringLiteral("one test file at most"));
        return 1;
    }
    return std::nullopt;
}

void CCommandLine::OpenTestFile() const
{
    const QStringList astrFiles = m_parser.positionalArguments();
    // A null view means there is nothing to open into. encodeName turns the name back into the
    // file system's bytes.
    if (!astrFiles.isEmpty() && theApp.m_pView != nullptr)
        theApp.m_pView->OpenTestFile(QFile::encodeName(astrFiles.front()).toStdString());
}
