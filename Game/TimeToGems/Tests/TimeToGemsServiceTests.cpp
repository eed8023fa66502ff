/*
 * Checks gem prices against small tables whose results can be worked out by hand, then checks
 * which settings texts the parser accepts. The price tests go through ExpectPrices, which builds
 * one service per table; the last test reads settings without pricing anything.
 */
#include "Game/TimeToGems/TimeToGemsService.h"
#include "Platform/Settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tamsel::Brovan::Game::TimeToGems::TimeToGemsService;

struct PriceCase {
    float seconds;
    int gems;
};

// The service keeps a reference to the settings, not a copy; a table written in the call lives
// until the call returns, which is long enough.
void ExpectPrices(const TimeToGemsService::Settings& settings, std::initializer_list<PriceCase> cases) {
    const TimeToGemsService service(settings);
    for (const PriceCase& c : cases) EXPECT_EQ(service.GetGemsCost(c.seconds), c.gems) << c.seconds << " s";
}

TEST(TimeToGemsService, PricesOnTheLineBetweenTwoPointsAndHoldsTheEndsOutside) {
    // 1830 s is exactly 10.5 gems, which goes to the even 10; 2000 s is 11.41.
    ExpectPrices({{60, 3600}, {1, 20}}, {{10, 1}, {60, 1}, {1830, 10}, {2000, 11}, {3600, 20}, {86400, 20}, {-5, 1}});
}

TEST(TimeToGemsService, AThreePointTableUsesTheSegmentHoldingTheTimeAndAnInnerPointExactly) {
    // 7200 s lies on the second segment: 20 + 3600 * 80 / 82800 = 23.48, so 23.
    ExpectPrices({{60, 3600, 86400}, {1, 20, 100}}, {{3600, 20}, {7200, 23}, {43200, 58}, {86400, 100}, {100000, 100}});
}

TEST(TimeToGemsService, TwoPointsOfEqualSecondsPriceAtTheLowerPointInsteadOfDividingByZero) {
    // At 600 the scan finds point 2 from above and point 1 from below: a segment of no width.
    ExpectPrices({{60, 600, 600, 3600}, {1, 5, 9, 20}}, {{600, 9}, {300, 3}, {3600, 20}});
    // At 10 s both ends fall on the first point, at 9000 s on the last, so the equal seconds are
    // never divided by.
    ExpectPrices({{600, 600}, {5, 9}}, {{600, 9}, {10, 5}, {9000, 9}});
}

TEST(TimeToGemsService, AnEmptyTableCostsNothing) { ExpectPrices({}, {{0, 0}, {3600, 0}}); }

TEST(TimeToGemsService, TheSettingsFileIsRefusedWithUnequalListsOrSecondsGoingDown) {
    using Platform::Settings::SettingsFile;
    struct Case {
        const char* text;
        bool accepted;
    };
    // Equal neighbours pass, as only a decrease is refused.
    for (const Case& c : {Case{R"({"secondsIntervals": [60, 3600], "gemsPerSecondsIntervals": [1, 20]})", true},
                          Case{R"({"secondsIntervals": [60, 60], "gemsPerSecondsIntervals": [1, 20]})", true},
                          Case{R"({"secondsIntervals": [60, 3600], "gemsPerSecondsIntervals": [1]})", false},
                          Case{R"({"secondsIntervals": [3600, 60], "gemsPerSecondsIntervals": [20, 1]})", false}}) {
        std::string error;
        EXPECT_EQ(SettingsFile::Parse<TimeToGemsService::Settings>(c.text, "test", error).has_value(), c.accepted)
            << c.text << ": " << error;
    }
    std::string error;
    const auto shipped = SettingsFile::Load<TimeToGemsService::Settings>("TimeToGemsSettings", error);
    ASSERT_TRUE(shipped) << error;
    // An empty table would parse, since its lists have equal lengths, yet price every wait at 0.
    EXPECT_FALSE(shipped->secondsIntervals.empty());
}

} // namespace
