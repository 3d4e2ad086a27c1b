/*
 * Turns a serial-layer open failure into a fault a user can act on by opening the device again
 * with open(2); whether that open succeeds, or its errno, picks the kind, which starts as Other.
 */
#include "link/ports/PortProbe.h"


#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

CPortFault ClassifyOpenFailure(const std::filesystem::path& device, bool bPermissionError,
                               const std::string& strError)
{
    CPortFault fault{"", device.string(), EPortFault::Other, ""};
    const int hFile = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // The plain open works: if the serial layer reported a permission refusal, another holder has
    // the device; otherwise the layer's own text becomes the detail.
    if (hFile >= 0)
    {
        ::close(hFile);
        if (bPermissionError)
            fault.m_eFault = EPortFault::Busy;
        else
            fault.m_strDetail = strError;
        return fault;
    }
    const int nErrno = errno;
    switch (nErrno)
    {
    case EACCES:
    case EPERM:
        fault.m_eFault = EPortFault::PermissionDenied;
        break;
    case EBUSY:
        fault.m_eFault = EPortFault::Busy;
        break;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        fault.m_eFault = EPortFault::Missing;
        break;
    default:
        fault.m_strDetail = std::strerror(nErrno);
        break;
    }
    return fault;
}
