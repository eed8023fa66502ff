#pragma once

#include <cmath>

namespace Tamsel::Currency {

// An amount a currency takes: a finite number, not below zero. A NaN would fill a capped balance and pass any
// afford check, an infinity would stick, and a negative spend would add money past the cap.
inline bool IsSoundAmount(double amount) { return std::isfinite(amount) && amount >= 0.0; }

} // namespace Tamsel::Currency
