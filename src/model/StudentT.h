#pragma once

// The quantile of Student's t distribution with nDegrees degrees of freedom: the t below
// which the fraction dProbability of the distribution lies. Accurate to about 1e-12
// relative; NaN unless 0 < dProbability < 1 and nDegrees >= 1.
double StudentTQuantile(double dProbability, int nDegrees);
