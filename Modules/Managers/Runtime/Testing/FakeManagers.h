#pragma once

#include "Modules/Managers/Runtime/Primary/IManagerMultipliersService.h"
#include "packages/managers/Runtime/Primary/ManagersService.h"
#include "packages/managers/Runtime/Testing/FixedManagerStaticModels.h"

#include <string>

namespace Tamsel::Brovan::Managers::Testing {

// The managers for tests of the rules that read them: the managers service over rows of the test's own (none is
// held until Hire adds a row and hires it; nothing is saved), and multipliers that read the held and all sums of
// their types. The percents and offline times are worked out by the game's multipliers; here they read 0.
class FakeManagers : public Tamsel::Managers::ManagersService, public IManagerMultipliersService {
public:
    FakeManagers() { InjectDependencies(rows, nullptr, nullptr); }
    FakeManagers(const FakeManagers&) = delete;
    FakeManagers& operator=(const FakeManagers&) = delete;

    void Hire(const std::string& id, const std::string& type, float value) {
        rows.Add(id, type, value);
        HireManager(id);
    }

    float GetTotalClueSpeedMultiplier() const override { return GetUnlockedManagerBonusByType(CLUE_SPEED); }
    float GetTotalClueProfitsMultiplier() const override { return GetUnlockedManagerBonusByType(CLUE_PROFITS); }
    float GetTotalCaseProfitsMultiplier() const override { return GetUnlockedManagerBonusByType(CASE_PROFITS); }
    int GetTotalExtraOfflineTime() const override { return 0; }
    int GetMaxExtraOfflineTime() const override { return 0; }
    float GetMaxProfitsMultiplier() const override { return GetManagerMaxBonusByType(PROFITS_TYPE); }
    int GetMaxProfitsPercent() const override { return 0; }
    float GetTotalProfitsMultiplier() const override { return GetUnlockedManagerBonusByType(PROFITS_TYPE); }
    int GetTotalProfitsPercent() const override { return 0; }
    float GetTotalCapacityMultiplier() const override { return GetUnlockedManagerBonusByType(CAPACITY_TYPE); }
    float GetTotalSeasonPointsMultiplier() const override { return GetUnlockedManagerBonusByType(SEASON_POINTS_TYPE); }
    float GetMaxClueProfitsMultiplier() const override { return GetManagerMaxBonusByType(CLUE_PROFITS); }

    Tamsel::Managers::Testing::FixedManagerStaticModels rows;
};

} // namespace Tamsel::Brovan::Managers::Testing
