/*
 * Parses two sweep arguments: a FROM:TO:STEP range into the sweep settings, and a units name into
 * its number.
 */
#include "app/SweepArguments.h"

#include "base/NumberText.h"
#include "model/Sweep.h"

bool ParseSweepRange(std::string_view strText, CSweepSettings& settings)
{
    double adValues[3] = {};
    for (int i = 0; i < 3; ++i)
    {
        const size_t nColon = strText.find(':');
        const bool bLast = i == 2;
        // The first two pieces must end at a colon and the last must have none. So "10:40:5" gives
        // 10, 40 and 5, while "10:40" and "1:2:3:4" fail.
        if (bLast != (nColon == std::string_view::npos))
            return false;
        if (!ParseWhole(strText.substr(0, nColon), adValues[i]))
            return false;
        if (!bLast)
            strText.remove_prefix(nColon + 1);
    }
    // The settings are written only once all three pieces have parsed.
    settings.m_dFrom = adValues[0];
    settings.m_dTo = adValues[1];
    settings.m_dStep = adValues[2];
    return true;
}

bool ParseUnitsName(std::string_view strText, int& nUnits)
{
    // The match is exact and case-sensitive. Any other text leaves nUnits unchanged.
    if (strText == "english")
        nUnits = 1;
    else if (strText == "metric")
        nUnits = 0;
    else
        return false;
    return true;
}
