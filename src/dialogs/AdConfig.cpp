/*
 * Implements the air density calculator dialog. OnInitDialog switches the unit labels according to
 * m_bMetric. The Calc button reaches OnCalc through OnCommand; OnCalc reads the four input edits,
 * takes the leading number of each, and writes the density and the dew point into the two
 * read-only edits. DoDataExchange moves the six field strings to and from the members and limits
 * each one to AD_FIELD_CHARS characters.
 */
#include "dialogs/AdConfig.h"

#include "model/AirDensity.h"
#include "base/FixedFormat.h"
#include "model/WindSpeed.h"

const CDlgTemplate& AdConfigTemplate()
{
    constexpr unsigned EDIT = CTL_AUTOHSCROLL | CTL_TABSTOP;
    // READONLY adds CTL_READONLY, so the density and dew point edits show results but cannot be
    // typed into.
    constexpr unsigned READONLY = CTL_AUTOHSCROLL | CTL_TABSTOP | CTL_READONLY;
    // The template is built on the first call and shared by every instance of the dialog.
    static const CDlgTemplate dlgTemplate{
        IDD_ADCONFIG,
        "Air Density Calculator",
        "MS Shell Dlg",
        8,
        0,
        0,
        210,
        175,
        {
            {IDC_AD_ALTITUDE, EControlKind::Edit, "", 73, 19, 40, 14, EDIT, {}},
            {IDC_AD_TEMPERATURE, EControlKind::Edit, "", 73, 41, 40, 14, EDIT, {}},
            {IDC_AD_PRESSURE, EControlKind::Edit, "", 73, 63, 40, 14, EDIT, {}},
            {IDC_AD_HUMIDITY, EControlKind::Edit, "", 73, 85, 40, 14, EDIT, {}},
            {IDC_AD_CALC, EControlKind::PushButton, "Calc", 157, 129, 43, 14, CTL_TABSTOP, {}},
            {IDOK, EControlKind::DefPushButton, "OK", 99, 154, 50, 14, CTL_TABSTOP, {}},
            {IDCANCEL, EControlKind::PushButton, "Cancel", 153, 154, 50, 14, CTL_TABSTOP, {}},
            {IDC_AD_DENSITY, EControlKind::Edit, "", 73, 129, 40, 14, READONLY, {}},
            {IDC_STATIC, EControlKind::Static, "Altitude", 43, 22, 28, 8, 0, {}},
            {IDC_STATIC, EControlKind::Static, "Temperature", 27, 44, 44, 8, 0, {}},
            {IDC_STATIC, EControlKind::Static, "Baro Pressure", 23, 66, 48, 8, 0, {}},
            {IDC_STATIC, EControlKind::Static, "Relative Humidity", 13, 88, 58, 8, 0, {}},
            {IDC_STATIC, EControlKind::Static, "Air Density", 33, 131, 38, 8, 0, {}},
            {IDC_AD_ALTITUDE_UNIT, EControlKind::Static, "ft.", 119, 23, 30, 8, 0, {}},
            {IDC_AD_TEMPERATURE_UNIT, EControlKind::Static, "F", 119, 45, 30, 8, 0, {}},
            {IDC_AD_PRESSURE_UNIT, EControlKind::Static, "in.Hg", 119, 67, 30, 8, 0, {}},
            {IDC_STATIC, EControlKind::Static, "%", 119, 89, 10, 8, 0, {}},
            {IDC_AD_DENSITY_UNIT, EControlKind::Static, "lb/ft^3", 119, 132, 30, 8, 0, {}},
            {IDC_AD_DEWPOINT, EControlKind::Edit, "", 74, 107, 40, 14, READONLY, {}},
            {IDC_STATIC, EControlKind::Static, "Dew Point", 38, 110, 34, 8, 0, {}},
            {IDC_AD_DEWPOINT_UNIT, EControlKind::Static, "F", 120, 111, 30, 8, 0, {}},
        }};
    return dlgTemplate;
}

