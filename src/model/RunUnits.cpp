#include "model/RunTable.h"

#include "base/Units.h"

#include <algorithm>
#include <vector>

void CRunTable::SetUnits(int nUnits)
{
    const bool bEnglish = nUnits != 0;
    const bool bChanged = bEnglish != (m_nUnits != 0);
    m_nUnits = nUnits;
    if (!bChanged)
        return;

    double* apFirst[SERIES_COUNT];
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        apFirst[nSeries] = Series(nSeries).m_adOverlay;
    ConvertOverlay(apFirst, bEnglish);
    for (CAddedOverlay& overlay : m_overlays.m_aAdded)
    {
        double* apSlots[SERIES_COUNT];
        for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
            apSlots[nSeries] = overlay.m_aadSlots[nSeries];
        ConvertOverlay(apSlots, bEnglish);
    }
    ++m_overlays.m_nRevision;
}

void CRunTable::ConvertOverlay(double* const (&apSlots)[SERIES_COUNT], bool bEnglish) const
{
    const double dSpeedFactor = bEnglish ? KPH_TO_MPH : MPH_TO_KPH;
    const double dForceFactor = bEnglish ? KG_TO_LBS : LBS_TO_KG;
    std::vector<double> adOld[SERIES_COUNT];
    for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
    {
        adOld[nSeries].assign(apSlots[nSeries], apSlots[nSeries] + RUN_SLOTS);
        std::fill(apSlots[nSeries], apSlots[nSeries] + RUN_SLOTS, EMPTY_SLOT);
    }
    // In rising order: where two old speeds share a new slot, the higher one stays, as a later
    // sample or file line replaces an earlier one. An empty slot stays empty in every series.
    for (int k = 0; k < RUN_SLOTS; ++k)
    {
        // Slot k holds the speeds from k / 10 up to the next slot: its middle goes over, so
        // that converting back and forth returns every speed to its own slot.
        const double dWind = (k + 0.5) / 10.0 * dSpeedFactor;
        const int nSlot = SlotOfWind(dWind);
        // Speeds beyond the table's end in the new unit have no slot.
        if (nSlot < 0)
            continue;
        double adNew[SERIES_COUNT] = {adOld[0][k] * dForceFactor, adOld[1][k] * dForceFactor,
                                      adOld[2][k], adOld[3][k]};
        if (adOld[0][k] != EMPTY_SLOT && adOld[1][k] != EMPTY_SLOT)
            adNew[3] = ComputeLD(adNew[0], adNew[1]);
        if (dWind < LOW_SPEED_LIMIT)
            adNew[2] = adNew[3] = 0.0;
        for (int nSeries = 0; nSeries < SERIES_COUNT; ++nSeries)
        {
            if (adOld[nSeries][k] != EMPTY_SLOT)
                apSlots[nSeries][nSlot] = adNew[nSeries];
        }
    }
}
