/*
 * Turns the bonus sums of the managers service into the numbers the game multiplies by. Each
 * getter asks for one bonus type: the GetTotal ones sum the unlocked managers, the GetMax ones sum
 * the manager rows whether held or not. Nothing is cached here, so a hire or a fire shows at the
 * next call. Percents and offline times then pass through the two static conversions.
 */
#include "Game/Managers/ManagerMultipliersService.h"

#include "packages/managers/Runtime/Primary/ManagersService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Mathf.h"

#include <cstdint>
#include <limits>

namespace Tamsel::Brovan::Game::Managers {

using Tamsel::Managers::ManagersService;
using Platform::Engine::Mathf;

ManagerMultipliersService::ManagerMultipliersService(Platform::DI::DiContainer& container)
    : ManagerMultipliersService(container.Resolve<Tamsel::Managers::IManagerService>()) {}

// 1e10 gives 2147483647, since TruncateToInt stops at the int limit; -0.5 gives -50.
int ManagerMultipliersService::ToPercent(float value) {
    const float percent = 100.0f * value; // kept in single precision: 0.29 gives 29, not 28.999...
    return Mathf::TruncateToInt(percent);
}

int ManagerMultipliersService::ToOfflineSeconds(float hours) {
    // The product is made in 64 bits, because 2147483647 hours times 3600 does not fit an int; the
    // two checks below then clamp it. 596523 hours still fit, 596524 give the int maximum.
    const std::int64_t seconds = static_cast<std::int64_t>(Mathf::TruncateToInt(hours)) * 3600;
    if (seconds > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (seconds < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

float ManagerMultipliersService::GetTotalClueSpeedMultiplier() const {
    return managers.GetUnlockedManagerBonusByType(ManagersService::CLUE_SPEED);
}

float ManagerMultipliersService::GetTotalClueProfitsMultiplier() const {
    return managers.GetUnlockedManagerBonusByType(ManagersService::CLUE_PROFITS);
}

float ManagerMultipliersService::GetTotalCaseProfitsMultiplier() const {
    return managers.GetUnlockedManagerBonusByType(ManagersService::CASE_PROFITS);
}

int ManagerMultipliersService::GetTotalExtraOfflineTime() const {
    return ToOfflineSeconds(managers.GetUnlockedManagerBonusByType(ManagersService::OFFLINE_TYPE));
}

// The hours are summed before the fraction is dropped: rows of 1.5 and 2.75 give 4.25, so 4 hours
// or 14400 seconds, not 1 + 2 hours.
int ManagerMultipliersService::GetMaxExtraOfflineTime() const {
    return ToOfflineSeconds(managers.GetManagerMaxBonusByType(ManagersService::OFFLINE_TYPE));
}

float ManagerMultipliersService::GetMaxProfitsMultiplier() const {
    return managers.GetManagerMaxBonusByType(ManagersService::PROFITS_TYPE);
}

int ManagerMultipliersService::GetMaxProfitsPercent() const { return ToPercent(GetMaxProfitsMultiplier()); }

float ManagerMultipliersService::GetTotalProfitsMultiplier() const {
    return managers.GetUnlockedManagerBonusByType(ManagersService::PROFITS_TYPE);
}

int ManagerMultipliersService::GetTotalProfitsPercent() const { return ToPercent(GetTotalProfitsMultiplier()); }

float ManagerMultipliersService::GetTotalCapacityMultiplier() const {
    return managers.GetUnlockedManagerBonusByType(ManagersService::CAPACITY_TYPE);
}

float ManagerMultipliersService::GetTotalSeasonPointsMultiplier() const {
    return managers.GetUnlockedManagerBonusByType(ManagersService::SEASON_POINTS_TYPE);
}

float ManagerMultipliersService::GetMaxClueProfitsMultiplier() const {
    return managers.GetManagerMaxBonusByType(ManagersService::CLUE_PROFITS);
}

} // namespace Tamsel::Brovan::Game::Managers
