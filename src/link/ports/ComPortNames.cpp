/*
 * Maps COM port names to device paths. A name COMn is first looked up as the entry COMn of a ports
 * directory chosen from the environment. Only when that entry is absent and ZRV_PORTS is unset is
 * COMn taken as the n-th serial device found under the device directory. FromProcess reads the
 * environment into a CPortEnvironment once, and every other function works only from that struct.
 */
#include "link/ports/ComPortNames.h"

#include "base/NumberText.h"
#include "base/XdgFolders.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace
{
std::string Env(const char* pszName)
{
    const char* pszValue = std::getenv(pszName);
    // An unset variable and an empty one both give an empty string, and the code after this treats
    // them alike.
    return pszValue != nullptr ? pszValue : "";
}

// The number in a text of decimal digits only, or nothing.
std::optional<int> ParseDigits(std::string_view strDigits)
{
    // Signs, spaces and any other non-digit make the text fail before ParseWhole is asked for its
    // value.
    if (strDigits.empty() || !std::all_of(strDigits.begin(), strDigits.end(),
                                          [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int nValue = 0;
    if (!ParseWhole(strDigits, nValue))
        return std::nullopt;
    return nValue;
}

// Devices "<prefix><number>" in devDir, in numeric order.
std::vector<std::filesystem::path> NumberedDevices(const std::filesystem::path& devDir,
                                                   std::string_view strPrefix)
{
    std::vector<std::pair<int, std::filesystem::path>> aFound;
    std::error_code ec;
    // An error opening or stepping through the directory ends the loop quietly and returns the
    // devices found so far, or none.
    for (std::filesystem::directory_iterator it(devDir, ec), end; !ec && it != end;
         it.increment(ec))
    {
        const std::string strName = it->path().filename().string();
        if (strName.compare(0, strPrefix.size(), strPrefix) != 0)
            continue;
        // "ttyUSB10" gives 10. "ttyUSB" alone and "ttyUSB0.bak" are skipped because their
        // remainder is not all digits.
        if (auto nNumber = ParseDigits(std::string_view(strName).substr(strPrefix.size())))
            aFound.emplace_back(*nNumber, it->path());
    }
    // The pairs sort on the number first, so ttyUSB2 comes before ttyUSB10 even though the names
    // sort the other way.
    std::sort(aFound.begin(), aFound.end());
    std::vector<std::filesystem::path> aPaths;
    for (auto& found : aFound)
        aPaths.push_back(std::move(found.second));
    return aPaths;
}
} // namespace

CPortEnvironment CPortEnvironment::FromProcess()
{
    CPortEnvironment env;
    env.m_strPortsVar = Env("ZRV_PORTS");
    env.m_strConfigHome = Env("XDG_CONFIG_HOME");
    env.m_strHome = Env("HOME");
    return env;
}

int ParseComNumber(std::string_view strName)
{
    constexpr std::string_view kPrefix = "COM";
    if (strName.substr(0, kPrefix.size()) != kPrefix)
        return 0;
    strName.remove_prefix(kPrefix.size());
    if (!strName.empty() && strName.back() == ':')
        strName.remove_suffix(1);
    std::optional<int> nNumber = ParseDigits(strName);
    // "COM", "COM:" and "COM0" all give 0, the value for no port, while "COM3:" gives 3.
    return nNumber && *nNumber >= 1 ? *nNumber : 0;
}

std::filesystem::path PortsDirectory(const CPortEnvironment& env)
{
    if (!env.m_strPortsVar.empty())
        return env.m_strPortsVar;
    return XdgProgramFolder(env.m_strConfigHome, env.m_strHome, ".config") / "ports";
}

std::filesystem::path PortsEntry(const CPortEnvironment& env, int nPort)
{
    return PortsDirectory(env) / ("COM" + std::to_string(nPort));
}

std::vector<std::filesystem::path> SerialDevices(const std::filesystem::path& devDir)
{
    std::vector<std::filesystem::path> aDevices;
    // The COM numbers follow this order: with ttyUSB0, ttyACM0 and ttyS0 present, they are COM1,
    // COM2 and COM3.
    for (std::string_view strPrefix : std::array<std::string_view, 3>{"ttyUSB", "ttyACM", "ttyS"})
    {
        std::vector<std::filesystem::path> aKind = NumberedDevices(devDir, strPrefix);
        aDevices.insert(aDevices.end(), aKind.begin(), aKind.end());
    }
    return aDevices;
}

std::optional<std::filesystem::path> ResolveComName(std::string_view strName,
                                                    const CPortEnvironment& env)
{
    const int nPort = ParseComNumber(strName);
    if (nPort == 0)
        return std::nullopt;

    std::error_code ec;
    const std::filesystem::path entry = PortsEntry(env, nPort);
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as
    // present and is not passed over.
    if (std::filesystem::exists(std::filesystem::symlink_status(entry, ec)))
    {
        // A link whose device is gone (an unplugged adapter, an ended simulator) is an absent
        // port, not a reason to fall back to another device.
        std::filesystem::path device = std::filesystem::canonical(entry, ec);
        if (ec)
            return std::nullopt;
        return device;
    }
    // With ZRV_PORTS set, only its entries name ports.
    if (!env.m_strPortsVar.empty())
        return std::nullopt;

    std::vector<std::filesystem::path> aDevices = SerialDevices(env.m_devDir);
    // nPort is at least 1 here, so nPort - 1 is a valid index once nPort is within the device
    // count.
    if (static_cast<size_t>(nPort) > aDevices.size())
        return std::nullopt;
    return aDevices[nPort - 1];
}
