/*
 * Connects the investigations menu widget to the rest of the game. Show and SelectInstantly pass
 * requests down to the widget, and research events make it redraw only while it is visible. A
 * tapped investigation goes to the popup controller looked up in the container. Inject has to run
 * first, since without it taps open nothing and finishes are silent.
 */
#include "Game/UI/Investigations/InvestigationsMenuController.h"

#include "Core/Game/Audio/ISoundService.h"
#include "Game/UI/IInvestigationPopupController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

using Brovan::Investigation::eInvestigationType;
using Brovan::Investigation::InvestigationController;

void InvestigationsMenuController::Inject(Platform::DI::DiContainer& c) {
    MenuController::Inject(c);
    container = &c;
    soundService = c.TryResolve<Core::Audio::ISoundService>();
}

void InvestigationsMenuController::InitializeInternal() {
    if (menu) menu->SetListener(this);
}

void InvestigationsMenuController::DisposeInternal() {
    // Undoes InitializeInternal, so the menu does not keep a pointer to a disposed listener.
    if (menu) menu->SetListener(nullptr);
}

void InvestigationsMenuController::Show(eInvestigationType type) {
    SelectInstantly(type);
    Show();
}

void InvestigationsMenuController::Show() { showing = ShowMenu(); }

void InvestigationsMenuController::SelectInstantly(eInvestigationType type) {
    if (menu) menu->SelectInstantly(type);
}

void InvestigationsMenuController::RefreshWhileVisible() {
    // IsVisible is false when menu is null, so the dereference needs no check of its own.
    if (IsVisible()) menu->Refresh();
}

void InvestigationsMenuController::OnInvestigationStarted(InvestigationController&) { RefreshWhileVisible(); }

void InvestigationsMenuController::OnInvestigatorsAmountChanged(int) { RefreshWhileVisible(); }

void InvestigationsMenuController::OnInvestigationFinished(InvestigationController& investigation) {
    if (!IsVisible()) return;
    if (soundService) soundService->PlaySound(UNLOCK_SOUND);
    menu->PlayUnlockEffect(investigation);
    menu->Refresh();
}

void InvestigationsMenuController::OnInvestigationWidgetClicked(InvestigationController& investigation) {
    // Looked up at the tap: the card may be bound after this controller.
    auto* popup = container ? container->TryResolve<IInvestigationPopupController>() : nullptr;
    if (!popup) return;
    // The data goes in before the show, so the popup opens on the tapped investigation.
    popup->SetData(investigation);
    popup->Show();
}

} // namespace Tamsel::Brovan::Game::UI
