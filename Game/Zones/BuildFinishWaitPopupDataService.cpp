#include "Game/Zones/BuildFinishWaitPopupDataService.h"

#include "Game/TimeToGems/ITimeToGemsService.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Zones {

void BuildFinishWaitPopupDataService::SetUp() {
    zone = nullptr;
    const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    if (!zones) return;
    for (Tamsel::Zones::ZoneController* each :
         zones->Find([](const Tamsel::Zones::ZoneController& z) { return z.HasBuild() && z.Build().IsBuilding(); }))
        if (!zone || each->Build().RemainingTime() < zone->Build().RemainingTime()) zone = each;
}

std::string BuildFinishWaitPopupDataService::ZoneId() const { return zone ? zone->Model().id : std::string(); }

int BuildFinishWaitPopupDataService::GemsCost() const {
    const auto* gems = container.TryResolve<TimeToGems::ITimeToGemsService>();
    return zone && gems ? gems->GetGemsCost(zone->Build().RemainingTime()) : 0;
}

float BuildFinishWaitPopupDataService::Progress() const { return zone ? zone->Build().Progress() : 0.0f; }

} // namespace Tamsel::Brovan::Game::Zones
