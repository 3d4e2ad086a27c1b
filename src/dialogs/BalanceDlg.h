#pragma once

#include "model/BalanceCheck.h"
#include "platform/Dialog.h"

#include <functional>

constexpr int IDD_BALANCE = 190;
constexpr int IDC_BALANCE_STEP = 1080;
constexpr int IDC_BALANCE_LOAD = 1081;
constexpr int IDC_BALANCE_LOAD_UNIT = 1082;
constexpr int IDC_BALANCE_READ = 1083;
constexpr int IDC_BALANCE_NEXT = 1084;
constexpr int IDC_BALANCE_POINTS = 1085;
constexpr int IDC_BALANCE_LAST = 1086;
constexpr int IDC_BALANCE_APPLY = 1087;

// The Check Balance dialog: known loads typed in the units' force unit and read one by one on
// lift, then on drag; every load's reading and residual and each axis's gain as they come; the
// last check kept; whether its gains are applied. The reading itself is the owner's: Read
// hands it the load in pounds, and the owner calls ShowCheck when the check has changed.
class CBalanceDlg : public CDialog
{
public:
    CBalanceDlg();

    bool OnInitDialog() override;
    void OnCommand(int nId) override;
    // Shows the check as it is now.
    void ShowCheck();

    int m_nUnits = 1; // 1 English, 0 metric
    const CBalanceCheck* m_pCheck = nullptr;
    // The kept record, shown; m_bApplied is what the switch shows and, on OK, what the user
    // chose.
    CBalanceRecord m_record;
    // Starts reading a known load in pounds on the check's axis.
    std::function<void(double dLoad)> m_fnRead;
    std::function<void()> m_fnNextAxis;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnRead();
    void OnNextAxis();
    std::string PointsText() const;
};

const CDlgTemplate& BalanceDlgTemplate();
