/*
 * Checks the texts NumberFormatter produces and the lookups by which CultureInfo picks a culture.
 * Most formatter tests pass a value, a format and a culture's NumberFormatInfo to Format and
 * compare the whole text, so separators, sign placement and rounding are pinned together. Other
 * tests alter a NumberFormatInfo of their own to reach grouping that the named cultures here don't
 * show. The last test changes the device locale and the current culture, which outlive a single
 * test, and therefore puts both back at its end.
 */
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Globalization/CultureInfo.h"
#include "Platform/Globalization/NumberFormatter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace {

using Platform::Globalization::CultureInfo;
using Platform::Globalization::NumberFormatInfo;
using Platform::Globalization::NumberFormatter;

// An unknown name fails the calling test through EXPECT_NE, yet the invariant culture's format is
// returned so the test can go on without dereferencing null. ASSERT_NE would not compile here,
// because it returns without a value.
const NumberFormatInfo& Culture(const std::string& name) {
    const CultureInfo* culture = CultureInfo::GetCulture(name);
    EXPECT_NE(culture, nullptr) << name;
    return culture ? culture->numberFormat() : CultureInfo::InvariantCulture().numberFormat();
}

// Works on a copy, so the invariant culture that other tests read keeps its own separator.
NumberFormatInfo SpaceFormat() {
    NumberFormatInfo info = CultureInfo::InvariantCulture().numberFormat();
    info.numberGroupSeparator = " ";
    return info;
}

// The space fr-FR groups with in the expected texts; an ordinary space would make those
// comparisons fail.
const std::string nbsp = "\u00A0";

struct DoubleCase {
    double value;
    const char* format;
    const char* culture;
    std::string expected;
};

// The rounding rows depend on two steps. The double nearest 1.005 lies slightly below it, so
// rounding it directly would give 1.00; taken to 15 significant digits it is 1.005 again, and the
// half then goes up to 1.01. Percentages are scaled before they are rounded: 0.12345 becomes
// 12.345 and then 12.35 with P2.
TEST(NumberFormatter, DoublesFollowTheFormatAndTheCulture) {
    const DoubleCase cases[] = {
        // Each culture's separators.
        {1234567.891, "N3", "en-US", "1,234,567.891"},
        {1234567.891, "N3", "es-ES", "1.234.567,891"},
        {1234567.891, "N3", "fr-FR", "1" + nbsp + "234" + nbsp + "567,891"},
        {1234567.891, "N3", "de-DE", "1.234.567,891"},
        {1234567.891, "N3", "", "1,234,567.891"},
        {1234.0, "N0", "es-ES", "1.234"}, // grouped from four digits on
        {12.0, "N", "en-US", "12.00"},    // the culture's two decimals
        // Rounding: half away from zero, after taking 15 significant digits.
        {2.5, "N0", "en-US", "3"},
        {-2.5, "N0", "en-US", "-3"},
        {0.125, "N2", "en-US", "0.13"},
        {1.005, "N2", "en-US", "1.01"},
        {999.5, "N0", "en-US", "1,000"},
        {99999999.9, "N0", "en-US", "100,000,000"},
        {-1234.5, "N0", "en-US", "-1,235"},
        // Zero and values that round to zero carry no sign.
        {0.0, "N2", "en-US", "0.00"},
        {-0.0, "N0", "en-US", "0"},
        {-0.001, "N2", "en-US", "0.00"},
        // Percentages: times 100 in the culture's pattern.
        {0.5, "P0", "en-US", "50%"},
        {0.5, "P0", "es-ES", "50 %"},
        {0.5, "P0", "", "50 %"},
        {0.5, "P0", "pt-BR", "50%"},
        {0.12345, "P2", "en-US", "12.35%"},
        {-0.1234, "P1", "en-US", "-12.3%"},
        {-0.1234, "P1", "de-DE", "-12,3 %"},
        {12.345, "P0", "en-US", "1,235%"},
        // Custom patterns.
        {12.5, "#,0.##", "en-US", "12.5"},
        {1234.567, "#,0.##", "en-US", "1,234.57"},
        {1234.567, "#,0.##", "fr-FR", "1" + nbsp + "234,57"},
        {1234.0, "#,0.##", "en-US", "1,234"},
        {0.004, "#,0.##", "en-US", "0"},
        {-0.004, "#,0.##", "en-US", "0"},
        {1234.0, "#0", "en-US", "1234"},
        {0.0, "#0", "en-US", "0"},
        {5.0, "00", "en-US", "05"},
        {-1.0, "00", "en-US", "-01"},
        {0.256, "0.0%", "en-US", "25.6%"},
        {7.0, "'#'0", "en-US", "#7"},
    };
    // The value, format and culture are streamed into the failure message, since all rows share
    // one assertion and its line alone would not tell which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormatter::Format(c.value, c.format, Culture(c.culture)), c.expected)
            << c.value << " " << c.format << " " << c.culture;
}

