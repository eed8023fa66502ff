/*
 * Fits the shared zone work menu to a document generator: the zone's controller, the employee
 * widget and the GENERATOR_ZONE kind are template arguments, and neither class adds behaviour of
 * its own.
 */
#pragma once

#include "Game/UI/Rooms/ZoneWorkMenu.h"
#include "Game/UI/Widgets/Zones/EmployeeZoneInfoWidget.h"
#include "Game/Zones/Generator/GeneratorZoneController.h"

namespace Tamsel::Brovan::Game::UI {

// A document generator's menu: its worker and work, level and improvements.
class GeneratorZoneMenu : public ZoneWorkMenu<Zones::GeneratorZoneController, EmployeeZoneInfoWidget> {
public:
    static void DescribeFields(Platform::Fields::Fields<GeneratorZoneMenu>& f) {
        // The employee widget goes by this field name.
        DescribeWorkFields(f, "employeeZoneWidget");
    }
};

class GeneratorZoneMenuController : public ZoneWorkMenuController<GeneratorZoneMenu, Zones::GeneratorZoneController,
                                                                  Zones::IZoneMenus::eRoomMenu::GENERATOR_ZONE> {};

} // namespace Tamsel::Brovan::Game::UI
