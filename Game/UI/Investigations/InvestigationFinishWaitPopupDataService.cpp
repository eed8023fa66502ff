/*
 * Feeds the finish-wait popup from one investigation, which SetUp picks and keeps for the calls
 * that follow. Name, price, progress and time left fall back to an empty string or 0 while none is
 * held, so SetUp has to run first. The adapter is looked up again on each call that needs it, and
 * a container without one leads to the same fallbacks.
 */
#include "Game/UI/Investigations/InvestigationFinishWaitPopupDataService.h"

#include "Game/Investigation/UIInvestigationAdapter.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::UI {

using Platform::Localization::Localization;

// A repeated call replaces the earlier choice, and resets it to null when nothing is in progress;
// HasWaitingElement tests just that pointer.
void InvestigationFinishWaitPopupDataService::SetUp() {
    const auto* adapter = container.TryResolve<Investigation::UIInvestigationAdapter>();
    investigation = adapter ? adapter->GetFirstInvestigationInProgress() : nullptr;
}

std::string InvestigationFinishWaitPopupDataService::GetPopupTitle() { return Localization::GetText(TITLE, SHEET); }

std::string InvestigationFinishWaitPopupDataService::GetPopupDescription() {
    return Localization::GetText(DESCRIPTION, SHEET);
}

std::string InvestigationFinishWaitPopupDataService::GetElementName() {
    const auto* adapter = container.TryResolve<Investigation::UIInvestigationAdapter>();
    return investigation && adapter ? adapter->GetInvestigationName(*investigation) : std::string();
}

int InvestigationFinishWaitPopupDataService::GetInstantFinishPrice() {
    const auto* adapter = container.TryResolve<Investigation::UIInvestigationAdapter>();
    return investigation && adapter ? adapter->GetInstantFinishGemCost(*investigation) : 0;
}

float InvestigationFinishWaitPopupDataService::GetWaitProgress() {
    const auto* adapter = container.TryResolve<Investigation::UIInvestigationAdapter>();
    return investigation && adapter ? adapter->GetInvestigationProgress(*investigation) : 0.0f;
}

// Read straight from the model. The pointer stays held after the research ends, so the InProgress
// test is what turns the time into 0 then.
float InvestigationFinishWaitPopupDataService::GetWaitTimeLeft() {
    return investigation && investigation->Model().InProgress ? investigation->Model().UnlockTimeLeft : 0.0f;
}

// Hiding the popup is passed along with the purchase instead of being done here, so a click alone
// does not close it.
void InvestigationFinishWaitPopupDataService::OnFinishButtonClicked() {
    auto* adapter = container.TryResolve<Investigation::UIInvestigationAdapter>();
    if (investigation && adapter) adapter->PurchaseInstantFinish(*investigation, HidePopupWhileAlive());
}

} // namespace Tamsel::Brovan::Game::UI
