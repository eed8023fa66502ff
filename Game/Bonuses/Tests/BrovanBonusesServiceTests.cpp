// Every bonus formula over one fixture of local and global values, in single precision.
#include "Game/Bonuses/BrovanBonusesConstants.h"
#include "Game/Bonuses/Tests/BonusesTestWorld.h"
#include "Game/Bonuses/BrovanBonusesEventsListener.h"
#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Bonuses/Ports/IDeliveryWorkersSpeed.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/Managers/Runtime/Primary/IManagerMultipliersService.h"
#include "Modules/Video/Runtime/Primary/VideoProfitsService.h"
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"
#include "packages/statistics/Runtime/Secondary/HeldStatisticsRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Bonuses::BonusesSystem;
using Tamsel::Brovan::Bonuses::eBonusesType;
using Tamsel::Brovan::Game::Bonuses::BrovanBonusesService;

// Joins gtest's fixture with BonusesTestWorld, which supplies the service and the fakes around it
// that the tests reach directly (bonuses, statistics, workers, managers, video). Inheriting it as
// protected lets the test bodies use those members without making them public.
class BrovanBonusesServiceTest : public ::testing::Test,
                                 protected Tamsel::Brovan::Game::Bonuses::Testing::BonusesTestWorld {
protected:
    // Hides the base's version that takes a zone and fixes the zone to OFFICE_A. Every local value
    // in these tests therefore belongs to that office, and a question about OFFICE_B can be
    // answered from global values alone.
    void Local(const std::string& id, float value) { BonusesTestWorld::Local(id, value, "OFFICE_A"); }
};

TEST_F(BrovanBonusesServiceTest, NamesAreGlobalOrTheZonesAndStoredAsFloatCounters) {
    EXPECT_EQ(BonusesSystem::GetBonusName("PRESTIGE", eBonusesType::GLOBAL, "X"), "GLOBAL_PRESTIGE");
    EXPECT_EQ(BonusesSystem::GetBonusName("STORAGE_CAPACITY", eBonusesType::LOCAL, "ROOM_1"),
              "ROOM_1_STORAGE_CAPACITY");
    EXPECT_EQ(BonusesSystem::GetBonusName("X", static_cast<eBonusesType>(7), "ROOM_1"), "");
    // Setting 2 and adding 1 leaves 3 in the float counter. The integer counter of the same name
    // stays 0, so code that reads a bonus through GetInt would miss it.
    bonuses.SetToBonus("GLOBAL_PRESTIGE", 2);
    bonuses.AddToBonus("GLOBAL_PRESTIGE", 1);
    EXPECT_EQ(statistics.GetFloat("GLOBAL_PRESTIGE"), 3.0f);
    EXPECT_EQ(statistics.GetInt("GLOBAL_PRESTIGE"), 0);
}

TEST_F(BrovanBonusesServiceTest, OnlyTheGlobalDeliverySpeedAsksTheDeliveryWorkersForTheirSpeed) {
    // Neither of these two may reach the workers: the first has the right id but is local, the
    // second is global but has another id.
    Local("DELIVERY_SPEED", 0.1f);
    Global("DELIVERY_MOVEMENT_SPEED", 0.1f);
    EXPECT_EQ(workers.updates, 0);
    // Both ways of writing the global value count, through the fixture's helper and straight
    // through SetToBonus, which makes two updates.
    Global("DELIVERY_SPEED", 0.2f);
    bonuses.SetToBonus("GLOBAL_DELIVERY_SPEED", 0.3f);
    EXPECT_EQ(workers.updates, 2);
}

