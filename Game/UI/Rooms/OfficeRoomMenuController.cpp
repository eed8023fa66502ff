/*
 * Registers with the zone menus as opener and refresher for office rooms, and turns clicks on the
 * lawyer page into calls on other menus or on the lawyer adapter. ShowMenu stores the office that
 * the click handlers later act on, so assign and change do nothing before it. Other services are
 * looked up in the container at the moment of use, and a missing one just skips its step.
 */
#include "Game/UI/Rooms/OfficeRoomMenuController.h"

#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Lawyers/UI/LawyerSystemUIAdapter.h"
#include "Game/UI/Build/BrovanZoneMenus.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

using eRoomMenu = Zones::IZoneMenus::eRoomMenu;

void OfficeRoomMenuController::Inject(Platform::DI::DiContainer& c) {
    MenuController<OfficeRoomMenu>::Inject(c);
    container = &c;
}

template <class T>
T* OfficeRoomMenuController::Find() const {
    return container ? container->TryResolve<T>() : nullptr;
}

void OfficeRoomMenuController::InitializeInternal() {
    auto* zoneMenus = Find<BrovanZoneMenus>();
    if (!zoneMenus) return;
    // The callback captures a raw this, so it first checks the weak flag and returns once that has
    // expired.
    zoneMenus->SetOpener(eRoomMenu::OFFICE_ROOM, [this, alive = std::weak_ptr<bool>(alive)](auto* zone) {
        if (alive.expired()) return;
        // A zone of another type fails the cast and opens nothing.
        if (auto* office = dynamic_cast<Zones::OfficeRoomController*>(zone)) ShowMenu(*office);
    });
    zoneMenus->SetRefresh(eRoomMenu::OFFICE_ROOM, [this, alive = std::weak_ptr<bool>(alive)] {
        if (!alive.expired()) TryRefresh();
    });
}

void OfficeRoomMenuController::DisposeInternal() { officeRoom = nullptr; }

void OfficeRoomMenuController::ShowMenu(Zones::OfficeRoomController& office) {
    officeRoom = &office;
    // Data goes in before the base shows the menu, because OfficeRoomMenu::Refresh does nothing
    // without a zone.
    if (menu) menu->SetData(office, this);
    MenuController<OfficeRoomMenu>::ShowMenu();
}

void OfficeRoomMenuController::TryRefresh() {
    if (menu && menu->IsVisible()) menu->Refresh();
}

void OfficeRoomMenuController::OnAssignClicked() {
    if (!officeRoom) return;
    const auto* lawyers = Find<Lawyers::LawyersSystem>();
    if (lawyers && lawyers->IsAnyLawyerAvailable()) {
        if (auto* assign = Find<AssignLawyerMenuController>()) assign->Show(*officeRoom, this);
        // Returns even if the assign menu's controller was not found, so the draft opens only when
        // no lawyer is available.
        return;
    }
    // None is free: a lawyer hired in the draft comes into this office.
    if (auto* draft = Find<LawyerDraftMenuController>()) draft->Show(static_cast<ILawyerDraftOfficeMenu*>(this));
}

void OfficeRoomMenuController::OnChangeClicked() {
    if (!officeRoom) return;
    if (auto* assign = Find<AssignLawyerMenuController>()) assign->Show(*officeRoom, this);
}

void OfficeRoomMenuController::OnRemoveClicked() {
    // The office's lawyer now, not one shown earlier: a lawyer already gone leaves nothing to remove.
    Lawyers::LawyerController* lawyer = LawyerSubMenu::LawyerOf(officeRoom);
    if (!lawyer) return;
    if (auto* adapter = Find<Lawyers::LawyerSystemUIAdapter>()) adapter->RemoveLawyerFromOfficeRoom(*lawyer);
    if (menu) menu->Refresh();
}

} // namespace Tamsel::Brovan::Game::UI
