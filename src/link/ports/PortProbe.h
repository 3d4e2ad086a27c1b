#pragma once

#include "platform/SerialPort.h"

#include <filesystem>
#include <string>

// Why the serial layer could not open a device, in the terms a user can act on; bPermissionError
// and strError are the layer's own verdict. The system is asked
// again with a plain open(2): its errno tells permission from absence; a device that opens that
// way but not through the serial layer is held by another program (its lock file or exclusive mode).
CPortFault ClassifyOpenFailure(const std::filesystem::path& device, bool bPermissionError,
                               const std::string& strError);

