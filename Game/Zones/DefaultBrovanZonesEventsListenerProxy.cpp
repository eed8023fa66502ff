/*
 * Reacts to a zone's build: a start only saves, while a finish frees the builders, moves the
 * improvements on, refreshes the markers and then saves. Services are looked up at each event, and
 * a missing one just drops its step.
 */
#include "Game/Zones/DefaultBrovanZonesEventsListenerProxy.h"

#include "Game/Improvements/BrovanZoneImprovementSubController.h"
#include "Game/Improvements/UIImprovementsAdapter.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonesConstants.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Zones {

using Brovan::Zones::BrovanZoneController;

void DefaultBrovanZonesEventsListenerProxy::Save() {
    if (IGameSaver* saver = container.TryResolve<IGameSaver>()) saver->SaveGame(false);
}

void DefaultBrovanZonesEventsListenerProxy::OnZoneBuildStarted(Tamsel::Zones::ZoneController&) { Save(); }

void DefaultBrovanZonesEventsListenerProxy::OnZoneBuildFinished(Tamsel::Zones::ZoneController& zone) {
    if (auto* builders = container.TryResolve<Brovan::Builders::IBuildersService>()) builders->ReleaseFromZone(zone);
    if (auto* improvements = Improvements::BrovanZoneImprovementSubController::Of(zone)) {
        auto* adapter = container.TryResolve<Improvements::UIImprovementsAdapter>();
        // A prize still due is claimed before a complete tier gives way to the next one.
        if (adapter)
            adapter->ClaimPendingThenGoNextTier(*improvements, [this, id = zone.Model().id](bool moved) {
                if (!moved) return;
                // The callback keeps the zone's id and looks it up anew, so a zone that has gone
                // by the time of the call is passed over.
                const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
                if (auto* game = zones ? dynamic_cast<BrovanZoneController*>(zones->Find(id)) : nullptr)
                    game->CheckUpgradableZoneView();
                // Saved here as well, since the save at the end of the handler may run before this
                // callback does.
                Save();
            });
        else
            improvements->CheckGoNextTier();
    }
    if (const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>())
        BrovanZoneController::RefreshBuildIndicators(*zones);
    auto* game = dynamic_cast<BrovanZoneController*>(&zone);
    // A finished cubicle makes the game zones under the same parent try to show their level zero;
    // other kinds skip this.
    if (game && game->brovanModel() &&
        game->brovanModel()->brovanStaticModel().controllerType == Brovan::Zones::BrovanZonesConstants::CUBICLE_TYPE)
        if (auto* parent = dynamic_cast<BrovanZoneController*>(game->ParentZone()))
            for (BrovanZoneController* sibling : parent->GameChildren()) sibling->TryShowLevelZero();
    // Needed besides the callback's own check, which runs only when the tier has moved.
    if (game) game->CheckUpgradableZoneView();
    Save();
}

} // namespace Tamsel::Brovan::Game::Zones
