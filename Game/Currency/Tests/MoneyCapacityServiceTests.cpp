/*
 * Checks how a vault level and a city's list of capacities become the money cap. The first two
 * tests drive MoneyCapacityService through a stub vault whose answers they set directly, with
 * FakeManagers supplying the bonus. The last one puts DefaultMoneyVaultQuery in the stub's place,
 * over a game data bundle and a small scene of zones. All of them expect a level counted from 1,
 * and the service to ask its sources again at each call.
 */
#include "Game/Currency/MoneyCapacityService.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Game/Currency/Ports/DefaultMoneyVaultQuery.h"
#include "Game/Currency/Ports/IMoneyVaultQuery.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "packages/zones/Runtime/Primary/ZoneStaticModel.h"
#include "packages/zones/Tests/ZonesTestContext.h"
#include "Modules/Managers/Runtime/Testing/FakeManagers.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Tamsel::Brovan::Game::Currency::MoneyCapacityService;

// Answers with whatever its fields hold at the moment of the call. Left untouched it reports no
// vault level and no capacities, which the tests use as the state without a loaded city.
struct Vault : Tamsel::Brovan::Game::Currency::IMoneyVaultQuery {
    std::optional<std::int32_t> FindVaultLevel() const override { return level; }
    std::vector<double> CurrentCityMoneyCapacity() const override { return capacities; }
    std::optional<std::int32_t> level;
    std::vector<double> capacities;
};

TEST(MoneyCapacityServiceTest, TheCityCapacityAtTheVaultLevelTimesTheCapacityManagers) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> level;
        float managers;
        double capacity, next;
    };
    const std::vector<double> cities = {1000, 5000, 20000, 80000};
    // Level n reads entry n - 1, so level 3 gives 20000 and the next is 80000. Level 9 is held to
    // the last entry, where the next capacity is 0; level 0 and a missing level both count as
    // level 1. The bonus scales both figures: 1000 * 1.25 = 1250 and 5000 * 1.25 = 6250.
    for (const Case& c : {Case{"level 3", 3, 0, 20000, 80000}, Case{"the last level", 4, 0, 80000, 0},
                          Case{"beyond the last level", 9, 0, 80000, 0}, Case{"vault not built", 0, 0, 1000, 5000},
                          Case{"no vault zone", std::nullopt, 0, 1000, 5000},
                          Case{"a quarter more with managers", 1, 0.25f, 1250, 6250},
                          Case{"level 3 with managers", 3, 0.25f, 25000, 100000}}) {
        SCOPED_TRACE(c.name);
        Vault vault;
        vault.level = c.level;
        vault.capacities = cities;
        Tamsel::Brovan::Managers::Testing::FakeManagers managers;
        // Cases with 0 run with no manager hired at all. The bonus 0.25 is exact in binary, so the
        // results can be compared with EXPECT_EQ.
        if (c.managers > 0) managers.Hire("CAPACITY", "Capacity", c.managers);
        const MoneyCapacityService service(vault, managers);
        EXPECT_EQ(service.CurrencyCapacity(), c.capacity);
        EXPECT_EQ(service.NextCurrencyCapacity(), c.next);
    }
}

TEST(MoneyCapacityServiceTest, WithoutALoadedCityThereIsNoCapAndTheCapacityFollowsEachQuery) {
    Vault vault;
    Tamsel::Brovan::Managers::Testing::FakeManagers managers;
    const MoneyCapacityService service(vault, managers);
    EXPECT_EQ(service.CurrencyCapacity(), 0);
    EXPECT_EQ(service.NextCurrencyCapacity(), 0);
    EXPECT_EQ(service.GetVaultCapacity(5), 0);

    vault.capacities = {1000, 5000};
    vault.level = 2;
    EXPECT_EQ(service.CurrencyCapacity(), 5000) << "nothing is cached";
    managers.Hire("CAPACITY", "Capacity", 0.5f);
    // The level passed in decides, not the vault's own level 2: 1000 * 1.5 = 1500.
    EXPECT_EQ(service.GetVaultCapacity(1), 1500);
}

// The real lookup: the scene's first zone of type "MoneyVault" among others, and the game data's first city.
TEST(DefaultMoneyVaultQueryTest, TheVaultIsTheFirstZoneOfItsTypeAndTheCapacityFollowsItsLevel) {
    const char* bundle = R"({"gameData": {"cities": {"OFFICE_01": {"id": "OFFICE_01",
                                                                   "money_capacity": [1000, 5000, 20000]}}}})";
    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    Tamsel::Brovan::Game::BrovanGameStaticModel gameData{services.Services()};
    ASSERT_TRUE(gameData.SetAndSave("vault.json", services.signer.Md5(bundle), bundle));
    Tamsel::Zones::Testing::ZonesTestContext scene;
    scene.Row("DESK", 5, {}).zoneType = "Office";
    scene.Row("VAULT", 3, {}).zoneType = "MoneyVault";
    // The office is added first and at another level, so a lookup that ignored the zone type would
    // answer 3 instead of 2.
    scene.Zone("DESK_01", "DESK", 3);
    Tamsel::Zones::ZoneController& vault = scene.Zone("MONEY_VAULT_01", "VAULT", 2);

    const Tamsel::Brovan::Game::Currency::DefaultMoneyVaultQuery query(gameData, &scene.container);
    Tamsel::Brovan::Managers::Testing::FakeManagers managers;
    const MoneyCapacityService capacity(query, managers);
    EXPECT_EQ(query.FindVaultLevel(), std::optional<std::int32_t>(2)) << "not the office's level";
    EXPECT_EQ(query.CurrentCityMoneyCapacity(), (std::vector<double>{1000, 5000, 20000}));
    EXPECT_EQ(capacity.CurrencyCapacity(), 5000);
    EXPECT_EQ(capacity.NextCurrencyCapacity(), 20000);
    // Level 3 is the last of the three capacities, hence no next one.
    vault.Model().level = 3;
    EXPECT_EQ(capacity.CurrencyCapacity(), 20000) << "read anew at every query";
    EXPECT_EQ(capacity.NextCurrencyCapacity(), 0);

    const Tamsel::Brovan::Game::Currency::DefaultMoneyVaultQuery noScene(gameData);
    EXPECT_EQ(noScene.FindVaultLevel(), std::nullopt) << "without a zones registry";
}

} // namespace