CadConfig::CadConfig() : CDialog(AdConfigTemplate()) {}

bool CadConfig::OnInitDialog()
{
    CDialog::OnInitDialog();
    // m_bMetric is an int flag: any nonzero value selects metric labels.
    const bool bMetric = m_bMetric != 0;
    SetDlgItemText(IDC_AD_ALTITUDE_UNIT, bMetric ? "m" : "ft.");
    SetDlgItemText(IDC_AD_TEMPERATURE_UNIT, bMetric ? "C" : "F");
    SetDlgItemText(IDC_AD_PRESSURE_UNIT, bMetric ? "mbar" : "in.Hg");
    SetDlgItemText(IDC_AD_DENSITY_UNIT, bMetric ? "kg/m^3" : "lb/ft^3");
    SetDlgItemText(IDC_AD_DEWPOINT_UNIT, bMetric ? "C" : "F");
    return true;
}

void CadConfig::OnCommand(int nId)
{
    if (nId == IDC_AD_CALC)
        OnCalc();
    else
        CDialog::OnCommand(nId);
}

void CadConfig::OnCalc()
{
    // OnCalc reads the edits directly rather than through DoDataExchange, and also stores the text
    // in the members.
    m_strAltitude = GetDlgItemText(IDC_AD_ALTITUDE);
    m_strTemperature = GetDlgItemText(IDC_AD_TEMPERATURE);
    m_strHumidity = GetDlgItemText(IDC_AD_HUMIDITY);
    m_strPressure = GetDlgItemText(IDC_AD_PRESSURE);
    const double dAltitude = LeadingNumber(m_strAltitude);
    const double dTemperature = LeadingNumber(m_strTemperature);
    const double dHumidity = LeadingNumber(m_strHumidity);
    const double dPressure = LeadingNumber(m_strPressure);
    // AirDensity and DewPoint take an English flag, which is the reverse of m_bMetric: a value of
    // 0 gives 1, and any other value gives 0.
    const int bEnglish = m_bMetric == 0 ? 1 : 0;
    // A width of 0 means FormatFixed adds no padding. The six decimals show a density of 0.0764737
    // as 0.076474.
    SetDlgItemText(
        IDC_AD_DENSITY,
        FormatFixed(AirDensity(bEnglish, dAltitude, dTemperature, dHumidity, dPressure), 0, 6));
    // The dew point is shown with one decimal; for example, 48.26 shows as 48.3.
    SetDlgItemText(IDC_AD_DEWPOINT, FormatFixed(DewPoint(bEnglish, dHumidity, dTemperature), 0, 1));
}

void CadConfig::DoDataExchange(CDataExchange* pDX)
{
    // Each DDV_MaxChars follows its own DDX_Text, so the limit applies to the field just
    // exchanged. The read-only density and dew point fields are exchanged like the others.
    DDX_Text(pDX, IDC_AD_ALTITUDE, m_strAltitude);
    DDV_MaxChars(pDX, m_strAltitude, AD_FIELD_CHARS);
    DDX_Text(pDX, IDC_AD_PRESSURE, m_strPressure);
    DDV_MaxChars(pDX, m_strPressure, AD_FIELD_CHARS);
    DDX_Text(pDX, IDC_AD_DENSITY, m_strDensity);
    DDV_MaxChars(pDX, m_strDensity, AD_FIELD_CHARS);
    DDX_Text(pDX, IDC_AD_HUMIDITY, m_strHumidity);
    DDV_MaxChars(pDX, m_strHumidity, AD_FIELD_CHARS);
    DDX_Text(pDX, IDC_AD_TEMPERATURE, m_strTemperature);
    DDV_MaxChars(pDX, m_strTemperature, AD_FIELD_CHARS);
    DDX_Text(pDX, IDC_AD_DEWPOINT, m_strDewPoint);
    DDV_MaxChars(pDX, m_strDewPoint, AD_FIELD_CHARS);
}
