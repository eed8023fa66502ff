/*
 * Passes one office, and the menu's own life cycle, on to the lawyer page and the office page.
 * SetData stores the zone and fills both pages, PreShow then selects the first tab, and a later
 * Refresh works from the stored zone until DisposeInternal drops it. The pages and the tab
 * controller are scene references, so each step tests them before use.
 */
#include "Game/UI/Rooms/OfficeRoomMenu.h"

namespace Tamsel::Brovan::Game::UI {

void OfficeRoomMenu::InitializeInternal() {
    BrovanSkillZoneMenu<Zones::OfficeRoomController>::InitializeInternal();
    // The tab controller initialises both pages.
    if (TabSubMenusController* tabs = tabsController.Get()) tabs->Initialize();
}

void OfficeRoomMenu::DisposeInternal() {
    if (TabSubMenusController* tabs = tabsController.Get()) tabs->Dispose();
    // Cleared before the base is disposed, so a Refresh that still arrives returns at its null
    // check.
    _zone = nullptr;
    BrovanSkillZoneMenu<Zones::OfficeRoomController>::DisposeInternal();
}

void OfficeRoomMenu::SetData(Zones::OfficeRoomController& officeRoom, ILawyerSubMenuListener* subMenuListener) {
    SetZone(officeRoom);
    if (LawyerSubMenu* page = lawyerSubMenu.Get()) page->SetData(&officeRoom, subMenuListener);
    if (OfficeSubMenu* page = officeSubMenu.Get()) page->SetData(officeRoom);
}

void OfficeRoomMenu::Refresh() {
    if (!_zone) return;
    if (LawyerSubMenu* page = lawyerSubMenu.Get()) page->RefreshLawyer(_zone);
    if (OfficeSubMenu* page = officeSubMenu.Get()) page->Refresh();
}

SubMenu* OfficeRoomMenu::CurrentSubMenu() const {
    const TabSubMenusController* tabs = tabsController.Get();
    return tabs ? tabs->CurrentSubMenu() : nullptr;
}

// Only the office page is redrawn here; the lawyer page waits for a full Refresh or the next
// return of focus.
void OfficeRoomMenu::OnZoneLevelUp() {
    if (OfficeSubMenu* page = officeSubMenu.Get()) page->Refresh();
}

void OfficeRoomMenu::PreShow() {
    BrovanSkillZoneMenu<Zones::OfficeRoomController>::PreShow();
    if (TabSubMenusController* tabs = tabsController.Get()) tabs->SetCurrentSubMenu(0, true);
}

void OfficeRoomMenu::PreHide() {
    BrovanSkillZoneMenu<Zones::OfficeRoomController>::PreHide();
    // Without a tab controller there is no current page, and nothing is hidden.
    if (SubMenu* current = CurrentSubMenu()) current->Hide();
}

void OfficeRoomMenu::TickInternal(float deltaTime) {
    BrovanSkillZoneMenu<Zones::OfficeRoomController>::TickInternal(deltaTime);
    if (OfficeSubMenu* page = officeSubMenu.Get()) page->Tick(deltaTime);
}

void OfficeRoomMenu::GainFocusInternal() {
    BrovanSkillZoneMenu<Zones::OfficeRoomController>::GainFocusInternal();
    Refresh();
}

} // namespace Tamsel::Brovan::Game::UI
