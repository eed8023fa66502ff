/*
 * Pins the exact texts of the amount and duration helpers, and with them the rules for thresholds,
 * rounding, separators, unit names and signs. Most tests run a table of inputs and expected texts
 * inside a CultureScope, which sets the shared device locale, current culture and localisation
 * language and resets them when it is destroyed. The expected texts depend on that state, so the
 * scope has to be built before the first text is formatted. The last test needs no scope because
 * it checks numbers, not texts.
 */
#include "Core/Game/Utils/DoubleExtensions.h"
#include "Core/Game/Utils/ExtensionsUtil.h"
#include "Core/Game/Utils/FloatExtensions.h"
#include "Core/Game/Utils/IntExtensions.h"
#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Core/Game/Utils/Tests/CultureScope.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

namespace {

using namespace Tamsel::Core::Game::Utils;
using Platform::Localization::LanguageCode;
using Testing::CultureScope;
using TIME_UNIT = TimeExtensionsUtil::TIME_UNIT;

// The French group separator. It looks like a plain space in a failure message but does not
// compare equal to one.
const std::string nbsp = "\u00A0";

TEST(AmountTexts, EnglishAmountsAroundEveryThreshold) {
    // Has to stay a named local: an unnamed temporary would be destroyed at the end of this line
    // and reset the cultures before the checks run.
    CultureScope english;
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0.0, "0.00"},
        {42.5, "42.50"}, // two decimals below 100
        {99.999, "100.00"},
        {-5.0, "-5.00"}, // negative amounts are below 100 too
        {-2500000.0, "-2,500,000.00"},
        {100.0, "100"},
        {1234567.0, "1,234,567"},
        {99999999.9, "100,000,000"}, // still in full
        {100000000.0, "100.000M"},   // the threshold itself is scaled
        {123456789.0, "123.457M"},
        {999999999.0, "1,000.000M"}, // 999.999999 is 1000 as a float
        {1e9, "1.000B"},
        {1.5e12, "1.500T"},
        {1e120, "1.000Nt"}, // the last named unit
        {999.99999999e120, "A lot!"},
        {1e150, "A lot!"},
        {std::numeric_limits<double>::infinity(), "A lot!"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtensionsUtil::ToShortUnitWithUnits(c.value), c.expected) << c.value;
}

TEST(AmountTexts, EachCulturesSeparators) {
    const struct {
        const char* locale;
        LanguageCode language;
        // Strings rather than character pointers, because the French row joins its text from
        // pieces and the table has to own the result.
        std::string small, full, scaled, lot;
    } cases[] = {
        {"en-US", LanguageCode::EN, "42.50", "1,234,568", "123.457M", "A lot!"},
        {"es-ES", LanguageCode::ES, "42,50", "1.234.568", "123,457M", "¡Muchísimo!"},
        {"fr-FR", LanguageCode::FR, "42,50", "1" + nbsp + "234" + nbsp + "568", "123,457M", "Énormément !"},
        {"de-DE", LanguageCode::DE, "42,50", "1.234.568", "123,457M", "Unmengen!"},
    };
    for (const auto& c : cases) {
        // Each row gets its own scope, destroyed before the next row starts, so no cached format
        // of one culture reaches the next.
        CultureScope scope(c.locale, c.locale, c.language);
        EXPECT_EQ(ExtensionsUtil::ToShortUnitWithUnits(42.5), c.small) << c.locale;
        // The fraction .891 rounds the last digit up from 7 to 8, so a helper that cut off the
        // decimals would fail here.
        EXPECT_EQ(ExtensionsUtil::ToShortUnitWithUnits(1234567.891), c.full) << c.locale;
        EXPECT_EQ(ExtensionsUtil::ToShortUnitWithUnits(123456789.0), c.scaled) << c.locale;
        EXPECT_EQ(ExtensionsUtil::ToShortUnitWithUnits(1e130), c.lot) << c.locale;
    }
}

