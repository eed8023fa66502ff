/*
 * Answers a finish in two independent steps, the zones' indicators and then the save; a service
 * the container does not hold is skipped, and the other step still runs.
 */
#include "Game/Investigation/DefaultInvestigationEventsListener.h"

#include "Game/Save/Ports/IGameSaver.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Investigation {

void DefaultInvestigationEventsListener::OnInvestigationFinished(Brovan::Investigation::InvestigationController&) {
    if (const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>())
        Brovan::Zones::BrovanZoneController::RefreshBuildIndicators(*zones);
    // Outside the check above, so the finish is saved even when no zones are bound.
    Save();
}

void DefaultInvestigationEventsListener::Save() {
    if (IGameSaver* saver = container.TryResolve<IGameSaver>()) saver->SaveGame(false);
}

} // namespace Tamsel::Brovan::Game::Investigation
