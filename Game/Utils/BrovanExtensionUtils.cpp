/*
 * Turns numbers into display text: grouped decimals, percentages, whole numbers and hourly
 * salaries, some with a prefix. Most methods go through OptionalDecimals, which builds a format
 * pattern from the wanted number of decimals and applies it in the current culture. The methods
 * keep no state of their own.
 */
#include "Game/Utils/BrovanExtensionUtils.h"

#include "Core/Game/Utils/FormatCultures.h"
#include "Core/Game/Utils/IntExtensions.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Globalization/NumberFormatter.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::Utils {
namespace {

using Platform::Globalization::NumberFormatter;
using Tamsel::Core::Game::Utils::FormatCultures;

template <class Number>
std::string OptionalDecimals(Number value, int numberOfDecimals) {
    return NumberFormatter::Format(value, BrovanExtensionUtils::GetOptionalDecimalsFormat(numberOfDecimals),
                                   FormatCultures::Current());
}

// Small values keep up to two decimals and others none: 99.5 gets 2, 100 gets 0. The test is on
// the signed value, so negative numbers get 2 whatever their size.
template <class Number>
int DefaultDecimals(Number value) {
    return value < 100 ? 2 : 0;
}

} // namespace

std::string BrovanExtensionUtils::GetOptionalDecimalsFormat(int numberOfDecimals) {
    // Zero or less also stops here because a negative count cast to size_t would become a huge
    // length.
    if (numberOfDecimals <= 0) return "#,0";
    // Each '#' is a digit shown when needed: 2 gives "#,0.##", so 1.5 gets no trailing zero.
    return "#,0." + std::string(static_cast<std::size_t>(numberOfDecimals), '#');
}

std::string BrovanExtensionUtils::ToDotSeparatedOptionalDecimals(float value, int numberOfDecimals) {
    return OptionalDecimals(value, numberOfDecimals);
}

std::string BrovanExtensionUtils::ToDotSeparatedOptionalDecimals(double value, int numberOfDecimals) {
    return OptionalDecimals(value, numberOfDecimals);
}

std::string BrovanExtensionUtils::ToDotSeparatedOptionalDecimalsWithPrefix(float value, std::string_view prefix,
                                                                           int numberOfDecimals) {
    return std::string(prefix) + OptionalDecimals(value, numberOfDecimals);
}

std::string BrovanExtensionUtils::ToDotSeparatedOptionalDecimalsWithPrefix(double value, std::string_view prefix,
                                                                           int numberOfDecimals) {
    return std::string(prefix) + OptionalDecimals(value, numberOfDecimals);
}

std::string BrovanExtensionUtils::ToDotSeparatedDefaultOptionalDecimals(float value) {
    return OptionalDecimals(value, DefaultDecimals(value));
}

std::string BrovanExtensionUtils::ToDotSeparatedDefaultOptionalDecimals(double value) {
    return OptionalDecimals(value, DefaultDecimals(value));
}

std::string BrovanExtensionUtils::ToPercentageOptionalDecimals(float value, int numberOfDecimals,
                                                               bool addPercentageSymbol) {
    // The value is a fraction: 0.125 with one decimal becomes 12.5 before the sign is added.
    std::string text = OptionalDecimals(value * 100.0f, numberOfDecimals);
    return addPercentageSymbol ? text + "%" : text;
}

std::string BrovanExtensionUtils::ToPercentageOptionalDecimalsWithPrefix(float value, std::string_view prefix,
                                                                         int numberOfDecimals) {
    return std::string(prefix) + ToPercentageOptionalDecimals(value, numberOfDecimals, true);
}

std::string BrovanExtensionUtils::ToPercentageWithDecimals(float value, int numberOfDecimals) {
    // Holds the precision within 0 to 99: -1 gives "P0" and 150 gives "P99". The P format
    // multiplies by 100 itself, so the value is passed as it is.
    const int decimals = numberOfDecimals < 0 ? 0 : numberOfDecimals > 99 ? 99 : numberOfDecimals;
    return NumberFormatter::Format(value, "P" + std::to_string(decimals), FormatCultures::Current());
}

std::string BrovanExtensionUtils::FormatAsInt(float value) {
    // Rounds down, not toward zero: 1.9 gives 1 and -1.5 gives -2. The digits are not grouped.
    return std::to_string(Platform::Engine::Mathf::FloorToInt(value));
}

std::string BrovanExtensionUtils::FormatAsIntWithPrefix(float value, std::string_view prefix) {
    return std::string(prefix) + FormatAsInt(value);
}

// The minus is put in front as text, so the salary is expected as a positive amount.
std::string BrovanExtensionUtils::FormatAsHourlySalary(float value) {
    return "-" + OptionalDecimals(value, DefaultDecimals(value)) +
           Platform::Localization::Localization::GetText("CM_PER_HOUR", "COMMON");
}

std::string BrovanExtensionUtils::ToDotSeparatedWithPrefix(int value, std::string_view prefix) {
    return std::string(prefix) + Tamsel::Core::Game::Utils::IntExtensions::ToDotSeparated(value, "N0");
}

} // namespace Tamsel::Brovan::Game::Utils
