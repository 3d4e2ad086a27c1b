#pragma once

#include "base/Units.h"

// The program's settings, all integers in one section of the profile.
constexpr const char* SETTINGS_SECTION = "System";
constexpr const char* SETTING_UNITS = "Units";                           // 0 metric, else English
constexpr const char* SETTING_MAX_SPEED = "Max Speed";                   // mph
constexpr const char* SETTING_ABSOLUTE_MAX_SPEED = "Absolute Max Speed"; // mph, overrides
constexpr const char* SETTING_COM_PORT = "COM Port";                     // n of COMn, 0 unknown
// The model's reference length of the Reynolds number, in micrometres (whole for 1 in and 1 cm).
constexpr const char* SETTING_REFERENCE_LENGTH = "Reference Length";
// The Cd reference area in thousandths of a square millimetre (whole for 1 sq. in. and 1 sq. cm.);
// missing or not above 0, the area is 1 sq. in.
constexpr const char* SETTING_CD_AREA = "Cd Area";
constexpr double CD_AREA_SETTING_PER_SQIN = SQIN_TO_SQCM * 100.0 * 1000.0;

// What the settings hold when the keys are absent.
constexpr int DEFAULT_UNITS = 1;
constexpr int DEFAULT_MAX_SPEED = 80; // mph

// The last balance check: each axis's gain and the half-width of its 95 % interval in
// millionths (a gain that is not a number or not usable reads as none), the date as YYYYMMDD,
// and 1 while the gains are applied to the readings.
constexpr const char* SETTING_LIFT_GAIN = "Lift Gain";
constexpr const char* SETTING_LIFT_GAIN_INTERVAL = "Lift Gain Interval";
constexpr const char* SETTING_DRAG_GAIN = "Drag Gain";
constexpr const char* SETTING_DRAG_GAIN_INTERVAL = "Drag Gain Interval";
constexpr const char* SETTING_BALANCE_CHECK_DATE = "Balance Check Date";
constexpr const char* SETTING_BALANCE_GAINS_APPLIED = "Balance Gains Applied";
