#pragma once

#include "Game/Zones/IBrovanZoneBuildService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Zones {

// Builds and upgrades zones with money and builder teams, finishes builds with gems and shortens them with
// videos. The menus offer the buttons only when a build is allowed and paid for, but the service checks again:
// a second tap or money spent meanwhile must not start a build that was not paid for.
class BrovanZoneBuildService : public IBrovanZoneBuildService {
public:
    static constexpr const char* BUILD_ITEM_TYPE = "Build";

    explicit BrovanZoneBuildService(Platform::DI::DiContainer& container);

    // A complete tier that owes a prize has it claimed instead, and nothing is sold on that tap.
    bool LevelUpZone(Tamsel::Zones::ZoneController& zone) override;
    void PurchaseInstantBuild(Tamsel::Zones::ZoneController& zone, std::function<void()> onSuccess) override;
    void ReduceBuildTime(Tamsel::Zones::ZoneController& zone) override;

    // The next level takes building time, so a builder team.
    static bool ZoneNeedBuildersToBuild(const Tamsel::Zones::ZoneController& zone);
    // The gems price of the build's time left; 0 when not building.
    int GetInstantBuildGemsCost(const Tamsel::Zones::ZoneController& zone) const;

private:
    // Whether the zone's complete tier owed a prize, whose claim is now under way.
    bool ClaimOwedPrize(Tamsel::Zones::ZoneController& zone);
    bool MayLevelUp(const Tamsel::Zones::ZoneController& zone) const;
    bool PayAndLevelUpZone(Tamsel::Zones::ZoneController& zone);

    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Zones
