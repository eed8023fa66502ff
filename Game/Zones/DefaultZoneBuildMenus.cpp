/*
 * Appends one line of text to the shown list for each menu call, in call order, and displays
 * nothing.
 */
#include "Game/Zones/DefaultZoneBuildMenus.h"

#include "Game/Zones/BuildFinishWaitPopupDataService.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"

namespace Tamsel::Brovan::Game::Zones {

void DefaultZoneBuildMenus::ShowBuildersShop() { shown.emplace_back("shop BUILDERS"); }

void DefaultZoneBuildMenus::ShowFinishWaitPopup(const BuildFinishWaitPopupDataService& data) {
    const Tamsel::Zones::ZoneController* zone = data.Zone();
    // The popup data may hold no zone; "-" is recorded then, as there is no model to read an id
    // from.
    shown.push_back("finish-wait " + (zone ? zone->Model().id : std::string("-")));
}

void DefaultZoneBuildMenus::RefreshMenusOnBuildFinished(Tamsel::Zones::ZoneController& zone) {
    shown.push_back("refresh " + zone.Model().id);
}

} // namespace Tamsel::Brovan::Game::Zones
