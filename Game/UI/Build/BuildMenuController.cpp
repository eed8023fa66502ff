/*
 * Connects the build menu to a room and to the build service: the menu reports its button here,
 * the service starts the room's level, and the menu is redrawn whatever the outcome.
 */
#include "Game/UI/Build/BuildMenuController.h"

#include "Game/Zones/IBrovanZoneBuildService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"

namespace Tamsel::Brovan::Game::UI {

void BuildMenuController::Inject(Platform::DI::DiContainer& container) {
    MenuController<BuildMenu>::Inject(container);
    this->container = &container;
}

void BuildMenuController::InitializeInternal() {
    if (menu) menu->SetListener(this);
}

void BuildMenuController::DisposeInternal() {
    if (menu) menu->SetListener(nullptr);
}

void BuildMenuController::ShowMenu(Brovan::Zones::BrovanZoneController& zone) {
    // The room goes in before the base class shows the menu, so the menu opens with its data.
    if (menu) menu->SetData(zone);
    MenuController<BuildMenu>::ShowMenu();
}

void BuildMenuController::OnBuildButtonClick(Brovan::Zones::BrovanZoneController& zone) {
    if (auto* builds = container ? container->TryResolve<Zones::IBrovanZoneBuildService>() : nullptr)
        builds->LevelUpZone(zone);
    if (menu) menu->Refresh();
}

} // namespace Tamsel::Brovan::Game::UI
