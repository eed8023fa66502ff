#pragma once

#include <string>
#include <vector>

namespace Platform::Globalization {

// How a culture writes numbers. Group sizes count digits from the decimal point leftwards; the last size
// repeats, and a size of 0 leaves the remaining digits ungrouped.
struct NumberFormatInfo {
    std::string numberDecimalSeparator = ".";
    std::string numberGroupSeparator = ",";
    std::vector<int> numberGroupSizes{3};
    int numberDecimalDigits = 2;

    std::string percentDecimalSeparator = ".";
    std::string percentGroupSeparator = ",";
    std::vector<int> percentGroupSizes{3};
    int percentDecimalDigits = 2;
    // Positive: 0 "n %", 1 "n%", 2 "%n", 3 "% n". Negative: 0 "-n %", 1 "-n%", 2 "-%n", 3 "%-n".
    int percentPositivePattern = 0;
    int percentNegativePattern = 0;
    std::string percentSymbol = "%";

    std::string currencyDecimalSeparator = ".";
    std::string currencyGroupSeparator = ",";
    std::vector<int> currencyGroupSizes{3};
    int currencyDecimalDigits = 2;
    // Positive: 0 "$n", 1 "n$", 2 "$ n", 3 "n $". Negative: 0 "($n)", 1 "-$n", 2 "$-n", 3 "$n-", 5 "-n$",
    // 8 "-n $", 9 "-$ n"; other patterns write as 1.
    int currencyPositivePattern = 0;
    int currencyNegativePattern = 0;
    std::string currencySymbol = "\u00A4";

    std::string negativeSign = "-";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";
};

} // namespace Platform::Globalization
