#pragma once

#include "model/RunSeries.h"
#include "model/SweepRow.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What a plot can put on an axis: per recorded slot of a run.
enum class EQuantity
{
    Wind,
    V2,
    Lift,
    Drag,
    Cd, // as the run table holds it: the display units' drag coefficient
    LD,
    Q, // the sweep's SI quantities from here on: q in the display pressure unit
    Cl,
    CdSi,
    Re,
};

struct CQuantityName
{
    EQuantity m_eQuantity;
    const char* m_pszId;    // on the command line: "wind", "v2", ..., "cd_si", "re"
    const char* m_pszTitle; // in the window and on the axis: "Wind", "V\xB2", ..., "CD", "Re"
};

// Every quantity in the order the window lists them.
std::span<const CQuantityName> Quantities();
const CQuantityName& QuantityName(EQuantity eQuantity);
// The quantity with this command-line id; none for any other text.
std::optional<EQuantity> QuantityOfId(std::string_view svId);
// The axis title with its unit in the units of nUnits: "Wind (mph)", "V\xB2 (mph\xB2)", "q (Pa)",
// "CL". Windows-1252, as the program's drawn texts are.
std::string QuantityTitle(EQuantity eQuantity, int nUnits);

// The quantity at slot nSlot of a run recorded in air.m_nUnits: the wind is nSlot / 10 in the
// display unit; q, CL, CD and Re through the sweep's SI formulas with air (siAir = SiAirOf(air),
// made once by the caller). The slot must hold a value.
double QuantityAt(EQuantity eQuantity, const CRunSeries& run, int nSlot, const CAirConditions& air,
                  const CSiAir& siAir);
