/*
 * Maps a zone's type string to the object that writes its statistics, once for the zone menu and
 * once for the management list. Both lookups test the types in turn, build the matching provider
 * and pass it through Injected before handing it out. The caller owns the result and gets one for
 * unknown types too, so it can read the figures without a null check.
 */
#include "Game/Zones/Stats/ZoneStatProviderFactory.h"

#include "Game/Zones/Stats/DefaultStatProvider.h"
#include "Game/Zones/Stats/DeliveryBoothStatProvider.h"
#include "Game/Zones/Stats/DeliveryRoomManagementStatProvider.h"
#include "Game/Zones/Stats/DeliveryRoomStatProvider.h"
#include "Game/Zones/Stats/GeneratorStatProvider.h"
#include "Game/Zones/Stats/MeetingRoomStatProvider.h"
#include "Game/Zones/Stats/OfficeRoomStatProvider.h"
#include "Game/Zones/Stats/ProcedureManagementStatProvider.h"
#include "Game/Zones/Stats/ReceptionBoothStatProvider.h"
#include "Game/Zones/Stats/ReceptionManagementStatProvider.h"
#include "Game/Zones/Stats/ReceptionStatProvider.h"
#include "Game/Zones/Stats/StorageManagementStatProvider.h"
#include "Game/Zones/Stats/StorageRoomStatProvider.h"
#include "Game/Zones/Stats/ZoneStatsConstants.h"
#include "Game/Zones/Delivery/DeliveryBoothController.h"
#include "Game/Zones/Generator/GeneratorZoneController.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Game/Zones/Reception/ReceptionController.h"
#include "Game/Zones/Storage/StorageRoomController.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Zones {

using C = ZoneStatsConstants;

namespace {

// Returned by reference, so the zone's template has to outlive the use; both lookups finish with
// it before they return.
const std::string& ZoneType(const Brovan::Zones::BrovanZoneController& zone) {
    return zone.Model().Template().zoneType;
}

// Compares whole strings with case, so "Paralegal" does not match "ParalegalCubicle". This keeps
// rooms and their cubicles on different providers.
bool IsOneOf(const std::string& type, std::initializer_list<std::string_view> types) {
    for (std::string_view candidate : types)
        if (type == candidate) return true;
    return false;
}

// The fallback is returned without Inject, as it skips Injected.
std::unique_ptr<IZoneStatProvider> NoProvider(const std::string& zoneType) {
    Platform::Engine::Log::Error("No IZoneStatProvider defines for zoneType = " + zoneType);
    return std::make_unique<DefaultStatProvider>();
}

} // namespace

// Inject has to run before GetZoneStats: the constructors leave the colour library and settings
// pointers null. Ownership passes in and straight out again.
std::unique_ptr<IZoneStatProvider> ZoneStatProviderFactory::Injected(
    std::unique_ptr<IZoneStatProvider> provider) const {
    provider->Inject(container);
    return provider;
}

// Each call builds a new provider; nothing is cached between calls.
std::unique_ptr<IZoneStatProvider> ZoneStatProviderFactory::GetZoneStatProvider(
    Brovan::Zones::BrovanZoneController& zone) {
    const std::string& type = ZoneType(zone);
    if (type == C::RECEPTION) return Injected(std::make_unique<ReceptionStatProvider>(zone));
    if (type == C::RECEPTION_BOOTH) return Injected(std::make_unique<ReceptionBoothStatProvider>());
    if (type == C::DELIVERY_ROOM) return Injected(std::make_unique<DeliveryRoomStatProvider>(zone));
    if (type == C::DELIVERY_BOOTH) return Injected(std::make_unique<DeliveryBoothStatProvider>(zone));
    // The three office types share one provider; a new office type has to be added here and in the
    // management lookup.
    if (IsOneOf(type, {C::TRAFFIC_OFFICE, C::DIVORCE_OFFICE, C::HACKING_OFFICE}))
        return Injected(std::make_unique<OfficeRoomStatProvider>(zone));
    if (IsOneOf(type, {C::PARALEGAL_CUBICLE, C::ARCHIVE_CUBICLE, C::DETECTIVE_CUBICLE}))
        return Injected(std::make_unique<GeneratorStatProvider>(zone));
    // These are the rooms that hold the generators, while the cubicle types above are the single
    // generators.
    if (IsOneOf(type, {C::PARALEGAL, C::ARCHIVE, C::DETECTIVE}))
        return Injected(std::make_unique<StorageRoomStatProvider>(zone));
    if (type == C::MEETING_ROOM) return Injected(std::make_unique<MeetingRoomStatProvider>());
    return NoProvider(type);
}

// Covers fewer types than the menu lookup: booths, cubicles and the meeting room end in NoProvider
// here and log an error.
std::unique_ptr<IZoneStatProvider> ZoneStatProviderFactory::GetManagementZoneStatProvider(
    Brovan::Zones::BrovanZoneController& zone) {
    const std::string& type = ZoneType(zone);
    if (type == C::RECEPTION) return Injected(std::make_unique<ReceptionManagementStatProvider>(zone));
    if (type == C::DELIVERY_ROOM) return Injected(std::make_unique<DeliveryRoomManagementStatProvider>(zone));
    if (IsOneOf(type, {C::TRAFFIC_OFFICE, C::DIVORCE_OFFICE, C::HACKING_OFFICE})) {
        // The management figures of an office cover every staffed office of its procedure type, so
        // the provider gets the type and not the zone. Two offices with the same procedure type
        // therefore get the same figures. A zone without a model passes an empty type.
        const auto* row = zone.brovanModel() ? &zone.brovanModel()->brovanStaticModel() : nullptr;
        return Injected(std::make_unique<ProcedureManagementStatProvider>(row ? row->procedureType : std::string()));
    }
    if (IsOneOf(type, {C::PARALEGAL, C::ARCHIVE, C::DETECTIVE}))
        return Injected(std::make_unique<StorageManagementStatProvider>(zone));
    return NoProvider(type);
}

} // namespace Tamsel::Brovan::Game::Zones
