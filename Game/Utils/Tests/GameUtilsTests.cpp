/*
 * Pins down the exact texts of the number formatting and the results of the floored modulo, mostly
 * at rounding limits, zero and negative input. The expected texts depend on the current culture,
 * so each formatting test opens a CultureScope before its first call.
 */
#include "Core/Game/Utils/Tests/CultureScope.h"
#include "Game/Utils/BrovanExtensionUtils.h"
#include "Game/Utils/BrovanMathUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using Tamsel::Brovan::Game::Utils::BrovanExtensionUtils;
using Tamsel::Brovan::Game::Utils::BrovanMathUtils;
using Tamsel::Core::Game::Utils::Testing::CultureScope;
using Platform::Localization::LanguageCode;

TEST(BrovanMathUtils, TheFlooredModuloWrapsNegativeIndices) {
    // For -4 and 3 the quotient -1.33 floors to -2, and -4 + 6 = 2. With a negative n the result
    // takes its sign: 7 / -3 floors to -3, and 7 - 9 = -2. With n = 0 the product vanishes and a
    // is left.
    const struct {
        int a, n, expected;
    } cases[] = {{-1, 3, 2}, {5, 3, 2}, {3, 3, 0}, {0, 3, 0}, {-3, 3, 0}, {-4, 3, 2}, {7, -3, -2}, {4, 0, 4}};
    for (const auto& c : cases) EXPECT_EQ(BrovanMathUtils::Mod(c.a, c.n), c.expected) << c.a << " mod " << c.n;
}

TEST(BrovanExtensionUtils, OptionalDecimalsDropTrailingZeros) {
    CultureScope english;
    EXPECT_EQ(BrovanExtensionUtils::GetOptionalDecimalsFormat(2), "#,0.##");
    EXPECT_EQ(BrovanExtensionUtils::GetOptionalDecimalsFormat(0), "#,0");
    EXPECT_EQ(BrovanExtensionUtils::GetOptionalDecimalsFormat(-1), "#,0");
    EXPECT_EQ(BrovanExtensionUtils::ToDotSeparatedOptionalDecimals(12.5f, 2), "12.5");
    EXPECT_EQ(BrovanExtensionUtils::ToDotSeparatedOptionalDecimals(1234.567, 2), "1,234.57");
    EXPECT_EQ(BrovanExtensionUtils::ToDotSeparatedOptionalDecimals(3.0f, 3), "3");
    // A half rounds away from zero: 0.25 gives 0.3, where rounding to even would give 0.2.
    EXPECT_EQ(BrovanExtensionUtils::ToDotSeparatedOptionalDecimalsWithPrefix(0.25, "x", 1), "x0.3");
    EXPECT_EQ(BrovanExtensionUtils::ToDotSeparatedDefaultOptionalDecimals(99.456f), "99.46");
    // From 100 on the decimals go, so .456 is dropped here, while 99.456 above keeps two.
    EXPECT_EQ(BrovanExtensionUtils::ToDotSeparatedDefaultOptionalDecimals(100.456), "100");
    EXPECT_EQ(BrovanExtensionUtils::ToDotSeparatedDefaultOptionalDecimals(12345.6f), "12,346");
}

// The optional form puts "%" straight after the number in each culture, while the fixed form
// follows the culture's own pattern, with a space in Spanish and German.
TEST(BrovanExtensionUtils, PercentagesInEachCulture) {
    const struct {
        const char* culture;
        LanguageCode language;
        const char* optional;
        const char* fixed;
        const char* salary;
    } cases[] = {
        {"en-US", LanguageCode::EN, "12.5%", "12.50%", "-12.5/h"},
        {"es-ES", LanguageCode::ES, "12,5%", "12,50 %", "-12,5/h"},
        {"de-DE", LanguageCode::DE, "12,5%", "12,50 %", "-12,5/Std."},
    };
    for (const auto& c : cases) {
        // Made inside the loop, so one culture ends before the next begins.
        CultureScope scope(c.culture, c.culture, c.language);
        EXPECT_EQ(BrovanExtensionUtils::ToPercentageOptionalDecimals(0.125f, 2, true), c.optional) << c.culture;
        EXPECT_EQ(BrovanExtensionUtils::ToPercentageWithDecimals(0.125f, 2), c.fixed) << c.culture;
        EXPECT_EQ(BrovanExtensionUtils::FormatAsHourlySalary(12.5f), c.salary) << c.culture;
    }
    CultureScope english;
    EXPECT_EQ(BrovanExtensionUtils::ToPercentageOptionalDecimals(0.125f, 0, false), "13");
    EXPECT_EQ(BrovanExtensionUtils::ToPercentageOptionalDecimalsWithPrefix(0.5f, "+", 1), "+50%");
    // 1234.5 lies above 100, so it loses its decimals and the half rounds up to 1,235.
    EXPECT_EQ(BrovanExtensionUtils::FormatAsHourlySalary(1234.5f), "-1,235/h");
}

TEST(BrovanExtensionUtils, WholeNumbers) {
    CultureScope english;
    EXPECT_EQ(BrovanExtensionUtils::FormatAsInt(12345.9f), "12345");
    // Floor, not truncation: -0.5 goes down to -1, where a plain cast would give 0.
    EXPECT_EQ(BrovanExtensionUtils::FormatAsInt(-0.5f), "-1");
    EXPECT_EQ(BrovanExtensionUtils::FormatAsIntWithPrefix(7.2f, "x"), "x7");
    // NaN has no floor; the expected text is the lowest 32-bit integer.
    EXPECT_EQ(BrovanExtensionUtils::FormatAsInt(std::numeric_limits<float>::quiet_NaN()), "-2147483648");
    EXPECT_EQ(BrovanExtensionUtils::ToDotSeparatedWithPrefix(1234567, "+"), "+1,234,567");
}

} // namespace
