/*
 * Checks the inclusive bounds of Range and the unit conversions of TimeUtils, including a result
 * too large for int. Range is tried with int, float and string, since it works on any type that
 * CompareValues can order.
 */
#include "Modules/Utils/Runtime/Primary/Range.h"
#include "Modules/Utils/Runtime/Primary/TimeUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using Tamsel::Brovan::Utils::Range;
using Tamsel::Brovan::Utils::TimeUtils;

TEST(Range, BothEndsAreInside) {
    const Range<int> range(2, 5);
    const struct {
        int value;
        bool contained;
        int comparison; // sign only
    } cases[] = {{1, false, -1}, {2, true, 0}, {4, true, 0}, {5, true, 0}, {6, false, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(range.ContainsValue(c.value), c.contained) << c.value;
        const int comparison = range.CompareTo(c.value);
        // Reduces the result to -1, 0 or 1, because below Min only the sign is promised.
        EXPECT_EQ((comparison > 0) - (comparison < 0), c.comparison) << c.value;
    }
    // Above Max the exact value is fixed at 1.
    EXPECT_EQ(range.CompareTo(6), 1);
    EXPECT_EQ(Range<float>(0.5f, 1.5f).Max(), 1.5f);
    EXPECT_TRUE(Range<std::string>("b", "d").ContainsValue("c"));
}

TEST(TimeUtils, ConversionsBetweenSecondsAndLargerUnits) {
    EXPECT_EQ(TimeUtils::MinutesToSeconds(3), 180);
    EXPECT_EQ(TimeUtils::HoursToSeconds(2), 7200);
    EXPECT_EQ(TimeUtils::DaysToSeconds(2), 172800);
    // Computed in 64 bits, so the expected value does not overflow itself.
    EXPECT_EQ(TimeUtils::DaysToSeconds(24856), 24856 * 86400LL - (1LL << 32)); // wraps silently
    EXPECT_FLOAT_EQ(TimeUtils::SecondsToMinutes(90), 1.5f);
    EXPECT_FLOAT_EQ(TimeUtils::SecondsToHours(5400), 1.5f);
    EXPECT_FLOAT_EQ(TimeUtils::SecondsToDays(43200), 0.5f);
}

} // namespace
