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

// A force in pounds times this is in the force unit of a mode: 1 English, 0 metric.
inline double PoundsInUnits(int nUnits)
{
    return nUnits != 0 ? 1.0 : LBS_TO_KG;
}

// The names of the units of a mode, wherever the program writes them.
struct CUnitNames
{
    const char* m_pszSpeed;        // "MPH": dialogs, status line, progress
    const char* m_pszSpeedId;      // "mph": column names, the results window
    const char* m_pszForce;        // "lbs": column names, the results window
    const char* m_pszForceShort;   // "lb": the windowless sweep's progress lines
    const char* m_pszPressure;     // "lb/ft²": the results window
    const char* m_pszPressureId;   // "psf": column names
    const char* m_pszPressureText; // "lb/ft\xB2" in Windows-1252: drawn by the program
};

// 1 English, 0 metric; any other value English, as the units setting is read.
inline const CUnitNames& UnitNames(int nUnits)
{
    static constexpr CUnitNames s_english{"MPH",         "mph", "lbs",      "lb",
                                          "lb/ft\u00b2", "psf", "lb/ft\xB2"};
    static constexpr CUnitNames s_metric{"KPH", "kph", "kg", "kg", "Pa", "pa", "Pa"};
    return nUnits != 0 ? s_english : s_metric;
}
