// The stars as the global bonus over a statistics store held in memory, and the demo's rank rows.
#include "Core/Game/Audio/ISoundService.h"
#include "Game/Prestige/BrovanPrestigeService.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/Bonuses/Runtime/Secondary/IBonusesEventsListener.h"
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"
#include "packages/statistics/Runtime/Secondary/HeldStatisticsRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Game::Prestige::BrovanPrestigeService;
using Strings = std::vector<std::string>;

// One object plays the bonus listener, the sound service and the saver, so their calls land in a
// single list and a test can check the order across all three.
struct Trace : Tamsel::Brovan::Bonuses::IBonusesEventsListener,
               Tamsel::Core::Audio::ISoundService,
               Tamsel::Brovan::Game::IGameSaver {
    void OnBonusUpdated(const std::string& name, float value) override {
        lines.push_back(name + " " + std::to_string(value));
    }
    void SetVolume(float) override {}
    float SavedVolume() const override { return 1; }
    void PlaySound(const std::string& name) override { lines.push_back("sound " + name); }
    bool IsMuted() const override { return false; }
    void SetMuted(bool) override {}
    void SaveGame(bool force) override { lines.push_back(force ? "forced save" : "save"); }
    Strings lines;
};

class BrovanPrestigeServiceTest : public ::testing::Test {
protected:
    Tamsel::Statistics::HeldStatisticsRecord store;
    // The one record fills both of the system's parameters. Members are built in declaration
    // order, so the store, the trace and the bonuses must stay above whatever takes them.
    Tamsel::Statistics::StatisticsSystem statistics{store, store};
    Trace trace;
    Tamsel::Brovan::Bonuses::BonusesSystem bonuses{statistics, trace};
    BrovanPrestigeService prestige{{bonuses, trace, trace}};
};

TEST_F(BrovanPrestigeServiceTest, ThePrestigeIsTheWholeStarsCachedAtEachRefresh) {
    EXPECT_EQ(prestige.BonusName(), "GLOBAL_PRESTIGE");
    EXPECT_EQ(prestige.CurrentPrestige(), -1) << "before the first refresh";
    struct Case {
        float stars;
        std::int32_t prestige;
    };
    // Fractions are cut, not rounded: 2.99 gives 2. Below zero counts as 0, and 1e20, too large
    // for 32 bits, stops at the highest value, 2147483647.
    const Case cases[] = {{0.0f, 0}, {2.99f, 2}, {3.0f, 3}, {-0.5f, 0}, {1e20f, 2147483647}};
    for (const Case& c : cases) {
        statistics.SetFloat("GLOBAL_PRESTIGE", c.stars);
        // The prestige is read from a cache, so each new star count needs another refresh before
        // it is checked.
        prestige.Initialize();
        EXPECT_EQ(prestige.CurrentPrestige(), c.prestige) << c.stars;
    }
}

TEST_F(BrovanPrestigeServiceTest, AStarIsAddedHeardPlayedSavedAndCounted) {
    statistics.SetFloat("GLOBAL_PRESTIGE", 1.5f);
    prestige.AddStar();
    // The order matters here: the new bonus is announced first, then the sound plays, then a save
    // that is not forced is asked for. The value shows six decimals because std::to_string prints
    // floats that way.
    EXPECT_EQ(trace.lines, (Strings{"GLOBAL_PRESTIGE 2.500000", "sound ui_get_star", "save"}));
    EXPECT_EQ(statistics.GetFloat("GLOBAL_PRESTIGE"), 2.5f);
    // Initialize was not called, so adding the star must refresh the cache by itself: 1.5 + 1 =
    // 2.5, cut to 2.
    EXPECT_EQ(prestige.CurrentPrestige(), 2);
}

} // namespace
