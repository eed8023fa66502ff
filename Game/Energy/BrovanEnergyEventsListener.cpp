/*
 * Passes four temporary-bonus events on to the menus. Each handler refreshes the main menu's
 * energy bar first and then forwards the same event to the top menu's listener, if there is one.
 */
#include "Game/Energy/BrovanEnergyEventsListener.h"

#include "Game/Energy/Ports/IEnergyMenus.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Energy {

BrovanEnergyEventsListener::BrovanEnergyEventsListener(Platform::DI::DiContainer& container)
    : BrovanEnergyEventsListener(container.Resolve<IEnergyMenus>()) {}

void BrovanEnergyEventsListener::OnTemporaryMaxCapacityAdded() {
    menus.RefreshMainMenuEnergyBar();
    // The listener is asked for anew on every event and may be null, in which case only the bar is
    // refreshed.
    if (auto* top = menus.TopMenuEnergyListener()) top->OnTemporaryMaxCapacityAdded();
}

void BrovanEnergyEventsListener::OnTemporaryMaxCapacityRemoved() {
    menus.RefreshMainMenuEnergyBar();
    if (auto* top = menus.TopMenuEnergyListener()) top->OnTemporaryMaxCapacityRemoved();
}

void BrovanEnergyEventsListener::OnTemporaryGenerationBonusAdded() {
    menus.RefreshMainMenuEnergyBar();
    if (auto* top = menus.TopMenuEnergyListener()) top->OnTemporaryGenerationBonusAdded();
}

void BrovanEnergyEventsListener::OnTemporaryGenerationBonusRemoved() {
    menus.RefreshMainMenuEnergyBar();
    if (auto* top = menus.TopMenuEnergyListener()) top->OnTemporaryGenerationBonusRemoved();
}

} // namespace Tamsel::Brovan::Game::Energy
