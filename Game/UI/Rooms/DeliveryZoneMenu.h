/*
 * Fits the shared zone work menu to a delivery booth by template arguments: the booth's
 * controller, the employee widget and the DELIVERY_ZONE menu kind. The behaviour itself stays in
 * the shared templates.
 */
#pragma once

#include "Game/UI/Rooms/ZoneWorkMenu.h"
#include "Game/UI/Widgets/Zones/EmployeeZoneInfoWidget.h"
#include "Game/Zones/Delivery/DeliveryBoothController.h"

namespace Tamsel::Brovan::Game::UI {

// A delivery booth's menu: its worker and work, level and improvements.
class DeliveryZoneMenu : public ZoneWorkMenu<Zones::DeliveryBoothController, EmployeeZoneInfoWidget> {
public:
    static void DescribeFields(Platform::Fields::Fields<DeliveryZoneMenu>& f) {
        // The string is the employee widget's field name.
        DescribeWorkFields(f, "employeeZoneWidget");
    }
};

class DeliveryZoneMenuController : public ZoneWorkMenuController<DeliveryZoneMenu, Zones::DeliveryBoothController,
                                                                 Zones::IZoneMenus::eRoomMenu::DELIVERY_ZONE> {};

} // namespace Tamsel::Brovan::Game::UI