// The two cultures swap the roles of dot and comma, so each expected text shows which of the
// formats was used.
TEST(AmountTexts, FullValuesUseTheDeviceLanguageAndScaledOnesTheCurrentCulture) {
    // A Spanish phone running under an English culture.
    CultureScope scope("es-ES", "en-US", LanguageCode::EN);
    // Amounts from 100 up lose their decimals: 1234.5 rounds to 1235, and the dot is the Spanish
    // group separator.
    EXPECT_EQ(ExtensionsUtil::ToShortUnitWithUnits(1234.5), "1.235");
    EXPECT_EQ(ExtensionsUtil::ToShortUnitWithUnits(123456789.0), "123.457M");
    // The same digits as for 1234.5 above, but here the dot is the English decimal point:
    // 1234567891 / 1e9 is about 1.235.
    EXPECT_EQ(ExtensionsUtil::ToShortUnitWithUnits(1234567891.0), "1.235B");
    // Doubles follow the device language while floats and ints follow the current culture, so
    // 1234.5 reads differently here and on the next line.
    EXPECT_EQ(DoubleExtensions::ToDotSeparated(1234.5, "N1"), "1.234,5");
    EXPECT_EQ(FloatExtensions::ToDotSeparated(1234.5f, "N1"), "1,234.5");
    EXPECT_EQ(IntExtensions::ToDotSeparated(1234, "N0"), "1,234");
    EXPECT_EQ(IntExtensions::ToSpaceSeparated(1234567, "N0"), "1 234 567");
    // The space format is based on the invariant culture, so the decimal point stays a dot on a
    // Spanish device too.
    EXPECT_EQ(DoubleExtensions::ToSpaceSeparated(1234.5, "N1"), "1 234.5");
}

TEST(AmountTexts, EveryOperationWritesItsNumberAndUnit) {
    CultureScope english;
    using Operation = std::string (*)(double, std::string&);
    // The input 42.5 tells the similar operations apart: ToShortNoDecimalsInUnit drops decimals
    // only once an amount is scaled and keeps "42.50", while ToShortNeverDecimalsInUnit gives
    // "43". The scaled 2.5 becoming "3" shows that halves round away from zero, not to the even
    // digit. For 1e130 the per-second text stands alone, without the "/sec" suffix.
    const struct {
        const char* name;
        Operation operation;
        double value;
        const char* text;
        const char* unit;
    } cases[] = {
        {"ToShortUnit", ExtensionsUtil::ToShortUnit, 42.5, "42.50", ""},
        {"ToShortUnit", ExtensionsUtil::ToShortUnit, 123456789.0, "123.457", "M"},
        {"ToShortNoDecimalsUnit", ExtensionsUtil::ToShortNoDecimalsUnit, 42.5, "43", ""},
        {"ToShortNoDecimalsUnit", ExtensionsUtil::ToShortNoDecimalsUnit, 123456789.0, "123", "M"},
        {"ToShortNoDecimalsInUnit", ExtensionsUtil::ToShortNoDecimalsInUnit, 42.5, "42.50", ""},
        {"ToShortNoDecimalsInUnit", ExtensionsUtil::ToShortNoDecimalsInUnit, 123456789.0, "123", "M"},
        {"ToShortNeverDecimalsInUnit", ExtensionsUtil::ToShortNeverDecimalsInUnit, 42.5, "43", ""},
        {"ToShortNeverDecimalsInUnit", ExtensionsUtil::ToShortNeverDecimalsInUnit, 1.5e9, "2", "B"},
        {"ToLongUnit", ExtensionsUtil::ToLongUnit, 50.0, "50.00", ""},
        {"ToLongUnit", ExtensionsUtil::ToLongUnit, 1e9, "1.000", "billion"},
        {"ToLongNoDecimalsUnit", ExtensionsUtil::ToLongNoDecimalsUnit, 2.5e9, "3", "billion"},
        {"ToPerSecondUnit", ExtensionsUtil::ToPerSecondUnit, 42.5, "42.50", "/sec"},
        {"ToPerSecondUnit", ExtensionsUtil::ToPerSecondUnit, 123456789.0, "123.457", "M/sec"},
        {"ToPerSecondUnit", ExtensionsUtil::ToPerSecondUnit, 1e130, "A lot!", ""},
        {"ToNoDecimalsPerMinuteUnit", ExtensionsUtil::ToNoDecimalsPerMinuteUnit, 42.5, "43", "/min"},
        {"ToNoDecimalsPerMinuteUnit", ExtensionsUtil::ToNoDecimalsPerMinuteUnit, 2e9, "2", "B/min"},
    };
    for (const auto& c : cases) {
        // Filled beforehand so that an operation which never writes its unit fails, even for
        // amounts that have none.
        std::string unit = "stale";
        EXPECT_EQ(c.operation(c.value, unit), c.text) << c.name << " " << c.value;
        EXPECT_EQ(unit, c.unit) << c.name << " " << c.value;
    }
    // The scale is lost with the unit: 123 here means 123 million, so the text is no use for
    // comparing amounts.
    EXPECT_EQ(ExtensionsUtil::ToNoDecimalsNoUnit(123456789.0), "123");
    EXPECT_EQ(ExtensionsUtil::ToNoDecimalsNoUnit(42.5), "43");
}

