/*
 * Finds the first conflict in a command line's options. The checks run in a fixed order: repeats,
 * then a second chooser, then options given without their chooser, then stray arguments. Each
 * check returns at once with one line naming the options with their dashes, so only the earliest
 * problem is reported.
 */
#include "app/OptionRules.h"

#include <algorithm>

namespace
{
bool Contains(std::span<const std::string> astrNames, const std::string& strName)
{
    return std::find(astrNames.begin(), astrNames.end(), strName) != astrNames.end();
}

std::string Dashed(const std::string& strName)
{
    return "--" + strName;
}
} // namespace

std::string OptionConflict(std::span<const std::string> astrGiven,
                           std::span<const std::string> astrArguments,
                           std::span<const COptionFamily> aFamilies)
{
    const auto fnRepeatable = [aFamilies](const std::string& strName) {
        return std::any_of(aFamilies.begin(), aFamilies.end(),
                           [&strName](const COptionFamily& family) {
                               return Contains(family.m_astrRepeatable, strName);
                           });
    };
    // An option counts as repeated when the same name occurs earlier, so in "--a --b --a" the
    // second --a is reported. An option that is repeatable in any family passes.
    for (auto it = astrGiven.begin(); it != astrGiven.end(); ++it)
        if (std::find(astrGiven.begin(), it, *it) != it && !fnRepeatable(*it))
            return Dashed(*it) + " is given more than once";

    // The first chooser given decides; any other one is a second way of running.
    const COptionFamily* pChosen = nullptr;
    std::string strChooser;
    for (const std::string& strName : astrGiven)
        for (const COptionFamily& family : aFamilies)
        {
            if (!Contains(family.m_astrChoosers, strName))
                continue;
            // A second chooser fails even from the same family: "--list-ports --unlink-port" gives
            // "--list-ports and --unlink-port cannot be used together".
            if (pChosen != nullptr)
                return Dashed(strChooser) + " and " + Dashed(strName) + " cannot be used together";
            pChosen = &family;
            strChooser = strName;
        }
    // A name several ways of running own (--log) is right with any of them.
    for (const std::string& strName : astrGiven)
    {
        // Options of the chosen family pass. Any other owned option fails, and its message lists
        // the first chooser of every family that owns it, joined by " or ". Options no family owns
        // pass.
        if (pChosen != nullptr && Contains(pChosen->m_astrOwn, strName))
            continue;
        std::string strOwners;
        for (const COptionFamily& family : aFamilies)
            if (Contains(family.m_astrOwn, strName))
                strOwners +=
                    (strOwners.empty() ? "" : " or ") + Dashed(family.m_astrChoosers.front());
        if (!strOwners.empty())
            return Dashed(strName) + " goes with " + strOwners + " only";
    }
    // Only the first stray argument is named.
    if (pChosen != nullptr && !pChosen->m_bTakesArguments && !astrArguments.empty())
        return Dashed(strChooser) + " takes no test file: " + astrArguments.front();
    return {};
}
