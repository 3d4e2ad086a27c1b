/*
 * Runs Test, Check Balance and keeps its result in the settings. ReadBalanceRecord and
 * WriteBalanceRecord move a CBalanceRecord between the settings keys, one pair per axis, and
 * CheckedRecord builds a record from a finished check. OnCheckBalance opens the dialog with
 * callbacks that start a reading and sampling. While a reading runs, BalanceTick hands each tick's
 * reading to m_balanceCheck and stops sampling when the check says the reading is over.
 */
#include "view/CZRVView.h"

#include "base/Settings.h"
#include "dialogs/BalanceDlg.h"
#include "platform/Platform.h"

#include <algorithm>
#include <ctime>

namespace
{
constexpr const char* WIND_ON_TEXT = "Stop the wind before checking the balance.";
constexpr const char* NO_ZERO_TEXT = "Zero the forces with nothing hung on the balance (Test, "
                                     "Zero Forces) before checking it.";

// The settings keys of one axis, indexed like the record's per-axis arrays.
struct CAxisKeys
{
    const char* m_pszGain;
    const char* m_pszHalfWidth;
};
constexpr CAxisKeys AXIS_KEYS[BALANCE_AXES] = {
    {SETTING_LIFT_GAIN, SETTING_LIFT_GAIN_INTERVAL},
    {SETTING_DRAG_GAIN, SETTING_DRAG_GAIN_INTERVAL},
};

// Today's local date as YYYYMMDD.
int Today()
{
    const std::time_t tNow = std::time(nullptr);
    std::tm tmLocal = {};
    localtime_r(&tNow, &tmLocal);
    // tm_year counts from 1900 and tm_mon from 0, so the date packs as year * 10000 + month * 100
    // + day.
    return (tmLocal.tm_year + 1900) * 10000 + (tmLocal.tm_mon + 1) * 100 + tmLocal.tm_mday;
}

CBalanceRecord ReadBalanceRecord()
{
    CBalanceRecord record;
    for (int nAxis = 0; nAxis < BALANCE_AXES; ++nAxis)
    {
        record.m_aoGain[nAxis] =
            GainFromSetting(GetProfileInt(SETTINGS_SECTION, AXIS_KEYS[nAxis].m_pszGain, 0));
        // The half width is read only for an axis whose gain was read; -1 is its default when the
        // key is missing.
        if (record.m_aoGain[nAxis])
            record.m_aoHalfWidth[nAxis] = HalfWidthFromSetting(
                GetProfileInt(SETTINGS_SECTION, AXIS_KEYS[nAxis].m_pszHalfWidth, -1));
    }
    // A negative stored date reads as 0.
    record.m_nDate = std::max(0, GetProfileInt(SETTINGS_SECTION, SETTING_BALANCE_CHECK_DATE, 0));
    record.m_bApplied = GetProfileInt(SETTINGS_SECTION, SETTING_BALANCE_GAINS_APPLIED, 0) != 0;
    return record;
}

void WriteBalanceRecord(const CBalanceRecord& record)
{
    for (int nAxis = 0; nAxis < BALANCE_AXES; ++nAxis)
    {
        // An absent gain is written as 0 and an absent half width as -1, the defaults
        // ReadBalanceRecord reads with when a key is missing.
        WriteProfileInt(SETTINGS_SECTION, AXIS_KEYS[nAxis].m_pszGain,
                        record.m_aoGain[nAxis] ? GainToSetting(*record.m_aoGain[nAxis]) : 0);
        WriteProfileInt(SETTINGS_SECTION, AXIS_KEYS[nAxis].m_pszHalfWidth,
                        record.m_aoHalfWidth[nAxis] ? GainToSetting(*record.m_aoHalfWidth[nAxis])
                                                    : -1);
    }
    WriteProfileInt(SETTINGS_SECTION, SETTING_BALANCE_CHECK_DATE, record.m_nDate);
    WriteProfileInt(SETTINGS_SECTION, SETTING_BALANCE_GAINS_APPLIED, record.m_bApplied ? 1 : 0);
}

// The record of a check's axes that gave a gain, dated today; none when no axis did.
CBalanceRecord CheckedRecord(const CBalanceCheck& check)
{
    CBalanceRecord record;
    for (EBalanceAxis eAxis : {EBalanceAxis::Lift, EBalanceAxis::Drag})
        if (const CGainFit fit = check.Fit(eAxis); fit.IsValid())
        {
            record.m_aoGain[static_cast<int>(eAxis)] = fit.m_dGain;
            record.m_aoHalfWidth[static_cast<int>(eAxis)] = fit.m_dHalfWidth;
        }
    // The record is dated only when at least one axis gave a valid fit; otherwise its date keeps
    // its default.
    if (record.HasGain())
        record.m_nDate = Today();
    return record;
}
} // namespace

