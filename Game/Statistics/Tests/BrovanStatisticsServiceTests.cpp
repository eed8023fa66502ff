/*
 * Runs a table of happenings through the service, over a real statistics system backed by a held
 * record, and compares the integer counters with those expected. Each row gets a fresh store,
 * system and service, so nothing counted in one row reaches the next. Whole maps are compared, so
 * an extra counter fails a row just as a missing one does.
 */
#include "Game/Statistics/BrovanStatisticsService.h"
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"
#include "packages/statistics/Runtime/Secondary/HeldStatisticsRecord.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "packages/zones/Runtime/Primary/ZoneStaticModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Game::Statistics::BrovanStatisticsService;

// The counters each happening writes, under the names quest and tutorial data use.
TEST(BrovanStatisticsServiceTest, EachHappeningWritesItsNamedCounters) {
    // The zone rows capture this by reference, so it has to stay alive until the loop has run
    // them.
    Tamsel::Zones::ZoneModel office{"OFFICE_TRAFFIC", std::make_shared<Tamsel::Zones::ZoneStaticModel>()};
    office.level = 3;
    struct Case {
        const char* name;
        std::function<void(BrovanStatisticsService&)> happen;
        std::map<std::string, std::int32_t> counters;
    };
    const std::vector<Case> cases = {
        {"a room's level", [&](auto& s) { s.OnZoneLevelUp(office); }, {{"OFFICE_TRAFFIC", 3}}},
        {"a case won",
         [](auto& s) { s.OnCaseCompleted(false, "BAD_TYPE"); },
         {{"WIN_BAD_TYPE", 1}, {"TOTAL_CASES_WON", 1}}},
        {"a special case won, never a WIN_ counter",
         [](auto& s) { s.OnCaseCompleted(true, "SPECIAL"); },
         {{"SPECIAL_CASES_WON", 1}, {"TOTAL_CASES_WON", 1}}},
        {"an employee hired", [](auto& s) { s.OnEmployeeHired("PARALEGAL"); }, {{"PARALEGAL_HIRED", 1}}},
        {"a lawyer hired", [](auto& s) { s.OnLawyerHired("LAWYER"); }, {{"LAWYER_HIRED", 1}}},
        {"a campaign", [](auto& s) { s.OnMarketingCampaignCreated("TRAFFIC"); }, {{"LAUNCH_MARKETING_TRAFFIC", 1}}},
        {"documents made and delivered",
         [](auto& s) {
             // Two reports for one element must add up, 4 + 2 = 6, while the delivery of 3 goes to
             // a counter of its own.
             s.OnElementGenerated("PARALEGAL_DOC", 4);
             s.OnElementGenerated("PARALEGAL_DOC", 2);
             s.OnElementDelivered("PARALEGAL_DOC", 3);
         },
         {{"PARALEGAL_DOC_GENERATED", 6}, {"PARALEGAL_DOC_DELIVERED", 3}}},
        {"a procedure finished",
         [](auto& s) { s.OnProcedureFinished("TRAFFIC"); },
         {{"TRAFFIC_PROCEDURES_FINISHED", 1}, {"TOTAL_PROCEDURES_FINISHED", 1}}},
        {"an office's stars, set",
         [&](auto& s) {
             // The stars fall from 2 to 1 and the counter must follow; adding would leave 3.
             s.OnStarsOnOfficeChange(office, 2);
             s.OnStarsOnOfficeChange(office, 1);
         },
         {{"OFFICE_TRAFFIC_STARS", 1}}},
        {"an id holding a placeholder is taken literally",
         [](auto& s) { s.OnEmployeeHired("{0}{1}"); },
         {{"{0}{1}_HIRED", 1}}},
    };
    for (const Case& c : cases) {
        Tamsel::Statistics::HeldStatisticsRecord store;
        // The same object is passed for both of the system's ports.
        Tamsel::Statistics::StatisticsSystem statistics{store, store};
        BrovanStatisticsService service{statistics};
        c.happen(service);
        // Saved first because the next check reads the store's record, not the system.
        statistics.Save();
        EXPECT_EQ(store.record.intValues, c.counters) << c.name;
        // Rows that expect no special-case counter also check that reading one never written gives
        // 0.
        EXPECT_EQ(service.GetSpecialCasesWon(), c.counters.count("SPECIAL_CASES_WON") ? 1 : 0) << c.name;
    }
}

} // namespace
