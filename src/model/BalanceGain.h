#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

struct CReading;

// The balance's two axes, in the order a check takes them.
enum class EBalanceAxis
{
    Lift = 0,
    Drag = 1,
};
constexpr int BALANCE_AXES = 2;

// One known load hung on an axis and the mean reading it gave after the zero, both in pounds.
struct CLoadPoint
{
    double m_dLoad = 0.0;
    double m_dReading = 0.0;
};

// The gain of one axis: what the balance reads per unit of true load. The fit goes through the
// origin: the loads are read after the zero, which is the reading with nothing hung, so a
// zero load reads zero by construction. An intercept would measure that zero a second time
// from the loads and leave two loads with no degree of freedom for the residuals.
struct CGainFit
{
    // Why there is no gain; empty when there is one.
    std::string m_strProblem;
    double m_dGain = 0.0;
    double m_dHalfWidth = 0.0;         // the gain's 95 % interval is gain +/- this
    std::vector<double> m_adResiduals; // reading - gain x load of each point, pounds
    bool IsValid() const { return m_strProblem.empty(); }
};

// The gain from two or more points with non-zero loads. One point is refused: it gives no
// residual to judge the gain by. So is a gain outside what a working balance reads.
CGainFit FitBalanceGain(std::span<const CLoadPoint> aPoints);

// A gain a reading may be divided by: a balance that reads half or twice the load is broken,
// not miscalibrated, and zero, negative or non-finite gains would turn every reading over.
constexpr double MIN_BALANCE_GAIN = 0.5;
constexpr double MAX_BALANCE_GAIN = 2.0;
bool IsUsableGain(double dGain);

// The settings keep gains and their interval half-widths as integers in millionths. A stored
// gain that is not usable reads as none, a half-width below zero as none.
constexpr double GAIN_SETTING_PER_UNIT = 1e6;
int GainToSetting(double dValue);
std::optional<double> GainFromSetting(int nStored);
std::optional<double> HalfWidthFromSetting(int nStored);

// The last balance check: each axis's gain and half-width (none for an axis that was not
// checked) and its date as YYYYMMDD (0 for no check); and whether the gains are applied.
struct CBalanceRecord
{
    std::optional<double> m_aoGain[BALANCE_AXES];
    std::optional<double> m_aoHalfWidth[BALANCE_AXES];
    int m_nDate = 0;
    bool m_bApplied = false;
    bool HasGain() const { return m_aoGain[0].has_value() || m_aoGain[1].has_value(); }
};

// A gain and its interval in words: "1.0300 ± 0.0004" (Windows-1252), or the gain alone.
std::string GainText(double dGain, std::optional<double> oHalfWidth);

// The record in words: "Last check 2026-12-13: lift gain 1.0300 ± 0.0004, drag not checked."
// or "No balance check is kept."
std::string BalanceRecordText(const CBalanceRecord& record);

// The gains applied after the zero to every reading: each axis's reading is divided by its
// gain, so that it shows the true load. An axis without a gain reads as it is.
class CBalanceGains
{
public:
    // Applies the record's gains when it says so; else none.
    void Set(const CBalanceRecord& record);
    bool IsApplied() const { return m_bApplied; }
    void Apply(CReading& reading) const;

private:
    bool m_bApplied = false;
    double m_dLift = 1.0;
    double m_dDrag = 1.0;
};
