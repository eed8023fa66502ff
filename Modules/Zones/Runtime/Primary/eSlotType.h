/*
 * Fixes the number of each slot kind and pairs it with its text name, so that the field codec can
 * be given the table that belongs to this enum.
 */
#pragma once

#include "Platform/Fields/Codec.h"

#include <cstdint>

namespace Tamsel::Brovan::Zones {

// The game's slot types.
enum class eSlotType : std::int32_t {
    Worker = 0,
    Client = 1,
    Lawyer = 2,
    Entry = 3,
    TalkPoint = 4,
    Chair = 5,
    Point = 6,
    Wandering = 7,
    Delivery = 8,
    Builder = 9,
    OfficeWaiting = 10,
    TrafficEntry = 11,
    DivorceEntry = 12,
    HackingEntry = 13,
    Manager = 14,
    ManagerRaven = 15,
    ManagerAshley = 16,
    ManagerRicky = 17,
    ManagerMother = 18,
    ManagerFather = 19,
    ManagerNoAds = 20,
};

// The parameter has no name because its value is ignored: its type alone selects this overload
// among the tables of other enums. A new slot kind needs a row here as well as its number above.
inline const Platform::Fields::EnumNames<eSlotType>& EnumFieldNames(eSlotType) {
    static const Platform::Fields::EnumNames<eSlotType> names{
        {eSlotType::Worker, "Worker"},
        {eSlotType::Client, "Client"},
        {eSlotType::Lawyer, "Lawyer"},
        {eSlotType::Entry, "Entry"},
        {eSlotType::TalkPoint, "TalkPoint"},
        {eSlotType::Chair, "Chair"},
        {eSlotType::Point, "Point"},
        {eSlotType::Wandering, "Wandering"},
        {eSlotType::Delivery, "Delivery"},
        {eSlotType::Builder, "Builder"},
        {eSlotType::OfficeWaiting, "OfficeWaiting"},
        {eSlotType::TrafficEntry, "TrafficEntry"},
        {eSlotType::DivorceEntry, "DivorceEntry"},
        {eSlotType::HackingEntry, "HackingEntry"},
        {eSlotType::Manager, "Manager"},
        {eSlotType::ManagerRaven, "ManagerRaven"},
        {eSlotType::ManagerAshley, "ManagerAshley"},
        {eSlotType::ManagerRicky, "ManagerRicky"},
        {eSlotType::ManagerMother, "ManagerMother"},
        {eSlotType::ManagerFather, "ManagerFather"},
        {eSlotType::ManagerNoAds, "ManagerNoAds"},
    };
    // The table is a function-local static, built on the first call, so the reference stays valid
    // for later callers.
    return names;
}

} // namespace Tamsel::Brovan::Zones
