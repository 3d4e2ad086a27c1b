#pragma once

// The factors between the two units modes, all in one place: English (mph, lbs, sq. in.,
// lb/ft^3) and metric (kph, kg, sq. cm., kg/m^3).
constexpr double MPH_TO_KPH = 1.60934;
constexpr double KPH_TO_MPH = 0.6213727366498067; // 1 / 1.60934
constexpr double LBS_TO_KG = 0.453592;
constexpr double KG_TO_LBS = 2.2046244201837775; // 1 / 0.453592
constexpr double SQIN_TO_SQCM = 6.4516;
constexpr double SQCM_TO_SQIN = 0.15500031000061998; // 1 / 6.4516
constexpr double KGM3_TO_LBFT3 = 0.06242796;
