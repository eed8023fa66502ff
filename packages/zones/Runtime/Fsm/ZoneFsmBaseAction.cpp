/*
 * Gives the zone actions their shared lookups, all of which start from the injected zones system.
 * Each step may find nothing, and the lookups then answer null or an empty list, so that an action
 * can choose its branch.
 */
#include "packages/zones/Runtime/Fsm/ZoneFsmBaseAction.h"

#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Runtime/Secondary/ISlotView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"

namespace Tamsel::Zones {

// Both services are optional: without a zones system the lookups find nothing, and without a
// random source the shared one is drawn from.
void ZoneFsmBaseAction::Inject(Platform::DI::DiContainer& container) {
    zonesSystem = container.TryResolve<IZonesSystem>();
    random = container.TryResolve<Platform::Engine::Random>();
}

int ZoneFsmBaseAction::DrawIndex(int count) const {
    return (random ? *random : Platform::Engine::Random::Shared()).Next(count);
}

ZoneController* ZoneFsmBaseAction::FindZoneOfType(const std::string& zoneType, bool selectRandom) const {
    if (!zonesSystem) return nullptr;
    const std::vector<ZoneController*> zones = zonesSystem->Find(
        [&zoneType](const ZoneController& zone) { return zone.Model().Template().zoneType == zoneType; });
    // This must come before the choice below, since neither front nor DrawIndex can work on an
    // empty list.
    if (zones.empty()) return nullptr;
    return selectRandom ? zones[static_cast<std::size_t>(DrawIndex(static_cast<int>(zones.size())))] : zones.front();
}

std::vector<ZoneController*> ZoneFsmBaseAction::FindChildZones(const std::string& parentZoneId,
                                                               const std::string& childType) const {
    ZoneController* parent = zonesSystem ? zonesSystem->Find(parentZoneId) : nullptr;
    if (!parent || !parent->HasHierarchy()) return {};
    return parent->Hierarchy().Find([&childType](const ZoneController& child) {
        // Children that are not built yet are left out, a check that FindZoneOfType does not make.
        return child.IsBuilt() && child.Model().Template().zoneType == childType;
    });
}

SlotController* ZoneFsmBaseAction::FindSlot(const std::string& zoneId, std::int32_t slotId) const {
    ZoneController* zone = zonesSystem ? zonesSystem->Find(zoneId) : nullptr;
    // A missing zone is passed over silently; only a missing slot in a known zone is logged below.
    if (!zone) return nullptr;
    SlotController* slot = zone->HasSlots() ? zone->Slots().FindSlot(slotId) : nullptr;
    if (!slot)
        Platform::Engine::Log::Error("#Zones# Unable to find slot " + std::to_string(slotId) + " from zone " + zoneId);
    return slot;
}

// Goes from the slot to its view, from there to the view it depends on, and back to a slot. That
// last search covers only the slots of the same owner zone.
SlotController* ZoneFsmBaseAction::FindLinkedSlot(const std::string& zoneId, std::int32_t slotId) const {
    SlotController* slot = FindSlot(zoneId, slotId);
    ISlotView* dependency = slot && slot->View() ? slot->View()->SlotDependency() : nullptr;
    if (!dependency) return nullptr;
    return slot->OwnerZone().Slots().FindSlot(*dependency);
}

// The first argument is a verb: "free" with slot 2 gives "Unable to free slot 2", followed by the
// zone.
void ZoneFsmBaseAction::LogNoSlot(const char* what, std::int32_t slotId, const std::string& zoneId) {
    Platform::Engine::Log::Error(std::string("#Zones# Unable to ") + what + " slot " + std::to_string(slotId) +
                                 ". No slot found with that id in zone " + zoneId);
}

} // namespace Tamsel::Zones
