#pragma once

#include "base/Version.h"
#include "platform/Dialog.h"

constexpr int IDD_ABOUTBOX = 100;
constexpr int IDC_VERSION_LINE = 1035;

// The About box: the application's icon, the product and version line and OK.
class CAboutDlg : public CDialog
{
public:
    CAboutDlg();
    bool OnInitDialog() override;
};

const CDlgTemplate& AboutTemplate();
