#pragma once

#include "Game/UI/Popups/IFinishWaitPopupDataService.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
}

namespace Tamsel::Brovan::Game::UI {

// The finish-wait popup when every builder team is busy: about the build that ends first, its gems price of
// finishing now and its progress; it hides the popup when that build ends or is finished with gems, and leads to
// the builders' shop once the popup has hidden.
class BuildFinishWaitPopupDataService : public IFinishWaitPopupDataService {
public:
    static constexpr const char* TITLE = "UI_BUILDERS_BUSY_TITLE";
    static constexpr const char* DESCRIPTION = "UI_BUILDERS_BUSY_DESC";
    static constexpr const char* SHEET = "UI";

    explicit BuildFinishWaitPopupDataService(Platform::DI::DiContainer& container) : container(container) {}

    // The building zone with the least time left; none when nothing builds.
    void SetUp() override;
    std::string GetPopupTitle() override;
    std::string GetPopupDescription() override;
    std::string GetElementName() override;
    int GetInstantFinishPrice() override;
    float GetWaitProgress() override;
    float GetWaitTimeLeft() override;
    bool IsPurchaseBuildersButtonVisible() override { return true; }
    void OnWaitTimeFinished() override { TryHidePopup({}); }
    void OnFinishButtonClicked() override;
    void OnGoToBuildersShopButtonClicked() override;

    // Only while the finish-wait popup is visible and not hiding already: hides it, and calls onFinished once it
    // has hidden.
    void TryHidePopup(std::function<void()> onFinished);
    Brovan::Zones::BrovanZoneController* Zone() const { return zone; }

private:
    Platform::DI::DiContainer& container;
    Brovan::Zones::BrovanZoneController* zone = nullptr;
    // A purchase answered after the scene went finds nothing to hide.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Tamsel::Brovan::Game::UI