TEST(AmountTexts, LongNamesArePluralUnlessTheScaledValueIsExactlyOne) {
    CultureScope french("fr-FR", "fr-FR", LanguageCode::FR);
    std::string unit;
    EXPECT_EQ(ExtensionsUtil::ToLongUnit(1e9, unit), "1,000");
    EXPECT_EQ(unit, "milliard"); // CM_BILLION
    EXPECT_EQ(ExtensionsUtil::ToLongUnit(2e9, unit), "2,000");
    EXPECT_EQ(unit, "milliards"); // CM_BILLIONS
    // The scaled value is 1.000000001. A float would round that to 1, so the singular would come
    // back if the choice were made in float precision.
    EXPECT_EQ(ExtensionsUtil::ToLongUnit(1000000001.0, unit), "1,000");
    EXPECT_EQ(unit, "milliards"); // shown as 1,000 but not exactly 1
    EXPECT_EQ(ExtensionsUtil::GetShortName(ExtensionsUtil::UNIT::QUATTORDECILLION), "qd");
    EXPECT_EQ(ExtensionsUtil::GetShortName(ExtensionsUtil::UNIT::A_LOT), "[X]");
    // MAX_UNIT has no name and throws, while A_LOT just above still answers a text.
    EXPECT_THROW(ExtensionsUtil::GetShortName(ExtensionsUtil::UNIT::MAX_UNIT), std::out_of_range);
}

