/*
 * Ties the generic zone work menu and its controller to the reception, leaving the behaviour to
 * those two templates.
 */
#pragma once

#include "Game/UI/Rooms/ZoneWorkMenu.h"
#include "Game/UI/Widgets/Zones/RoomInfoWidgetSimplified.h"
#include "Game/Zones/Reception/ReceptionController.h"

namespace Tamsel::Brovan::Game::UI {

// The reception's menu: the room's information, level and improvements.
class ReceptionMenu : public ZoneWorkMenu<Zones::ReceptionController, RoomInfoWidgetSimplified> {
public:
    static void DescribeFields(Platform::Fields::Fields<ReceptionMenu>& f) { DescribeWorkFields(f, "roomInfoWidget"); }
};

// The last template argument fixes at compile time which room menu kind the controller stands for.
class ReceptionMenuController : public ZoneWorkMenuController<ReceptionMenu, Zones::ReceptionController,
                                                              Zones::IZoneMenus::eRoomMenu::RECEPTION> {};

} // namespace Tamsel::Brovan::Game::UI
