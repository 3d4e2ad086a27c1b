/*
 * Names and evaluates the plottable quantities. QUANTITIES gives each EQuantity its command-line
 * id and title, and QuantityTitle appends the unit text for nUnits. QuantityAt reads table
 * quantities straight from the run's slots, or converts wind, lift and drag to SI for the sweep's
 * values.
 */
#include "model/PlotQuantities.h"

#include "base/Units.h"

#include <algorithm>

namespace
{

// Kept in enum order, since QuantityName indexes this array by the enum's value; a new quantity
// needs its row at the matching place.
constexpr CQuantityName QUANTITIES[] = {
    {EQuantity::Wind, "wind", "Wind"}, {EQuantity::V2, "v2", "V\xB2"},
    {EQuantity::Lift, "lift", "Lift"}, {EQuantity::Drag, "drag", "Drag"},
    {EQuantity::Cd, "cd", "Cd"},       {EQuantity::LD, "l_d", "L/D"},
    {EQuantity::Q, "q", "q"},          {EQuantity::Cl, "cl", "CL"},
    {EQuantity::CdSi, "cd_si", "CD"},  {EQuantity::Re, "re", "Re"},
};

} // namespace

std::span<const CQuantityName> Quantities()
{
    return QUANTITIES;
}

const CQuantityName& QuantityName(EQuantity eQuantity)
{
    return QUANTITIES[static_cast<size_t>(eQuantity)];
}

std::optional<EQuantity> QuantityOfId(std::string_view svId)
{
    // Linear search: an id matches only exactly, case included.
    const auto it =
        std::find_if(std::begin(QUANTITIES), std::end(QUANTITIES),
                     [svId](const CQuantityName& name) { return svId == name.m_pszId; });
    if (it == std::end(QUANTITIES))
        return std::nullopt;
    return it->m_eQuantity;
}

std::string QuantityTitle(EQuantity eQuantity, int nUnits)
{
    const CUnitNames& units = UnitNames(nUnits);
    const std::string strTitle = QuantityName(eQuantity).m_pszTitle;
    switch (eQuantity)
    {
    case EQuantity::Wind:
        return strTitle + " (" + units.m_pszSpeedId + ")";
    case EQuantity::V2:
        return strTitle + " (" + units.m_pszSpeedId + "\xB2)";
    case EQuantity::Lift:
    case EQuantity::Drag:
        return strTitle + " (" + units.m_pszForce + ")";
    case EQuantity::Q:
        return strTitle + " (" + units.m_pszPressureText + ")";
    // Every other quantity gets its bare title, with no unit.
    default:
        return strTitle;
    }
}

double QuantityAt(EQuantity eQuantity, const CRunSeries& run, int nSlot, const CAirConditions& air,
                  const CSiAir& siAir)
{
    const size_t k = static_cast<size_t>(nSlot);
    // Slot k stands for k/10 of the display speed unit, so slot 35 is a wind of 3.5.
    const double dWind = nSlot / 10.0;
    switch (eQuantity)
    {
    case EQuantity::Wind:
        return dWind;
    case EQuantity::V2:
        return dWind * dWind;
    case EQuantity::Lift:
        return run.m_adLift[k];
    case EQuantity::Drag:
        return run.m_adDrag[k];
    case EQuantity::Cd:
        return run.m_adCd[k];
    case EQuantity::LD:
        return run.m_adLD[k];
    default:
        break;
    }
    // Only Q, Cl, CdSi and Re reach this point. Wind, lift and drag are first turned from display
    // units into m/s and newtons.
    const CSiCoefficients si = SiCoefficients(siAir, DisplaySpeedToMs(dWind, air.m_nUnits),
                                              DisplayForceToNewtons(run.m_adLift[k], air.m_nUnits),
                                              DisplayForceToNewtons(run.m_adDrag[k], air.m_nUnits));
    switch (eQuantity)
    {
    case EQuantity::Q:
        return PascalsToDisplayPressure(si.m_dQ, air.m_nUnits);
    case EQuantity::Cl:
        return si.m_dCl;
    case EQuantity::CdSi:
        return si.m_dCd;
    // Re is the only quantity left at this point.
    default:
        return si.m_dRe;
    }
}
