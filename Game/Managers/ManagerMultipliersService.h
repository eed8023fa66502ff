#pragma once

#include "Modules/Managers/Runtime/Primary/IManagerMultipliersService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Managers {
class IManagerService;
}

namespace Tamsel::Brovan::Game::Managers {

// The hired managers' sums as multipliers, in single precision: a percent is 100 times the value with its
// fraction dropped, an offline time the whole hours of the value in seconds.
class ManagerMultipliersService : public Brovan::Managers::IManagerMultipliersService {
public:
    explicit ManagerMultipliersService(const Tamsel::Managers::IManagerService& managers) : managers(managers) {}
    explicit ManagerMultipliersService(Platform::DI::DiContainer& container);

    float GetTotalClueSpeedMultiplier() const override;
    float GetTotalClueProfitsMultiplier() const override;
    float GetTotalCaseProfitsMultiplier() const override;
    int GetTotalExtraOfflineTime() const override;
    int GetMaxExtraOfflineTime() const override;
    float GetMaxProfitsMultiplier() const override;
    int GetMaxProfitsPercent() const override;
    float GetTotalProfitsMultiplier() const override;
    int GetTotalProfitsPercent() const override;
    float GetTotalCapacityMultiplier() const override;
    float GetTotalSeasonPointsMultiplier() const override;
    float GetMaxClueProfitsMultiplier() const override;

    static int ToPercent(float value);
    static int ToOfflineSeconds(float hours);

private:
    const Tamsel::Managers::IManagerService& managers;
};

} // namespace Tamsel::Brovan::Game::Managers
