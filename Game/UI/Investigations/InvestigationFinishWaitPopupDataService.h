#pragma once

#include "Game/UI/Popups/IFinishWaitPopupDataService.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Investigation {
class InvestigationController;
}

namespace Tamsel::Brovan::Game::UI {

// The finish-wait popup when every investigator is busy: about the first investigation in progress, its gems
// price of finishing now and its progress; it hides the popup when that research ends or is finished with gems.
// With nothing in progress it has nothing to offer, and the popup stays closed.
class InvestigationFinishWaitPopupDataService : public IFinishWaitPopupDataService {
public:
    static constexpr const char* TITLE = "UI_INVESTIGATION_IN_PROGRESS_TITLE";
    static constexpr const char* DESCRIPTION = "UI_INVESTIGATION_IN_PROGRESS_DESC";
    static constexpr const char* SHEET = "UI";

    explicit InvestigationFinishWaitPopupDataService(Platform::DI::DiContainer& container) : container(container) {}

    void SetUp() override;
    bool HasWaitingElement() override { return investigation != nullptr; }
    std::string GetPopupTitle() override;
    std::string GetPopupDescription() override;
    std::string GetElementName() override;
    int GetInstantFinishPrice() override;
    float GetWaitProgress() override;
    float GetWaitTimeLeft() override;
    bool IsPurchaseBuildersButtonVisible() override { return false; }
    void OnWaitTimeFinished() override { HidePopup({}); }
    void OnFinishButtonClicked() override;
    void OnGoToBuildersShopButtonClicked() override;

    // The investigation the popup offers to finish; none before SetUp or when nothing is in progress.
    Brovan::Investigation::InvestigationController* Investigation() const { return investigation; }

private:
    void HidePopup(std::function<void()> onHidden);

    Platform::DI::DiContainer& container;
    Brovan::Investigation::InvestigationController* investigation = nullptr;
    // A purchase answered after the scene went finds nothing to hide.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Tamsel::Brovan::Game::UI
