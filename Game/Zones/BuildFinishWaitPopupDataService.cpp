/*
 * Finds the build that will end first and answers the popup's questions about it. SetUp stores the
 * zone, and ZoneId, GemsCost and Progress read from it, so SetUp must run first; without a zone
 * they give an empty id, 0 and 0. The zone is not owned here, and the choice stays fixed until the
 * next SetUp.
 */
#include "Game/Zones/BuildFinishWaitPopupDataService.h"

#include "Game/TimeToGems/ITimeToGemsService.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Zones {

Tamsel::Zones::ZoneController* BuildFinishWaitPopupDataService::FirstToFinish(
    const Tamsel::Zones::IZonesSystem& zones) {
    Tamsel::Zones::ZoneController* first = nullptr;
    // The strict comparison keeps the earlier zone on a tie: with 30, 12 and 12 seconds left, the
    // second zone is chosen.
    for (Tamsel::Zones::ZoneController* each :
         zones.Find([](const Tamsel::Zones::ZoneController& z) { return z.HasBuild() && z.Build().IsBuilding(); }))
        if (!first || each->Build().RemainingTime() < first->Build().RemainingTime()) first = each;
    return first;
}

int BuildFinishWaitPopupDataService::InstantBuildGemsCost(const TimeToGems::ITimeToGemsService* gems,
                                                          const Tamsel::Zones::ZoneController& zone) {
    return gems ? gems->GetGemsCost(zone.HasBuild() ? zone.Build().RemainingTime() : 0.0f) : 0;
}

void BuildFinishWaitPopupDataService::SetUp() {
    const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    zone = zones ? FirstToFinish(*zones) : nullptr;
}

std::string BuildFinishWaitPopupDataService::ZoneId() const { return zone ? zone->Model().id : std::string(); }

int BuildFinishWaitPopupDataService::GemsCost() const {
    // Priced anew on each call, so the cost follows the time left without another SetUp.
    return zone ? InstantBuildGemsCost(container.TryResolve<TimeToGems::ITimeToGemsService>(), *zone) : 0;
}

float BuildFinishWaitPopupDataService::Progress() const { return zone ? zone->Build().Progress() : 0.0f; }

} // namespace Tamsel::Brovan::Game::Zones
