/*
 * Turns the port options on the command line into actions on the system's serial ports and an exit
 * code. AddPortOptions registers the three options on a parser, and RunPortOptions acts on the
 * first of them that is set. Port data comes from Qt's enumeration, and the listing, linking and
 * unlinking are done by ListPorts, LinkPort and UnlinkPort with the process's port environment.
 * PortMode bundles the registration, the option names and a runner into one CHeadlessMode.
 */
#include "qt/PortOptions.h"

#include "qt/PortLinks.h"
#include "qt/PortList.h"
#include "qt/PortProbe.h"

#include <QCommandLineParser>
#include <QSerialPortInfo>
#include <QStringList>
#include <cstdio>

namespace
{
const QString LIST_PORTS = QStringLiteral("list-ports");
const QString LINK_PORT = QStringLiteral("link-port");
const QString UNLINK_PORT = QStringLiteral("unlink-port");

// Copies Qt's port enumeration into plain CSystemPort values (location, then description,
// manufacturer and serial number as std::string), so ListPorts works without Qt types.
std::vector<CSystemPort> SystemPorts()
{
    std::vector<CSystemPort> aPorts;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        aPorts.push_back({info.systemLocation().toStdString(),
                          {info.description().toStdString(), info.manufacturer().toStdString(),
                           info.serialNumber().toStdString()}});
    return aPorts;
}

// A success report goes to standard output and a failure report goes through ReportLine; the
// returned value is the process exit code, 0 or 1.
int Report(bool bOk, const std::string& strReport)
{
    if (bOk)
        std::printf("%s\n", strReport.c_str());
    else
        ReportLine(strReport);
    return bOk ? 0 : 1;
}
} // namespace

void AddPortOptions(QCommandLineParser& parser)
{
    parser.addOption({LIST_PORTS, QStringLiteral("List the serial ports and whether they open.")});
    parser.addOption({LINK_PORT,
                      QStringLiteral("Name DEVICE (the argument after COMn) as port COMn."),
                      QStringLiteral("COMn")});
    parser.addOption(
        {UNLINK_PORT, QStringLiteral("Remove the port name COMn."), QStringLiteral("COMn")});
}

// The options are checked in the order list, link, unlink, so only the first one set acts. Without
// any of them the result is empty, leaving the choice to the caller.
std::optional<int> RunPortOptions(const QCommandLineParser& parser)
{
    const CPortEnvironment env = CPortEnvironment::FromProcess();
    if (parser.isSet(LIST_PORTS))
    {
        for (const CPortListEntry& entry : ListPorts(env, SystemPorts(), ProbePort))
            std::printf("%s\n", FormatPortLine(entry).c_str());
        return 0;
    }
    if (parser.isSet(LINK_PORT))
    {
        // COMn is the option's value and the device is the one positional argument: "--link-port
        // COM3 DEVICE" gives the value COM3 and the single argument DEVICE.
        const QStringList astrArgs = parser.positionalArguments();
        if (astrArgs.size() != 1)
            return Report(false, "--link-port COMn DEVICE: give one device");
        std::string strReport;
        const bool bOk = LinkPort(env, parser.value(LINK_PORT).toStdString(),
                                  astrArgs.front().toStdString(), strReport);
        return Report(bOk, strReport);
    }
    if (parser.isSet(UNLINK_PORT))
    {
        std::string strReport;
        const bool bOk = UnlinkPort(env, parser.value(UNLINK_PORT).toStdString(), strReport);
        return Report(bOk, strReport);
    }
    return std::nullopt;
}

// The runner turns an empty result (no port option set) into exit code 0.
CHeadlessMode PortMode()
{
    return {
        AddPortOptions,
        {{LIST_PORTS.toStdString(), LINK_PORT.toStdString(), UNLINK_PORT.toStdString()}, {}, true},
        [](const QCommandLineParser& parser) { return RunPortOptions(parser).value_or(0); }};
}