void CZRVView::LoadBalanceGains()
{
    SetBalanceGains(ReadBalanceRecord());
}

void CZRVView::SetBalanceGains(const CBalanceRecord& record)
{
    m_gains.Set(record);
    if (m_pWnd != nullptr)
        m_pWnd->SetGainIndicator(m_gains.IsApplied());
}

void CZRVView::OnCheckBalance()
{
    if (!CanWeighWithoutWind(WIND_ON_TEXT))
        return;
    // The loads are fitted through the origin: the zero must be the balance with nothing hung.
    if (!m_zero.IsHeld() || m_zero.IsCollecting())
    {
        AfxMessageBox(NO_ZERO_TEXT, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The check starts empty, so nothing from an earlier check carries into this dialog's
    // readings.
    m_balanceCheck = {};
    CBalanceDlg dlg;
    dlg.m_nUnits = m_nUnits;
    dlg.m_pCheck = &m_balanceCheck;
    dlg.m_record = ReadBalanceRecord();
    // Each Read starts the check at the given load with the current tick time; BalanceTick ends
    // the reading.
    dlg.m_fnRead = [this](double dLoad) {
        m_balanceCheck.Begin(dLoad, GetTickCount());
        SetStatusText("Reading the balance");
        StartSampling();
    };
    dlg.m_fnNextAxis = [this] { m_balanceCheck.NextAxis(); };
    // BalanceTick refreshes the dialog through this pointer, so it is cleared as soon as DoModal
    // returns.
    m_pBalanceDlg = &dlg;
    const int nResult = dlg.DoModal();
    m_pBalanceDlg = nullptr;
    // A dialog closed mid-reading, by OK or Cancel, leaves no sampling or collection running.
    if (m_balanceCheck.IsCollecting())
    {
        m_balanceCheck.Cancel();
        StopSampling();
    }
    if (nResult != IDOK)
        return;
    // A check that gave a gain replaces the one kept; the switch applies whichever is kept.
    CBalanceRecord record = CheckedRecord(m_balanceCheck);
    // A check with no gain keeps the stored record, so the switch can still apply or remove the
    // gains kept before.
    if (!record.HasGain())
        record = ReadBalanceRecord();
    // Gains count as applied only when the dialog's switch is on and some gain exists.
    record.m_bApplied = dlg.m_record.m_bApplied && record.HasGain();
    WriteBalanceRecord(record);
    SetBalanceGains(record);
    SetStatusText(record.m_bApplied ? "Balance gains applied" : "Balance gains not applied");
}

void CZRVView::BalanceTick(const CReading* pReading)
{
    // OnTick returns true once the reading is over; pReading may be null when no reading arrived
    // this tick.
    if (!m_balanceCheck.OnTick(GetTickCount(), pReading))
        return;
    StopSampling();
    SetStatusText(m_balanceCheck.Readings() == 0 ? "No readings arrived: the load was not read"
                                                 : "Load read");
    if (m_pBalanceDlg != nullptr)
        m_pBalanceDlg->ShowCheck();
}
