#pragma once

#include "app/CommandLineParser.h"
#include "app/OptionRules.h"

#include <span>
#include <string>

// --list-ports, --link-port COMn DEVICE, --unlink-port COMn.
std::span<const COptionSpec> PortOptions();
COptionFamily PortFamily();

struct CPortRequest
{
    enum class EAction
    {
        List,
        Link,
        Unlink,
    };
    EAction m_eAction = EAction::List;
    std::string m_strCom;    // "COMn" as given, for Link and Unlink
    std::string m_strDevice; // for Link
};

// What the port options ask for; empty when it is whole, else the one line that says what is
// wrong with it.
std::string ReadPortRequest(const CParsedCommandLine& parsed, CPortRequest& request);