TEST(NumberFormatter, TheSpaceFormatGroupsWithASpace) {
    EXPECT_EQ(NumberFormatter::Format(1234567.5, "N1", SpaceFormat()), "1 234 567.5");
    EXPECT_EQ(NumberFormatter::Format(-1234567, "N0", SpaceFormat()), "-1 234 567");
}

// A float has its own overload because its digits past the seventh are noise once widened to
// double.
TEST(NumberFormatter, FloatsAreTakenToSevenSignificantDigits) {
    const NumberFormatInfo& en = Culture("en-US");
    EXPECT_EQ(NumberFormatter::Format(123.456789f, "N3", en), "123.457");
    // 999.999999 is 1000 as a float.
    EXPECT_EQ(NumberFormatter::Format(static_cast<float>(999.999999), "N3", en), "1,000.000");
    EXPECT_EQ(NumberFormatter::Format(0.1f, "N2", en), "0.10");
    // 16777217 is 2^24 + 1, which a float cannot hold, so the literal becomes 16777216. Seven
    // significant digits of that are 1677722 followed by a zero, hence 16,777,220.
    EXPECT_EQ(NumberFormatter::Format(16777217.0f, "N0", en), "16,777,220");
}

TEST(NumberFormatter, IntegersAreExact) {
    const NumberFormatInfo& en = Culture("en-US");
    // The magnitude of this value is one more than the largest long long, so it cannot simply be
    // negated. It also has 19 digits: taken to 15 as a double it would end in 780,000 instead of
    // 775,808.
    EXPECT_EQ(NumberFormatter::Format(std::numeric_limits<long long>::min(), "N0", en), "-9,223,372,036,854,775,808");
    EXPECT_EQ(NumberFormatter::Format(INT_MAX, "N0", Culture("de-DE")), "2.147.483.647");
    EXPECT_EQ(NumberFormatter::Format(7, "N2", en), "7.00");
    EXPECT_EQ(NumberFormatter::Format(100, "#,0", en), "100");
}

// Sizes count from the decimal point leftwards. With {3, 2} the digits 123456789 split into 789,
// then 56, 34 and 12. A final 0 ends the grouping instead of repeating, so {3, 0} cuts off 789 and
// leaves 123456 whole.
TEST(NumberFormatter, GroupSizesRepeatTheLastSize) {
    NumberFormatInfo info;
    info.numberGroupSizes = {3, 2};
    EXPECT_EQ(NumberFormatter::Format(123456789, "N0", info), "12,34,56,789");
    info.numberGroupSizes = {3, 0};
    EXPECT_EQ(NumberFormatter::Format(123456789, "N0", info), "123456,789");
}

// The symbol replaces the whole text: N2 adds no decimals to it and P0 no percent sign.
TEST(NumberFormatter, NonFiniteValuesUseTheCulturesSymbols) {
    const NumberFormatInfo& en = Culture("en-US");
    EXPECT_EQ(NumberFormatter::Format(std::nan(""), "N2", en), "NaN");
    EXPECT_EQ(NumberFormatter::Format(std::numeric_limits<double>::infinity(), "N2", en), "Infinity");
    EXPECT_EQ(NumberFormatter::Format(-std::numeric_limits<float>::infinity(), "P0", en), "-Infinity");
}

