/*
 * Links the upgrade popup to the investigation services. It registers itself as the popup's
 * listener, turns an upgrade click into a start, a message or an offer to finish other research,
 * and passes the gems finish on to the adapter. Investigation events travel the other way and
 * redraw the card if it is visible.
 */
#include "Game/UI/Investigations/UpgradeInvestigationPopupController.h"

#include "Game/Investigation/UIInvestigationAdapter.h"
#include "Game/UI/IGenericPopupController.h"
#include "Game/UI/Investigations/InvestigationFinishWaitPopupDataService.h"
#include "Game/UI/Popups/FinishWaitPopupController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::UI {

using Brovan::Investigation::InvestigationController;
using Platform::Localization::Localization;

void UpgradeInvestigationPopupController::Inject(Platform::DI::DiContainer& c) {
    MenuController::Inject(c);
    container = &c;
}

template <class T>
T* UpgradeInvestigationPopupController::Find() const {
    return container ? container->TryResolve<T>() : nullptr;
}

void UpgradeInvestigationPopupController::InitializeInternal() {
    if (menu) menu->SetListener(this);
}

// The popup holds a plain pointer to this controller, so it is cleared here; later clicks then
// find no listener.
void UpgradeInvestigationPopupController::DisposeInternal() {
    if (menu) menu->SetListener(nullptr);
}

void UpgradeInvestigationPopupController::Show(InvestigationController& investigation) {
    SetData(investigation);
    Show();
}

void UpgradeInvestigationPopupController::SetData(InvestigationController& investigation) {
    if (menu) menu->SetData(investigation);
}

// The sequence is kept because IsShowAnimationRunning reads its state.
void UpgradeInvestigationPopupController::Show() { showing = ShowMenu(); }

void UpgradeInvestigationPopupController::RefreshWhileVisible() {
    // IsVisible is false for a null menu, so the pointer needs no test of its own.
    if (IsVisible()) menu->Refresh();
}

// The argument is ignored on purpose of the redraw: Refresh reads the investigation the card
// holds, which another one's change can affect, as when a parent is unlocked and the upgrade
// button opens.
void UpgradeInvestigationPopupController::OnInvestigationStarted(InvestigationController&) { RefreshWhileVisible(); }

void UpgradeInvestigationPopupController::OnInvestigationFinished(InvestigationController&) { RefreshWhileVisible(); }

void UpgradeInvestigationPopupController::OnInvestigatorsAmountChanged(int) { RefreshWhileVisible(); }

void UpgradeInvestigationPopupController::OnUpgradeInvestigationButtonClicked(InvestigationController& investigation) {
    auto* adapter = Find<Investigation::UIInvestigationAdapter>();
    if (!adapter) return;
    // A free investigator settles the click at once; the branches below run only when there is
    // none.
    if (adapter->AreFreeInvestigators()) {
        adapter->StartInvestigation(investigation);
        return;
    }
    // No investigator is free and none is busy: none is owned, and there is no research to offer to finish.
    if (!adapter->GetFirstInvestigationInProgress()) {
        if (auto* popup = Find<IGenericPopupController>())
            popup->ShowMenu(Localization::GetText(NO_INVESTIGATORS_TITLE, "UI"),
                            Localization::GetText(NO_INVESTIGATORS_DESCRIPTION, "UI"),
                            Localization::GetText("UI_ACCEPT", "UI"), nullptr, false, true, "");
        return;
    }
    // Here investigators exist but are all busy. The popup and its data service are both needed,
    // and without either the click does nothing.
    auto* popup = Find<FinishWaitPopupController>();
    auto* data = Find<InvestigationFinishWaitPopupDataService>();
    if (popup && data) popup->Show(*data);
}

// The popup reports this click only after its gems check has passed. Nothing is redrawn here; that
// is left to OnInvestigationFinished.
void UpgradeInvestigationPopupController::OnFinishInvestigationButtonClicked(InvestigationController& investigation) {
    if (auto* adapter = Find<Investigation::UIInvestigationAdapter>())
        adapter->PurchaseInstantFinish(investigation, {});
}

} // namespace Tamsel::Brovan::Game::UI
