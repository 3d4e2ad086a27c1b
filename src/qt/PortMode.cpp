/*
 * Runs the command-line port mode and returns the process exit code: 0 on success, 1 on failure.
 * The request is parsed first, then one action runs: listing ports, linking a port to a device, or
 * unlinking it. Success reports go to standard output, and failures go through ReportLine.
 */
#include "qt/PortMode.h"

#include "app/CommandLine.h"
#include "app/PortOptions.h"

#include "qt/QtSerialLayer.h"

#include "link/ports/PortLinks.h"
#include "link/ports/PortList.h"

#include <QSerialPortInfo>
#include <cstdio>

namespace
{
std::vector<CSystemPort> SystemPorts()
{
    std::vector<CSystemPort> aPorts;
    // Each port is given as its system location plus its description, manufacturer and serial
    // number.
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        aPorts.push_back({info.systemLocation().toStdString(),
                          {info.description().toStdString(), info.manufacturer().toStdString(),
                           info.serialNumber().toStdString()}});
    return aPorts;
}

int Report(bool bOk, const std::string& strReport)
{
    if (bOk)
        std::printf("%s\n", strReport.c_str());
    else
        ReportLine(strReport);
    return bOk ? 0 : 1;
}
} // namespace

int RunPortMode(const CParsedCommandLine& parsed)
{
    CPortRequest request;
    // A request that does not parse ends with exit code 1 before any port is touched.
    if (const std::string strError = ReadPortRequest(parsed, request); !strError.empty())
        return Report(false, strError);
    const CPortEnvironment env = CPortEnvironment::FromProcess();
    std::string strReport;
    switch (request.m_eAction)
    {
    case CPortRequest::EAction::List:
        // Ports are probed with ProbePort; listing always returns 0, even when no ports are found.
        for (const CPortListEntry& entry : ListPorts(env, SystemPorts(), ProbePort))
            std::printf("%s\n", FormatPortLine(entry).c_str());
        return 0;
    case CPortRequest::EAction::Link:
        return Report(LinkPort(env, request.m_strCom, request.m_strDevice, strReport), strReport);
    case CPortRequest::EAction::Unlink:
        return Report(UnlinkPort(env, request.m_strCom, strReport), strReport);
    }
    // Reached only by an action value outside the three cases.
    return 1;
}
