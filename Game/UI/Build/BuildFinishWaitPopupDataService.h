#pragma once

#include "Game/UI/Popups/FinishWaitPopupDataService.h"

#include <string>

namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
}

namespace Tamsel::Brovan::Game::UI {

// The finish-wait popup when every builder team is busy: about the build that ends first, its gems price of
// finishing now and its progress; it hides the popup when that build ends or is finished with gems, and leads to
// the builders' shop once the popup has hidden.
class BuildFinishWaitPopupDataService : public FinishWaitPopupDataService {
public:
    static constexpr const char* TITLE = "UI_BUILDERS_BUSY_TITLE";
    static constexpr const char* DESCRIPTION = "UI_BUILDERS_BUSY_DESC";
    static constexpr const char* SHEET = "UI";

    using FinishWaitPopupDataService::FinishWaitPopupDataService;

    // The building zone with the least time left; none when nothing builds.
    void SetUp() override;
    std::string GetPopupTitle() override;
    std::string GetPopupDescription() override;
    std::string GetElementName() override;
    int GetInstantFinishPrice() override;
    float GetWaitProgress() override;
    float GetWaitTimeLeft() override;
    bool IsPurchaseBuildersButtonVisible() override { return true; }
    void OnFinishButtonClicked() override;
    Brovan::Zones::BrovanZoneController* Zone() const { return zone; }

private:
    Brovan::Zones::BrovanZoneController* zone = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
