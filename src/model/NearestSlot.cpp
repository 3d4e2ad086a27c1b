/*
 * Finds the nearest filled slot by stepping outward from a clamped start, checking the slot below
 * before the slot above at each distance.
 */
#include "model/NearestSlot.h"

#include "model/xycurve.h"

#include <algorithm>

int NearestFilledSlot(std::span<const double> adSlots, int nSlot)
{
    const int nTop = int(adSlots.size()) - 1;
    if (nTop < 1)
        return -1;
    // On a six-slot table (nTop 5), an nSlot of 0 becomes 1 and an nSlot of 9 becomes 5.
    nSlot = std::clamp(nSlot, 1, nTop);
    // Outward from nSlot, the lower side first at each distance.
    for (int nDistance = 0; nDistance <= nTop - 1; ++nDistance)
    {
        const int nBelow = nSlot - nDistance;
        const int nAbove = nSlot + nDistance;
        if (nBelow < 1 && nAbove > nTop)
            break;
        if (nBelow >= 1 && adSlots[nBelow] != EMPTY_SLOT)
            return nBelow;
        if (nAbove <= nTop && adSlots[nAbove] != EMPTY_SLOT)
            return nAbove;
    }
    return -1;
}
