/*
 * Routes a request for a room's menu to whatever can serve it. ShowMenu tries the build menu's
 * controller, then a registered opener, and finally the base class; TryRefresh does the same with
 * registered refreshes. Controllers are resolved from the container at each call, so they may be
 * bound after this object is made.
 */
#include "Game/UI/Build/BrovanZoneMenus.h"

#include "Game/UI/Build/BuildFinishWaitPopupDataService.h"
#include "Game/UI/Build/BuildMenuController.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/UI/Popups/FinishWaitPopupController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::UI {

void BrovanZoneMenus::ShowMenu(eRoomMenu menu, Tamsel::Zones::ZoneController* zone) {
    if (menu == eRoomMenu::BUILD) {
        auto* controller = container.TryResolve<BuildMenuController>();
        auto* room = dynamic_cast<Brovan::Zones::BrovanZoneController*>(zone);
        // Without a bound controller, or with a null zone or one of another type, BUILD falls
        // through to the opener and base-class steps below.
        if (controller && room) {
            controller->ShowMenu(*room);
            return;
        }
    }
    if (const auto opener = openers.find(menu); opener != openers.end()) {
        opener->second(zone);
        return;
    }
    DefaultZoneMenus::ShowMenu(menu, zone);
}

void BrovanZoneMenus::ShowFinishWaitPopup(Tamsel::Zones::ZoneController* firstToFinish) {
    if (!firstToFinish) {
        Platform::Engine::Log::Warning("#BUILD# No build is under way: the builders' popup is not shown");
        return;
    }
    // The popup opens only when both it and its data service are bound.
    auto* popup = container.TryResolve<FinishWaitPopupController>();
    auto* data = container.TryResolve<BuildFinishWaitPopupDataService>();
    if (popup && data) popup->Show(*data);
}

// Null means that no build menu is visible, even if a hidden one still remembers a zone.
const Tamsel::Zones::ZoneController* BrovanZoneMenus::BuildMenuZone() const {
    const auto* controller = container.TryResolve<BuildMenuController>();
    const BuildMenu* menu = controller ? controller->menu : nullptr;
    return menu && menu->IsVisible() ? menu->Zone() : nullptr;
}

void BrovanZoneMenus::HideBuildMenu() {
    auto* controller = container.TryResolve<BuildMenuController>();
    if (controller && controller->menu && controller->menu->IsVisible()) controller->HideMenu();
}

void BrovanZoneMenus::TryRefresh(eRoomMenu menu) {
    if (const auto refresh = refreshes.find(menu); refresh != refreshes.end()) {
        refresh->second();
        return;
    }
    DefaultZoneMenus::TryRefresh(menu);
}

} // namespace Tamsel::Brovan::Game::UI
