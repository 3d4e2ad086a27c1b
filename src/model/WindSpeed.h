#pragma once

#include "base/Units.h"

#include <cstddef>
#include <string_view>


// The sampling timer: id 1 of the test view's window, every 150 ms.
constexpr int SAMPLE_TIMER_ID = 1;
constexpr int SAMPLE_PERIOD_MS = 150;

// The instrument is moved towards the requested speed by this much each tick, in mph.
constexpr double RAMP_STEP_MPH = 0.5;
// The "W" command carries whole tenths of a mph.
constexpr int SPEED_TENTHS_PER_MPH = 10;
// Readings are smoothed with this weight: each tick moves a third of the way.
constexpr int SMOOTHING_WEIGHT = 3;

// Replies to "W" and to the readings fit in this many bytes; "O" in fewer.
constexpr size_t SPEED_REPLY_SIZE = 52;
constexpr size_t WIND_OFF_REPLY_SIZE = 12;

// The new smoothed value: x itself for a weight of 1 or less, else p moved 1/n of the way
// towards x.
double SmoothValue(double x, double p, int n);


// A speed in mph as the "W" command carries it: whole tenths, truncated toward zero. A
// product a hair below a whole tenth (10 + 3 x 0.1 makes 10.299999...) counts as that tenth.
int SpeedTenths(double dMph);
// Moves the ramped speed one RAMP_STEP_MPH towards the target; the step that would pass the
// target lands on it, in whole tenths, so every target is reached. False when the ramp stands
// on the target already: there is nothing new to command.
bool StepRamp(double dTargetMph, double& dRampMph);
// The ramp stands on the target, in whole tenths.
bool RampReached(double dTargetMph, double dRampMph);

// A speed in the display unit (kph when nUnits is 0, else mph) in mph.
double DisplaySpeedToMph(double dSpeed, int nUnits);

// A requested speed in mph as the ramp may go for it: above the maximum it is the integer
// part of the maximum, and below zero it is zero, so the ramp never commands a negative
// speed ("W-5").
double LimitRequestedSpeed(double dMph, double dMaxSpeedMph);

// The decimal number the text starts with ("12.5abc" gives 12.5), with '.' as the decimal
// point whatever the locale; 0 when it starts with none.
double LeadingNumber(std::string_view strText);
