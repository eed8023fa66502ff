#pragma once

#include "Game/UI/Popups/FinishWaitPopupDataService.h"

#include <string>

namespace Tamsel::Brovan::Investigation {
class InvestigationController;
}

namespace Tamsel::Brovan::Game::UI {

// The finish-wait popup when every investigator is busy: about the first investigation in progress, its gems
// price of finishing now and its progress; it hides the popup when that research ends or is finished with gems.
// With nothing in progress it has nothing to offer, and the popup stays closed.
class InvestigationFinishWaitPopupDataService : public FinishWaitPopupDataService {
public:
    static constexpr const char* TITLE = "UI_INVESTIGATION_IN_PROGRESS_TITLE";
    static constexpr const char* DESCRIPTION = "UI_INVESTIGATION_IN_PROGRESS_DESC";
    static constexpr const char* SHEET = "UI";

    using FinishWaitPopupDataService::FinishWaitPopupDataService;

    void SetUp() override;
    bool HasWaitingElement() override { return investigation != nullptr; }
    std::string GetPopupTitle() override;
    std::string GetPopupDescription() override;
    std::string GetElementName() override;
    int GetInstantFinishPrice() override;
    float GetWaitProgress() override;
    float GetWaitTimeLeft() override;
    bool IsPurchaseBuildersButtonVisible() override { return false; }
    void OnFinishButtonClicked() override;

    // The investigation the popup offers to finish; none before SetUp or when nothing is in progress.
    Brovan::Investigation::InvestigationController* Investigation() const { return investigation; }

private:
    Brovan::Investigation::InvestigationController* investigation = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
