#pragma once

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class ZoneController;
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

private:
    Platform::DI::DiContainer& container;
    Tamsel::Zones::ZoneController* zone = nullptr;
};

} // namespace Tamsel::Brovan::Game::Zones