// The culture decides how a negative amount is shown: the invariant culture encloses it in
// parentheses and writes no minus, while the others here put the minus before everything else. A
// count in the format overrides the culture's, so C0 drops the two decimals en-US would write.
TEST(NumberFormatter, CurrencyFollowsTheCulturesSignPatternAndDigits) {
    const DoubleCase cases[] = {
        {1200.0, "C", "ja-JP", "\u00A51,200"}, // the yen is whole
        {1200.5, "C", "ja-JP", "\u00A51,201"},
        {-1200.0, "C", "ja-JP", "-\u00A51,200"},
        {4.99, "C", "en-US", "$4.99"},
        {-4.99, "C", "en-US", "-$4.99"},
        {1234.5, "C", "de-DE", "1.234,50 \u20AC"},
        {-1234.5, "C", "de-DE", "-1.234,50 \u20AC"},
        {19.9, "C", "pt-BR", "R$ 19,90"},
        {-19.9, "C", "pt-BR", "-R$ 19,90"},
        {7.0, "C0", "en-US", "$7"},
        {-7.0, "C", "", "(\u00A47.00)"},
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(NumberFormatter::Format(c.value, c.format, Culture(c.culture)), c.expected)
            << c.value << " " << c.format << " " << c.culture;
}

TEST(NumberFormatter, AnUnknownStandardFormatIsLoggedAndWrittenInFull) {
    // The capture has to exist before Format runs, so that the error is logged while it is
    // listening.
    Platform::Engine::LogCapture log;
    // Only the grouping is dropped; the decimal comma still comes from de-DE.
    EXPECT_EQ(NumberFormatter::Format(-1234.5, "X2", Culture("de-DE")), "-1234,5");
    EXPECT_TRUE(log.Contains("Unsupported number format \"X2\"", Platform::Engine::LogType::Error));
}

// A bare language maps to one specific culture whatever its case, a specific name maps to itself,
// and an unknown language gives null.
TEST(CultureInfo, SpecificCulturesComeFromLanguages) {
    EXPECT_EQ(CultureInfo::CreateSpecificCulture("es")->name(), "es-ES");
    EXPECT_EQ(CultureInfo::CreateSpecificCulture("PT")->name(), "pt-BR");
    EXPECT_EQ(CultureInfo::CreateSpecificCulture("de-DE")->name(), "de-DE");
    EXPECT_EQ(CultureInfo::CreateSpecificCulture("ja")->name(), "ja-JP");
    EXPECT_EQ(CultureInfo::CreateSpecificCulture("xx"), nullptr);
    const CultureInfo* spanish = nullptr;
    for (const CultureInfo& c : CultureInfo::GetCultures())
        if (c.englishName() == "Spanish") spanish = &c;
    // ASSERT stops the test here when no culture matched, before the pointer is dereferenced
    // below.
    ASSERT_NE(spanish, nullptr);
    EXPECT_TRUE(spanish->isNeutralCulture());
    EXPECT_EQ(spanish->twoLetterISOLanguageName(), "es");
}

TEST(CultureInfo, TheCurrentCultureFollowsTheDeviceUntilSet) {
    using Platform::Engine::Device;
    // The rows cover an underscore with an encoding suffix, a region without a culture of its own
    // (fr-CA takes fr-FR), an unknown language, which gives the invariant culture with its empty
    // name, and the plain "C" locale, which gives en-US.
    const struct {
        const char* locale;
        const char* culture;
    } cases[] = {{"fr_FR.UTF-8", "fr-FR"}, {"fr-CA", "fr-FR"}, {"xx-YY", ""}, {"C", "en-US"}};
    for (const auto& c : cases) {
        Device::SetLocale(c.locale);
        // Drops the culture left from the previous row so that the next read follows the new
        // locale.
        CultureInfo::ResetCurrentCulture();
        EXPECT_EQ(CultureInfo::CurrentCulture().name(), c.culture) << c.locale;
    }
    CultureInfo::SetCurrentCulture(*CultureInfo::GetCulture("de-DE"));
    EXPECT_EQ(CultureInfo::CurrentCulture().name(), "de-DE");
    // The locale goes back first, so that a culture chosen after the reset follows the real device
    // and not the last row's locale.
    Device::ResetLocale();
    CultureInfo::ResetCurrentCulture();
}

} // namespace
