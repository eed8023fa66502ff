/*
 * Tests the choice and the dating of the notifications without a game scene. Fixture builds
 * sources that return fixed waits and a fixed noon, and Made runs Generate on them and turns each
 * notification into a short string, so one comparison covers kind, order and time. The failure
 * tests replace a single source with one that throws.
 */
#include "Game/Gacha/BrovanGachaSpinSystem.h"
#include "Game/Notifications/BrovanLocalNotificationGenerator.h"
#include "Platform/Engine/Log.h"
#include "Platform/Localization/Localization.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Game::Notifications::BrovanLocalNotificationGenerator;
using Strings = std::vector<std::string>;
using Sources = BrovanLocalNotificationGenerator::Sources;

// 2026-01-05 12:00 on the device.
const Platform::DateTime Noon = Platform::DateFromUnixSeconds(1'767'614'400);

// The lists are captured by copy, so the sources stay valid after the arguments are gone.
// Designated initialisers must follow the order in which Sources declares its fields.
Sources Fixture(std::vector<float> builds, std::int32_t spin, float draft, std::vector<float> investigations) {
    return {.buildTimesLeft = [builds] { return builds; },
            .secondsToFreeSpin = [spin] { return spin; },
            .draftTimeLeft = [draft] { return draft; },
            .investigationTimesLeft = [investigations] { return investigations; },
            .localNow = [] { return Noon; }};
}

// Each notification as "<tracking type> +<seconds after noon>".
Strings Made(const Sources& sources) {
    // The time comes from the finished date, after any move out of the night. The longest wait in
    // the table, 7200 seconds, ends at 14:00, so its cases come out unmoved.
    Strings made;
    for (const auto& notification : BrovanLocalNotificationGenerator::Generate([&] { return sources; }))
        made.push_back(
            notification->trackingType + " +" +
            std::to_string(std::chrono::duration_cast<std::chrono::seconds>(notification->date - Noon).count()));
    return made;
}

TEST(BrovanLocalNotificationGenerator, GivesOneOfEachKindForTheEarliestWaitThatIsWorthIt) {
    // A huge wait would pass the one-minute bound, so the table needs a case of its own for this
    // value.
    const std::int32_t never = Tamsel::Brovan::Game::Gacha::BrovanGachaSpinSystem::NEVER;
    struct Case {
        const char* name;
        Sources sources;
        Strings made;
    } cases[] = {
        {"nothing under way", Fixture({}, 0, 0, {}), {}},
        {"the earlier of two builds", Fixture({300, 120, 0}, 0, 0, {}), {"ZONE_BUILDING_ENDED +120"}},
        {"a build however close", Fixture({5}, 0, 0, {}), {"ZONE_BUILDING_ENDED +5"}},
        {"a spin a minute ahead", Fixture({}, 60, 0, {}), {}},
        {"a spin a second later", Fixture({}, 61, 0, {}), {"GACHA_AVAILABLE +61"}},
        {"a spin without a free launch", Fixture({}, never, 0, {}), {}},
        {"a draft a minute ahead", Fixture({}, 0, 60, {}), {}},
        {"a draft later", Fixture({}, 0, 3000, {}), {"DRAFT_NEXT_ROLL +3000"}},
        {"investigations of 30 and 400 s", Fixture({}, 0, 0, {30, 400}), {"INVESTIGATION_ENDED +400"}},
        {"an investigation of 30 s alone", Fixture({}, 0, 0, {30}), {}},
        {"all four, in order",
         Fixture({90}, 7200, 1800, {600, 900}),
         {"ZONE_BUILDING_ENDED +90", "GACHA_AVAILABLE +7200", "DRAFT_NEXT_ROLL +1800", "INVESTIGATION_ENDED +600"}},
    };
    // The case's name goes into the message, as the line number is the same for every case.
    for (const Case& c : cases) EXPECT_EQ(Made(c.sources), c.made) << c.name;
}

TEST(BrovanLocalNotificationGenerator, ItsTextsAreItsKeysInTheNativeSheetAndItsNightsMoveToMorning) {
    // 12:00 and 13 h 30 min: 01:30, delivered at 08:30.
    const auto made = BrovanLocalNotificationGenerator::Generate([] { return Fixture({13.5f * 3600}, 0, 0, {}); });
    ASSERT_EQ(made.size(), 1u);
    using Platform::Localization::Localization;
    // The expected texts come from the same look-up, so the test holds whatever the wording or
    // language.
    EXPECT_EQ(made[0]->title, Localization::GetText("ZONE_BUILDING_ENDED_TITLE", "NATIVE"));
    EXPECT_EQ(made[0]->subTitle, Localization::GetText("ZONE_BUILDING_ENDED_TICKER", "NATIVE"));
    // If the look-up gave back its key, both sides of the title check above would still be equal;
    // this catches that.
    EXPECT_NE(made[0]->title, "ZONE_BUILDING_ENDED_TITLE") << "the shipped tables have it";
    EXPECT_EQ((std::pair{made[0]->dictionaryId, made[0]->isInDictionary}), (std::pair{-1, false}));
    // 20 h 30 min after noon is 08:30 the next day, seven hours later than the wait itself would
    // end.
    EXPECT_EQ(made[0]->date, Noon + std::chrono::hours(20) + std::chrono::minutes(30));
}

// A failing step keeps what the steps before it made; failing to find the systems makes nothing.
TEST(BrovanLocalNotificationGenerator, AFailingStepEndsTheWalkWithWhatWasMadeBefore) {
    // Made before the first call to Generate, so that it sees the errors logged by all of them.
    Platform::Engine::LogCapture log;
    EXPECT_TRUE(
        BrovanLocalNotificationGenerator::Generate([]() -> Sources { throw std::runtime_error("no zones"); }).empty());
    // Each of the four waits is long enough to be announced, so whatever is absent below is absent
    // because of the failure.
    Sources failingBuilds = Fixture({120}, 600, 600, {600});
    failingBuilds.buildTimesLeft = []() -> std::vector<float> { throw std::runtime_error("zones gone"); };
    // The spin, the draft and the investigation are due as well, yet none is made: a failing step
    // ends the walk and isn't just skipped.
    EXPECT_EQ(Made(failingBuilds), Strings{});
    Sources failingDraft = Fixture({120}, 600, 600, {600});
    failingDraft.draftTimeLeft = []() -> float { throw std::runtime_error("draft gone"); };
    // The build and the spin come before the draft and stay; the investigation after it is lost.
    EXPECT_EQ(Made(failingDraft), (Strings{"ZONE_BUILDING_ENDED +120", "GACHA_AVAILABLE +600"}));
    EXPECT_TRUE(log.Contains("draft gone", Platform::Engine::LogType::Error));
}

} // namespace
