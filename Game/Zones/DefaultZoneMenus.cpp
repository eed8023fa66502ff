/*
 * Turns each menu request into one line of text, put together from a menu name and a zone id by
 * the two Named overloads, and adds it to the shown record.
 */
#include "Game/Zones/DefaultZoneMenus.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"

namespace Tamsel::Brovan::Game::Zones {

namespace {

std::string Named(const Tamsel::Zones::ZoneController* zone) { return zone ? zone->Model().id : std::string("-"); }

const char* Named(IZoneMenus::eRoomMenu menu) {
    using M = IZoneMenus::eRoomMenu;
    switch (menu) {
    case M::BUILD: return "BUILD";
    case M::STORAGE_ROOM: return "STORAGE_ROOM";
    case M::OFFICE_ROOM: return "OFFICE_ROOM";
    case M::DELIVERY_ROOM: return "DELIVERY_ROOM";
    case M::RECEPTION: return "RECEPTION";
    case M::MANAGEMENT_ROOM: return "MANAGEMENT_ROOM";
    case M::GENERATOR_ZONE: return "GENERATOR_ZONE";
    case M::DELIVERY_ZONE: return "DELIVERY_ZONE";
    case M::SPECIAL_CASE: return "SPECIAL_CASE";
    }
    // Reached only by a value outside the cases above, such as one cast from an integer.
    return "-";
}

} // namespace

void DefaultZoneMenus::ShowMenu(eRoomMenu menu, Tamsel::Zones::ZoneController* zone) {
    // The explicit std::string is needed because two character pointers can't be joined with +;
    // BUILD for a zone "Z1" gives "menu BUILD Z1".
    shown.push_back(std::string("menu ") + Named(menu) + " " + Named(zone));
}

void DefaultZoneMenus::ShowFinishWaitPopup(Tamsel::Zones::ZoneController* firstToFinish) {
    shown.push_back("finish-wait " + Named(firstToFinish));
}

void DefaultZoneMenus::TryRefresh(eRoomMenu menu) { shown.push_back(std::string("refresh ") + Named(menu)); }

} // namespace Tamsel::Brovan::Game::Zones
