/*
 * Declares the port options and turns a parsed command line into one port action. --link-port
 * takes precedence over --unlink-port, and with neither the action is List, which carries no port
 * or device.
 */
#include "app/PortOptions.h"

namespace
{

constexpr const char* LIST_PORTS = "list-ports";
constexpr const char* LINK_PORT = "link-port";
constexpr const char* UNLINK_PORT = "unlink-port";

constexpr COptionSpec s_aOptions[] = {
    {LIST_PORTS, 0, nullptr, "List the serial ports and whether they open."},
    {LINK_PORT, 0, "COMn", "Name DEVICE (the argument after COMn) as port COMn."},
    {UNLINK_PORT, 0, "COMn", "Remove the port name COMn."},
};

} // namespace

std::span<const COptionSpec> PortOptions()
{
    return s_aOptions;
}

COptionFamily PortFamily()
{
    // All three options are choosers with no options of their own. Arguments are allowed because
    // --link-port takes its DEVICE as a positional argument.
    return {{LIST_PORTS, LINK_PORT, UNLINK_PORT}, {}, true};
}

std::string ReadPortRequest(const CParsedCommandLine& parsed, CPortRequest& request)
{
    if (parsed.IsSet(LINK_PORT))
    {
        // Exactly one positional argument must be given as the device; none or two fails.
        if (parsed.m_astrPositional.size() != 1)
            return "--link-port COMn DEVICE: give one device";
        request = {CPortRequest::EAction::Link, parsed.Value(LINK_PORT),
                   parsed.m_astrPositional.front()};
    }
    else if (parsed.IsSet(UNLINK_PORT))
        request = {CPortRequest::EAction::Unlink, parsed.Value(UNLINK_PORT), ""};
    else
        request = {CPortRequest::EAction::List, "", ""};
    return std::string();
}