TEST_F(BrovanBonusesServiceTest, EveryFormulaOverOneFixtureOfLocalAndGlobalValues) {
    // Speed: 0.5 + 0.3 (type) + 0.2 (every type) reaches the cap; the cap is 0.9f in single precision.
    Local("JOB_SPEED_TRAFFIC", 0.5f);
    Global("JOB_SPEED_TRAFFIC", 0.3f);
    Local("PROCEDURE_JOB_SPEED", 0.2f);
    // The three values above already add up to 1.0, past the 0.9 cap, so this one cannot change
    // the result of the capped case.
    Local("LAWYER_WORK_SPEED", 0.15f);
    // Profits.
    Local("PROFIT_TRAFFIC", 0.2f);
    Local("PROCEDURE_PROFITS", 0.1f);
    // The last argument of the profit formula decides whether this value counts: 0.2 + 0.1 + 0.5 +
    // 0.3 + 0.1 + 1.0 = 2.2 with it, 1.9 without it.
    Local("LAWYER_INCOME", 0.3f);
    // The global id says PROFITS where the local one says PROFIT. The two spellings are separate
    // counters and must stay as they are.
    Global("PROFITS_TRAFFIC", 0.1f);
    Local("PROFIT_TRAFFIC_ABSOLUTE", 25);
    // Documents and room sizes.
    Local("PROCEDURE_LESS_PARALEGAL", 1.9f);
    // Each term is floored before the sum: 1.9, 1.0 and 2.5 give 1 + 1 + 2 = 4, while flooring
    // their sum of 5.4 would give 5.
    Local("LESS_PARALEGAL", 1.0f);
    Global("LESS_PARALEGAL_TRAFFIC", 2.5f);
    // Storage is rounded up term by term: 2.1 and 0.5 give 3 + 1 = 4, while rounding up their sum
    // of 2.6 would give 3.
    Local("STORAGE_CAPACITY", 2.1f);
    Global("CAPACITY_STORAGEROOM", 0.5f);
    Local("UPGRADE_QUEUE_LAWYER_OFFICE", 1.2f);
    Local("UPGRADE_QUEUE_RECEPTION", 1.5f);
    // Queues, delivery, clients.
    Local("QUEUE_TIMEOUT", 0.1f);
    Global("TRAFFIC_QUEUE_TIMEOUT", 0.2f);
    Local("WAITING_TIME_CLIENTS_OFFICE", 0.3f);
    Global("CUSTOMER_TIMEWAIT", 0.4f);
    Global("DELIVERY_SPEED", 0.5f);
    Local("DELIVERY_MOVEMENT_SPEED", 0.25f);
    Global("WORK_SPEED_DELIVERY", 0.25f);
    Global("CLIENTS_SPEED", 0.5f);
    Global("INVESTIGATION_CLIENTS_CREATION_SPEED", 0.5f);
    Global("CLIENTS_TRAFFIC_PER_MINUTE", 3);
    // Prices, discounts, salaries, chances.
    Global("MARKETING_PRICE", 0.2f);
    Global("DISCOUNT_MARKETING", 0.1f);
    Global("DURATION_MARKETING", 0.5f);
    Local("ADDITIONAL_PROFIT_PROCEDURE", 0.1f);
    Global("DEPOSIT_TRAFFIC", 0.15f);
    Local("INSTANT_TRAFFIC", 0.05f);
    Global("NO_DOCUMENTS", 0.02f);
    Local("DISCOUNT_TRAFFIC_LEVEL_UP", 0.3f);
    // This and the next value lie outside the range of a discount on purpose: 1.4 has to come back
    // as 1 and -0.2 as 0.
    Global("DISCOUNT_IMPROVEMENTS_OFFICE", 1.4f);
    Global("DISCOUNT_INVESTIGATIONS", -0.2f);
    // Together with the global 0.6 below this makes 1.2, which the cap brings down to 0.9, so a
    // tenth of the salary is left.
    Local("LAWYER_LESS_SALARY", 0.6f);
    Global("SALARY_TRAFFIC", 0.6f);
    Local("RECEPTION_WORK_SPEED", 0.1f);
    Global("WORK_SPEED_RECEPTION", 0.2f);
    Local("PRODUCTION_WORK_SPEED", 0.4f);
    Local("INSTANTANEOUS_PRODUCTION", 0.07f);
    Global("DRAFT_UPDATE_TIME", 0.95f);
    // The draft's candidates round up, 1.1 to 2, while the energy capacity below rounds down, 2.9
    // to 2.
    Global("QUANTITY_EMPLOYEES_DRAFT", 1.1f);
    Global("ENERGY_MAX_CAPACITY", 2.9f);
    video.watching = true;

    const std::string a = "OFFICE_A";
    // Each formula is kept as a callable and runs in the loop below, after all the values are set.
    // Whole amounts are cast to float so that one table holds every kind of result.
    struct Case {
        const char* name;
        std::function<float()> value;
        float expected;
    };
    // The expected values are spelled out as float sums instead of finished numbers, because the
    // comparison is exact and float addition rounds differently in another order. Reordering the
    // terms in a formula can therefore fail a case whose mathematical result is the same.
    const std::vector<Case> cases = {
        {"speed capped", [&] { return service.GetTotalProcedureSpeedMultiplier("TRAFFIC", a, true); }, 1.0f - 0.9f},
        {"speed in another room: global only",
         [&] { return service.GetTotalProcedureSpeedMultiplier("TRAFFIC", "OFFICE_B", true); }, 1.0f - 0.3f},
        {"profit with the video boost", [&] { return service.GetTotalProcedureProfitMultiplier("TRAFFIC", a, true); },
         0.2f + 0.1f + 0.5f + 0.3f + 0.1f + 1.0f},
        {"profit without the office's improvement",
         [&] { return service.GetTotalProcedureProfitMultiplier("TRAFFIC", a, false); },
         0.2f + 0.1f + 0.5f + 0.1f + 1.0f},
        {"profit absolute", [&] { return service.GetTotalProcedureProfitAbsolute("TRAFFIC", a); }, 25},
        {"less documents, floored",
         [&] { return float(service.GetLessDocumentAmount("paralegal", a, "TRAFFIC", true)); }, 1 + 1 + 2},
        {"less documents without the improvement",
         [&] { return float(service.GetLessDocumentAmount("Paralegal", a, "TRAFFIC", false)); }, 1 + 2},
        {"storage, ceiled", [&] { return float(service.GetTotalStorageCapacityBonusAmount(a, "StorageRoom")); }, 3 + 1},
        {"office queue places", [&] { return float(service.GetUpgradeQueueLawyerOfficeBonus(a)); }, 2},
        {"reception queue places, as stored", [&] { return service.GetUpgradeQueueReceptionBonus(a); }, 1.5f},
        {"queue time-out", [&] { return service.GetTotalQueueTimeOutMultiplier("TRAFFIC", a); },
         0.1f + 0.2f + 0.3f + 0.4f + 1.0f},
        {"delivery speed", [&] { return service.GetTotalDeliverySpeedMultiplier(a); }, 0.5f + 0.25f + 0.25f + 1.0f},
        {"client creation", [&] { return service.GetClientCreationMultiplier(); }, 0.5f + 0.5f + 1.0f},
        {"clients per minute", [&] { return service.GetClientsPerMinuteBonus("TRAFFIC"); }, 3},
        {"marketing price", [&] { return service.GetMarketingPriceMultiplier(); }, 1.0f - (0.2f + 0.1f)},
        {"marketing duration", [&] { return service.GetMarketingCampaignDurationMultiplier(); }, 1.5f},
        {"deposit share", [&] { return service.GetAdditionalPercentageProfitOnAssignClient("TRAFFIC", a); },
         0.1f + 0.15f},
        {"instant chance", [&] { return service.GetInstantJobChance("TRAFFIC", a); }, 0.05f},
        {"no documents chance, global", [&] { return service.GetNoDocumentsChance("OFFICE_B"); }, 0.02f},
        {"office level discount", [&] { return service.GetDiscountUpgradeOfficeMultiplier("TRAFFIC", a); },
         1.0f - 0.3f},
        {"improvement discount clamped to 1",
         [&] { return service.GetInvestigationOfficeImprovementDiscount("Office"); }, 1.0f},
        {"investigation discount clamped to 0", [&] { return service.GetInvestigationDiscountBonus(); }, 0.0f},
        {"salary capped", [&] { return service.GetOfficeLawyerLessSalaryMultiplier("TRAFFIC", a); }, 1.0f - 0.9f},
        {"reception speed", [&] { return service.GetReceptionWorkSpeedMultiplier(a); }, 1.0f - (0.1f + 0.2f)},
        {"production speed", [&] { return service.GetProductionWorkSpeedMultiplier(a); }, 1.0f - 0.4f},
        {"instant production", [&] { return service.GetInstantaneousProductionBonus(a); }, 0.07f},
        {"draft refresh capped", [&] { return service.GetLawyerDraftRefreshMultiplier(); }, 1.0f - 0.9f},
        {"draft candidates, ceiled", [&] { return float(service.GetLawyerDraftBonusCandidatesAmount()); }, 2},
        {"energy capacity, floored", [&] { return float(service.GetEnergyCapacityBonus()); }, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value(), c.expected) << c.name;
    // In single precision 1.0f - 0.9f is 0.100000024 and not 0.1f, because 0.9f lies slightly
    // below 0.9.
    EXPECT_FLOAT_EQ(service.GetTotalProcedureSpeedMultiplier("TRAFFIC", a, true), 0.100000024f);
}

TEST_F(BrovanBonusesServiceTest, AHiredProfitsManagerReplacesTheVideoBoostRatherThanAddingToIt) {
    struct Case {
        const char* name;
        int profitsHired;
        bool watching;
        float expected;
    };
    // With a manager hired the boost of 0.5 is dropped, even where the manager brings less: one
    // manager beside a running video gives 0.25, not 0.75.
    for (const Case& c :
         {Case{"nothing", 0, false, 0.0f}, Case{"the video boost", 0, true, 0.5f},
          Case{"a manager while a video boost runs", 1, true, 0.25f}, Case{"two managers", 2, false, 0.5f}}) {
        // The managers are set up afresh for each case. The last one expects exactly 2 * 0.25 =
        // 0.5, so the manager hired in the case before must no longer count.
        managers.Initialize();
        for (int i = 0; i < c.profitsHired; ++i) managers.Hire("PROFITS_" + std::to_string(i), "Profits", 0.25f);
        video.watching = c.watching;
        EXPECT_EQ(service.GetGlobalProfitsBonus(), c.expected) << c.name;
        // No profit statistic is set in this test, so the total is the base of 1 plus the global
        // bonus.
        EXPECT_EQ(service.GetTotalProcedureProfitMultiplier("TRAFFIC", "OFFICE_A", true), 1.0f + c.expected) << c.name;
    }
}

TEST_F(BrovanBonusesServiceTest, WholeAmountsOfAbsurdValuesSaturateTermByTermAndInTheirSums) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    // 3e9 is beyond the 32-bit maximum of 2147483647, and C++ leaves the conversion of such a
    // float to an integer undefined, so each term has to be limited before it is converted.
    Local("PROCEDURE_LESS_PARALEGAL", 3e9f);
    Local("LESS_PARALEGAL", 3e9f);
    Global("LESS_PARALEGAL_TRAFFIC", 3e9f);
    Local("STORAGE_CAPACITY", -3e9f);
    Global("CAPACITY_STORAGEROOM", -3e9f);
    Global("ENERGY_MAX_CAPACITY", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(service.GetOfficeImprovementLessDocumentsBonus("PARALEGAL", "OFFICE_A"), max);
    // The sum needs a limit of its own: three maxima added with 32-bit wrap-around would give
    // 2147483645, and the two minima below would give 0.
    EXPECT_EQ(service.GetLessDocumentAmount("PARALEGAL", "OFFICE_A", "TRAFFIC", true), max) << "three maxima";
    EXPECT_EQ(service.GetTotalStorageCapacityBonusAmount("OFFICE_A", "StorageRoom"), min) << "two minima";
    // Not-a-number fails every ordered comparison, so limiting by range alone does not settle it;
    // the expected amount is 0.
    EXPECT_EQ(service.GetEnergyCapacityBonus(), 0) << "not a number";
}

} // namespace
