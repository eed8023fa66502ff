#pragma once

#include "Platform/Globalization/NumberFormatInfo.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Globalization {

// Culture-aware number texts, the platform's way:
// - standard formats "N<d>" (group separators, d decimals; 2 when d is left out), "P<d>" (the value
//   times 100 in the culture's percent pattern, d decimals) and "C<d>" (the culture's currency sign and
//   pattern, d decimals; the culture's own count when d is left out);
// - custom patterns of '0' (a digit always written), '#' (a digit written when it counts), ',' between digit
//   places (group separators), '.' (the decimal point) and '%' (the value times 100 and the percent sign),
//   with any other characters, quoted text ('...' or "...") or \-escaped characters copied as they stand:
//   "#,0.##", "#0", "00".
// A double is first taken to 15 significant digits and a float to 7, then rounded half away from zero to
// the digits the format shows, so 1.005 gives "1.01" with N2 and the float 999.9999999 gives "1,000.000"
// with N3. A value that rounds to zero is written without a sign. An unknown standard format is logged
// and the value written in full without grouping.
class NumberFormatter {
public:
    static std::string Format(double value, std::string_view format, const NumberFormatInfo& info);
    static std::string Format(float value, std::string_view format, const NumberFormatInfo& info);
    static std::string Format(long long value, std::string_view format, const NumberFormatInfo& info);
    static std::string Format(long value, std::string_view format, const NumberFormatInfo& info) {
        return Format(static_cast<long long>(value), format, info);
    }
    static std::string Format(int value, std::string_view format, const NumberFormatInfo& info) {
        return Format(static_cast<long long>(value), format, info);
    }
};

} // namespace Platform::Globalization
