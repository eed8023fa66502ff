/*
 * Connects the city's zone menus to one room menu: an opener and a refresh callback are registered
 * at initialisation, and both act on the menu held here.
 */
#include "Game/UI/Rooms/Staff/ManagementRoomMenuController.h"

#include "Game/UI/Build/BrovanZoneMenus.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::UI {

void ManagementRoomMenuController::Inject(Platform::DI::DiContainer& c) {
    MenuController::Inject(c);
    container = &c;
}

void ManagementRoomMenuController::InitializeInternal() {
    auto* zoneMenus = container ? container->TryResolve<BrovanZoneMenus>() : nullptr;
    if (!zoneMenus) return;
    using eRoomMenu = Zones::IZoneMenus::eRoomMenu;
    // Both callbacks capture this, so the controller must outlive their use. A zone of another
    // type casts to null, which Show logs and refuses.
    zoneMenus->SetOpener(eRoomMenu::MANAGEMENT_ROOM, [this](Tamsel::Zones::ZoneController* shown) {
        Show(dynamic_cast<Brovan::Zones::BrovanZoneController*>(shown));
    });
    zoneMenus->SetRefresh(eRoomMenu::MANAGEMENT_ROOM, [this] { TryRefresh(); });
}

void ManagementRoomMenuController::Show(Brovan::Zones::BrovanZoneController* shown) {
    if (!shown) {
        Platform::Engine::Log::Error("#UI# The management room menu was asked for no zone; nothing is shown");
        return;
    }
    zone = shown;
    // The menu gets its zone before it shows, which also updates one that TryRefresh skipped while
    // hidden.
    if (menu) menu->SetZone(*shown);
    ShowMenu();
}

void ManagementRoomMenuController::SetCurrentTab(int index) {
    if (menu) menu->OpenTab(index);
}

void ManagementRoomMenuController::TryRefresh() {
    if (menu && menu->IsVisible()) menu->Refresh();
}

} // namespace Tamsel::Brovan::Game::UI