TEST(DurationTexts, ShortTextsSkipEmptyUnitsAndStopAtTheLimit) {
    CultureScope english;
    const struct {
        int seconds;
        // The largest number of units shown, counted from the highest one; -1 shows them all.
        int limit;
        // Both bounds are included. Time above the highest unit is folded into it: 90061 seconds
        // are 86400 + 3600 + 60 + 1, which up to HOUR gives 24 + 1 = 25h. Time below the lowest
        // unit is cut off, not rounded: 59 seconds down to MINUTE give "0m".
        TIME_UNIT lowest, highest;
        const char* expected;
    } cases[] = {
        {3725, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY, "1h 2m 5s"},
        {3725, 2, TIME_UNIT::SECOND, TIME_UNIT::DAY, "1h 2m"},
        {3600, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY, "1h"},
        {0, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY, "0s"},
        {59, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY, "59s"},
        {60, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY, "1m"},
        {86399, 3, TIME_UNIT::SECOND, TIME_UNIT::DAY, "23h 59m 59s"},
        {86400, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY, "1d"},
        {90061, 2, TIME_UNIT::SECOND, TIME_UNIT::DAY, "1d 1h"},
        {90061, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY, "1d 1h 1m 1s"},
        {86405, 2, TIME_UNIT::SECOND, TIME_UNIT::DAY, "1d 5s"}, // skipped units do not count
        {90061, -1, TIME_UNIT::SECOND, TIME_UNIT::HOUR, "25h 1m 1s"},
        {59, -1, TIME_UNIT::MINUTE, TIME_UNIT::DAY, "0m"}, // the lowest unit shows 0 when alone
        {3725, -1, TIME_UNIT::MINUTE, TIME_UNIT::DAY, "1h 2m"},
        {-3725, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY, "-1h 2m 5s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeExtensionsUtil::ToShortReadableTime(c.seconds, c.limit, c.lowest, c.highest), c.expected)
            << c.seconds << " limit " << c.limit;
    // The float overload cuts the fraction off; rounding would give 60 seconds and the text "1m".
    EXPECT_EQ(TimeExtensionsUtil::ToShortReadableTime(59.9f, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY), "59s");
}

// The last check splits 2147483648 seconds into 596523 hours, 14 minutes and 8 seconds. That count
// is one more than the largest int, so the sign of the smallest int cannot be removed in int
// arithmetic.
TEST(DurationTexts, LongTextsAndClocks) {
    CultureScope english;
    EXPECT_EQ(TimeExtensionsUtil::ToLongReadableTime(61, -1, TIME_UNIT::SECOND, TIME_UNIT::HOUR), "1 minute 1 second");
    EXPECT_EQ(TimeExtensionsUtil::ToLongReadableTime(7200, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY), "2 hours");
    EXPECT_EQ(TimeExtensionsUtil::ToLongReadableTime(0, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY), "0 seconds");
    // 172861 is 2 * 86400 + 61: the hours are empty and skipped, the minute takes the second place
    // and the limit drops the last second.
    EXPECT_EQ(TimeExtensionsUtil::ToLongReadableTime(172861, 2, TIME_UNIT::SECOND, TIME_UNIT::DAY), "2 days 1 minute");

    // Unlike the texts above, a clock keeps its empty units and pads the minutes and seconds to
    // two digits. Hours run on past 24, and a negative time gets one minus sign in front.
    const struct {
        int seconds;
        const char* expected;
    } clocks[] = {{3725, "1:02:05"}, {65, "0:01:05"}, {0, "0:00:00"}, {90061, "25:01:01"}, {-65, "-0:01:05"}};
    for (const auto& c : clocks)
        EXPECT_EQ(TimeExtensionsUtil::ToCronometer(c.seconds, TIME_UNIT::SECOND, TIME_UNIT::HOUR), c.expected)
            << c.seconds;
    EXPECT_EQ(TimeExtensionsUtil::ToCronometer(65.7f, TIME_UNIT::SECOND, TIME_UNIT::HOUR), "0:01:05");
    // An infinite time counts as the smallest int.
    EXPECT_EQ(
        TimeExtensionsUtil::ToCronometer(std::numeric_limits<float>::infinity(), TIME_UNIT::SECOND, TIME_UNIT::HOUR),
        "-596523:14:08");
}

TEST(DurationTexts, UnitNamesAreLocalised) {
    const struct {
        LanguageCode language;
        const char* shortText;
        const char* longText;
    } cases[] = {
        {LanguageCode::EN, "1d 1h 1m 1s", "1 day 2 hours"},
        {LanguageCode::ES, "1d 1h 1m 1s", "1 día 2 horas"},
        {LanguageCode::FR, "1j 1h 1min 1s", "1 jour 2 heures"},
        {LanguageCode::DE, "1T 1h 1m 1s", "1 Tag 2 Stunden"},
    };
    for (const auto& c : cases) {
        // Device and culture stay English in each row, so the differences can come only from the
        // localisation language.
        CultureScope scope("en-US", "en-US", c.language);
        EXPECT_EQ(TimeExtensionsUtil::ToShortReadableTime(90061, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY), c.shortText);
        // 93600 is 86400 + 2 * 3600, which puts a singular and a plural name into one text.
        EXPECT_EQ(TimeExtensionsUtil::ToLongReadableTime(93600, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY), c.longText);
    }
}

TEST(DurationTexts, SpansAndUnitTables) {
    using namespace std::chrono;
    // Each unit gets a different count, so a mix-up of units shows. The extra half second must not
    // change the seconds, which stay 4.
    const Platform::TimeSpan span = days(1) + hours(2) + minutes(3) + seconds(4) + milliseconds(500);
    EXPECT_EQ(TimeExtensionsUtil::GetTimeLapsed(span, TIME_UNIT::SECOND), 4);
    EXPECT_EQ(TimeExtensionsUtil::GetTimeLapsed(span, TIME_UNIT::MINUTE), 3);
    EXPECT_EQ(TimeExtensionsUtil::GetTimeLapsed(span, TIME_UNIT::HOUR), 2);
    EXPECT_EQ(TimeExtensionsUtil::GetTimeLapsed(span, TIME_UNIT::DAY), 1);
    // The total is the whole span measured in one unit, fraction included (90 / 60 = 1.5), where
    // GetTimeLapsed gives only that unit's own part.
    EXPECT_DOUBLE_EQ(TimeExtensionsUtil::GetTotalTimeLapsed(seconds(90), TIME_UNIT::MINUTE), 1.5);
    EXPECT_DOUBLE_EQ(TimeExtensionsUtil::GetTotalTimeLapsed(hours(36), TIME_UNIT::DAY), 1.5);
    // An invalid unit answers 0 here but throws in GetTimeUnitDuration below, so callers cannot
    // expect the same handling from both.
    EXPECT_DOUBLE_EQ(TimeExtensionsUtil::GetTotalTimeLapsed(span, TIME_UNIT::MAX_TIME_UNIT), 0.0);
    EXPECT_EQ(TimeExtensionsUtil::GetTimeUnitDuration(TIME_UNIT::DAY), 86400);
    EXPECT_THROW(TimeExtensionsUtil::GetTimeUnitDuration(TIME_UNIT::MAX_TIME_UNIT), std::out_of_range);
}

} // namespace
