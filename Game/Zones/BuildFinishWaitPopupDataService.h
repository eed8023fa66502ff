#pragma once

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZonesSystem;
class ZoneController;
} // namespace Tamsel::Zones
namespace Tamsel::Brovan::Game::TimeToGems {
class ITimeToGemsService;
}

namespace Tamsel::Brovan::Game::Zones {

// The finish-wait popup's data when every builder team is busy: the zone whose build ends first, its gems
// price of finishing now and its build progress.
class BuildFinishWaitPopupDataService {
public:
    static constexpr const char* TITLE = "UI_BUILDERS_BUSY_TITLE";
    static constexpr const char* DESCRIPTION = "UI_BUILDERS_BUSY_DESC";
    static constexpr const char* SHEET = "UI";

    explicit BuildFinishWaitPopupDataService(Platform::DI::DiContainer& container) : container(container) {}

    // Takes the building zone of the registry with the least time left (the first in registry order on a tie);
    // none when nothing is building.
    void SetUp();
    Tamsel::Zones::ZoneController* Zone() const { return zone; }
    std::string ZoneId() const;
    int GemsCost() const;
    float Progress() const;

    // The building zone with the least time left, the first in registry order on a tie; null when none builds.
    static Tamsel::Zones::ZoneController* FirstToFinish(const Tamsel::Zones::IZonesSystem& zones);
    // The gems that finish the zone's build now (the price of no time when nothing builds); 0 without a price.
    static int InstantBuildGemsCost(const TimeToGems::ITimeToGemsService* gems,
                                    const Tamsel::Zones::ZoneController& zone);

private:
    Platform::DI::DiContainer& container;
    Tamsel::Zones::ZoneController* zone = nullptr;
};

} // namespace Tamsel::Brovan::Game::Zones
