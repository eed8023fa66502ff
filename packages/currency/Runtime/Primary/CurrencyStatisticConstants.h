#pragma once

namespace Tamsel::Currency::CurrencyStatisticConstants {

// Followed by the currency type in upper case. One C in ACUMULATED: quest data names the counters so.
inline constexpr const char* ACUMULATED = "ACUMULATED_";
inline constexpr const char* CURRENT = "CURRENT_";
inline constexpr const char* MAX_REACH = "MAX_REACH_";

} // namespace Tamsel::Currency::CurrencyStatisticConstants
