/*
 * Turns "COMn:" names into open Qt serial ports and records why the last open failed. ProbePort
 * uses the same open and the same fault classification on a single device path.
 */
#include "qt/QtSerialLayer.h"

#include "link/ports/ComPortNames.h"
#include "link/ports/PortProbe.h"
#include "qt/QtSerialPort.h"

namespace
{

// The device path, whether Qt reported a permission error, and Qt's error text are handed on to
// ClassifyOpenFailure.
CPortFault OpenFault(const std::filesystem::path& device, const CQtSerialPort& port)
{
    return ClassifyOpenFailure(device, port.Error() == QSerialPort::PermissionError,
                               port.ErrorString().toStdString());
}

} // namespace

std::unique_ptr<ISerialPort> CQtSerialLayer::Open(const std::string& strName)
{
    // Cleared first, so a successful open leaves no fault behind from an earlier attempt.
    m_lastFault = {};
    const CPortEnvironment env = CPortEnvironment::FromProcess();
    const int nPort = ParseComNumber(strName);
    // Faults are reported under this COMn spelling, whatever spelling of the name was passed in.
    const std::string strCom = "COM" + std::to_string(nPort);
    std::optional<std::filesystem::path> device = ResolveComName(strName, env);
    if (!device)
    {
        // A ports-directory link whose device is gone is worth a word; a name that leads
        // nowhere at all is just a port that is not there.
        std::error_code ec;
        const std::filesystem::path entry = PortsEntry(env, nPort);
        // A port number of 0 never gets a Missing fault. A failed symlink check leaves ec set and
        // is treated as no link.
        if (nPort != 0 && std::filesystem::is_symlink(entry, ec))
            m_lastFault = {strCom, std::filesystem::read_symlink(entry, ec).string(),
                           EPortFault::Missing, ""};
        return nullptr;
    }
    auto pPort =
        std::make_unique<CQtSerialPort>(QString::fromStdString(device->string()), m_fnDeviceLost);
    if (!pPort->IsOpen())
    {
        m_lastFault = OpenFault(*device, *pPort);
        // OpenFault knows only the device path, so the COMn name is filled in here.
        m_lastFault.m_strName = strCom;
        return nullptr;
    }
    return pPort;
}

CPortFault ProbePort(const std::filesystem::path& device)
{
    CQtSerialPort port(QString::fromStdString(device.string()));
    if (port.IsOpen())
        return {"", device.string(), EPortFault::None, ""};
    return OpenFault(device, port);
}
