/*
 * Fans one notice from the investigations out to the menus, the analytics, the main menu and, for
 * a start or a finish, the save. The save comes last, so it sees what the steps before it changed.
 * No collaborator is kept between calls: each is looked up in the container at the moment of use,
 * and a missing one drops its own step alone.
 */
#include "Game/Investigation/InvestigationEventsListener.h"

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/UI/IBrovanMenuStack.h"
#include "Game/UI/IInvestigationPopupController.h"
#include "Game/UI/IInvestigationsMenuController.h"
#include "Game/UI/IMainMenuController.h"
#include "Game/UI/IRequirementDependencyResolveEventListener.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Investigation {

using Brovan::Investigation::InvestigationController;

// Static and handed the container, so code that holds no listener can send the same event.
void InvestigationEventsListener::SendInvestigationEvent(Platform::DI::DiContainer& container,
                                                         const std::string& investigationId,
                                                         Analytics::eInvestigationState state) {
    auto* analytics = container.TryResolve<Tamsel::Analytics::IAnalyticsProvider>();
    if (!analytics) return;
    // A missing session does not stop the event; it goes out with 0 hours.
    const auto* session = container.TryResolve<Session::ISessionService>();
    analytics->SendEvent(
        Analytics::InvestigationEvent(investigationId, state, session ? session->GetHoursSinceFirstSession() : 0.0f));
}

// Both menu ports convert to IInvestigationMenuController, so one callable serves the two; it is
// called once for each port that is bound, the investigations menu first.
template <class Call>
void InvestigationEventsListener::TellMenus(Call&& call) {
    if (auto* menu = container.TryResolve<UI::IInvestigationsMenuController>()) call(*menu);
    if (auto* popup = container.TryResolve<UI::IInvestigationPopupController>()) call(*popup);
}

void InvestigationEventsListener::OnInvestigationStarted(InvestigationController& investigation) {
    TellMenus([&investigation](UI::IInvestigationMenuController& menu) { menu.OnInvestigationStarted(investigation); });
    SendInvestigationEvent(container, investigation.Id(), Analytics::eInvestigationState::START);
    // False refreshes the main menu even while it is hidden, so it is up to date when shown again.
    RefreshMainMenu(false);
    Save();
}

void InvestigationEventsListener::OnInvestigationFinished(InvestigationController& investigation) {
    TellMenus(
        [&investigation](UI::IInvestigationMenuController& menu) { menu.OnInvestigationFinished(investigation); });
    SendInvestigationEvent(container, investigation.Id(), Analytics::eInvestigationState::COMPLETE);
    RefreshMainMenu(false);
    if (const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>())
        Brovan::Zones::BrovanZoneController::RefreshBuildIndicators(*zones);
    // Reaches just the open menus that implement the requirement listener, after the investigation
    // is already finished, so they can read its new state.
    if (const auto* stack = container.TryResolve<UI::IBrovanMenuStack>())
        UI::ForEachOpenMenu<UI::IRequirementDependencyResolveEventListener>(
            *stack, [](UI::IRequirementDependencyResolveEventListener& menu) { menu.OnRequirementFinish(); });
    Save();
}

// Neither saves nor sends an event: a changed count is a matter of display here.
void InvestigationEventsListener::OnInvestigatorsAmountChanged(int amount) {
    TellMenus([amount](UI::IInvestigationMenuController& menu) { menu.OnInvestigatorsAmountChanged(amount); });
    RefreshMainMenu(true);
}

void InvestigationEventsListener::RefreshMainMenu(bool onlyWhenVisible) {
    auto* mainMenu = container.TryResolve<UI::IMainMenuController>();
    // The visibility is asked only when the caller wants it to matter; a null menu ends the test
    // first.
    if (mainMenu && (!onlyWhenVisible || mainMenu->IsVisible())) mainMenu->Refresh();
}

void InvestigationEventsListener::Save() {
    if (IGameSaver* saver = container.TryResolve<IGameSaver>()) saver->SaveGame(false);
}

} // namespace Tamsel::Brovan::Game::Investigation
