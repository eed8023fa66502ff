#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Brovan::Game::Utils {

// The game's number texts, all in the current culture.
class BrovanExtensionUtils {
public:
    // "#,0" for n <= 0, else "#,0." and n times "#": group separators and up to n decimals, trailing zeros
    // dropped.
    static std::string GetOptionalDecimalsFormat(int numberOfDecimals);

    static std::string ToDotSeparatedOptionalDecimals(float value, int numberOfDecimals);
    static std::string ToDotSeparatedOptionalDecimals(double value, int numberOfDecimals);
    static std::string ToDotSeparatedOptionalDecimalsWithPrefix(float value, std::string_view prefix,
                                                                int numberOfDecimals);
    static std::string ToDotSeparatedOptionalDecimalsWithPrefix(double value, std::string_view prefix,
                                                                int numberOfDecimals);
    // Two optional decimals below 100, none from 100 on.
    static std::string ToDotSeparatedDefaultOptionalDecimals(float value);
    static std::string ToDotSeparatedDefaultOptionalDecimals(double value);

    // value x 100 with up to n decimals, and "%" when asked.
    static std::string ToPercentageOptionalDecimals(float value, int numberOfDecimals, bool addPercentageSymbol);
    static std::string ToPercentageOptionalDecimalsWithPrefix(float value, std::string_view prefix,
                                                              int numberOfDecimals);
    // The culture's percent form ("P" + n): value x 100 with exactly n decimals.
    static std::string ToPercentageWithDecimals(float value, int numberOfDecimals);

    // The floor of the value as a plain integer text, without group separators.
    static std::string FormatAsInt(float value);
    static std::string FormatAsIntWithPrefix(float value, std::string_view prefix);

    // "-", the value with two optional decimals below 100 (none from 100 on), and the localised "CM_PER_HOUR".
    static std::string FormatAsHourlySalary(float value);

    // prefix + the value with "N0".
    static std::string ToDotSeparatedWithPrefix(int value, std::string_view prefix);
};

} // namespace Tamsel::Brovan::Game::Utils
