/*
 * Feeds the finish-wait popup with the build that ends first. SetUp picks the zone once and the
 * getters then read live values for it, so SetUp has to run before them. With no zone they return
 * neutral values.
 */
#include "Game/UI/Build/BuildFinishWaitPopupDataService.h"

#include "Game/Zones/IBrovanZoneBuildService.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::UI {

using Platform::Localization::Localization;

// The choice is not revised later: if another build becomes the first to end, the popup keeps
// showing this zone until the next SetUp.
void BuildFinishWaitPopupDataService::SetUp() {
    const auto* adapter = container.TryResolve<Zones::UIZonesAdapter>();
    zone = adapter ? adapter->GetFirstZoneToFinishBuilding() : nullptr;
}

std::string BuildFinishWaitPopupDataService::GetPopupTitle() { return Localization::GetText(TITLE, SHEET); }

std::string BuildFinishWaitPopupDataService::GetPopupDescription() { return Localization::GetText(DESCRIPTION, SHEET); }

std::string BuildFinishWaitPopupDataService::GetElementName() {
    const auto* adapter = container.TryResolve<Zones::UIZonesAdapter>();
    return zone && adapter ? adapter->GetZoneName(*zone) : std::string();
}

int BuildFinishWaitPopupDataService::GetInstantFinishPrice() {
    const auto* adapter = container.TryResolve<Zones::UIZonesAdapter>();
    return zone && adapter ? adapter->GetInstantBuildGemsCost(*zone) : 0;
}

// With nothing to wait for, the wait counts as complete, matching the zero time left below.
float BuildFinishWaitPopupDataService::GetWaitProgress() {
    const auto* adapter = container.TryResolve<Zones::UIZonesAdapter>();
    return zone && adapter ? adapter->GetBuildProgress(*zone) : 1.0f;
}

// HasBuild is checked before Build() is used, and a build that has ended reports zero.
float BuildFinishWaitPopupDataService::GetWaitTimeLeft() {
    return zone && zone->HasBuild() && zone->Build().IsBuilding() ? zone->Build().RemainingTime() : 0.0f;
}

// The build service gets a callback for hiding the popup, so the popup is not closed directly
// here.
void BuildFinishWaitPopupDataService::OnFinishButtonClicked() {
    auto* builds = container.TryResolve<Zones::IBrovanZoneBuildService>();
    if (zone && builds) builds->PurchaseInstantBuild(*zone, HidePopupWhileAlive());
}

} // namespace Tamsel::Brovan::Game::UI
