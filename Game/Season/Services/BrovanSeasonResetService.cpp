/*
 * Clears seasonal leftovers out of the running game by asking the marketing, zone and manager
 * systems in turn. They are looked up at the time of the reset, and a system that is not bound is
 * skipped while the rest still run.
 */
#include "Game/Season/Services/BrovanSeasonResetService.h"

#include "Game/Marketing/MarketingSystem.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Zones/MeetingRoom/MeetingRoomController.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Game/Zones/Reception/ReceptionBoothController.h"
#include "Game/Zones/Reception/ReceptionController.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Season {

namespace {

// A template, so that each zone class gets a predicate of its own type to hand to Find.
template <class T>
bool Built(const T& zone) {
    return zone.IsBuilt();
}

} // namespace

void BrovanSeasonResetService::ResetSeasonData() {
    if (auto* marketing = container.TryResolve<Marketing::MarketingSystem>()) marketing->CheckCancelActiveCampaign();
    if (auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>()) {
        for (Zones::OfficeRoomController* office :
             zones->Find<Zones::OfficeRoomController>(Built<Zones::OfficeRoomController>))
            office->CheckForceExitSeasonalClients();
        for (Zones::ReceptionController* reception :
             zones->Find<Zones::ReceptionController>(Built<Zones::ReceptionController>))
            reception->CheckForceExitQueueClients();
        for (Zones::ReceptionBoothController* booth :
             zones->Find<Zones::ReceptionBoothController>(Built<Zones::ReceptionBoothController>))
            booth->CheckForceExitCurrentClient();
        // The predicate accepts any meeting room, so the first one found is used and IsBuilt is
        // not asked here; finding none skips the step.
        if (auto* room = zones->FindFirst<Zones::MeetingRoomController>(
                [](const Zones::MeetingRoomController&) { return true; }))
            room->CancelCurrentCase();
    }
    // Both are needed: the static rows tell which managers are seasonal, and the service fires
    // them by id. It is not asked here whether a manager is employed, so FireManager is called for
    // each seasonal row.
    auto* managers = container.TryResolve<Tamsel::Managers::IManagerService>();
    auto* rows = container.TryResolve<BrovanGameStaticModel>();
    if (managers && rows)
        for (const auto& [id, row] : rows->Managers())
            if (row && row->isSeasonal) managers->FireManager(id);
}

} // namespace Tamsel::Brovan::Game::Season
