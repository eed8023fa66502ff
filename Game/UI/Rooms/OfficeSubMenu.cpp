/*
 * Drives the office page's information, level and improvements widgets as one unit. Initialize
 * prepares them, SetData gives them the office and ends with a refresh, and Dispose forgets the
 * office so that later refreshes do nothing. Only the level and improvements widgets receive
 * ticks.
 */
#include "Game/UI/Rooms/OfficeSubMenu.h"

#include "Game/Improvements/BrovanZoneImprovementSubController.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"

namespace Tamsel::Brovan::Game::UI {

void OfficeSubMenu::Initialize() {
    SubMenu::Initialize();
    if (RoomInfoWidgetSimplified* info = roomInfoWidget.Get()) info->Initialize();
    if (ZoneLevelWidget* level = levelWidget.Get()) level->Initialize();
    if (ZoneImprovementsListWidget* list = improvementsListWidget.Get()) list->Initialize();
}

// The widgets go before the base, the reverse of Initialize, which starts with the base.
void OfficeSubMenu::Dispose() {
    if (RoomInfoWidgetSimplified* info = roomInfoWidget.Get()) info->Dispose();
    if (ZoneLevelWidget* level = levelWidget.Get()) level->Dispose();
    if (ZoneImprovementsListWidget* list = improvementsListWidget.Get()) list->Dispose();
    office = nullptr;
    SubMenu::Dispose();
}

void OfficeSubMenu::SetData(Zones::OfficeRoomController& officeRoom) {
    office = &officeRoom;
    auto* improvements = Improvements::BrovanZoneImprovementSubController::Of(officeRoom);
    if (RoomInfoWidgetSimplified* info = roomInfoWidget.Get()) info->SetData(officeRoom);
    // The page passes itself as the listener here and to the improvements list, so their events
    // come back to it and end in Refresh, which updates all three widgets.
    if (ZoneLevelWidget* level = levelWidget.Get()) level->SetData(officeRoom, improvements, this);
    if (ZoneImprovementsListWidget* list = improvementsListWidget.Get()) list->SetData(officeRoom, improvements, this);
    Refresh();
}

void OfficeSubMenu::Refresh() {
    if (!office) return;
    if (RoomInfoWidgetSimplified* info = roomInfoWidget.Get()) info->Refresh();
    if (ZoneLevelWidget* level = levelWidget.Get()) level->Refresh();
    if (ZoneImprovementsListWidget* list = improvementsListWidget.Get()) list->Refresh();
}

void OfficeSubMenu::Tick(float deltaTime) {
    if (ZoneLevelWidget* level = levelWidget.Get()) level->Tick(deltaTime);
    if (ZoneImprovementsListWidget* list = improvementsListWidget.Get()) list->Tick(deltaTime);
}

} // namespace Tamsel::Brovan::Game::UI
