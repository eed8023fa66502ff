#pragma once

#include "Platform/Fsm/Action.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Engine {
class Random;
}

namespace Tamsel::Zones {

class IZonesSystem;
class SlotController;
class ZoneController;

// The base of the zone actions: lookups of zones and slots in the registry. A missing zone or slot never
// stops a machine: the lookups answer none and the actions carry on to their not-found branch.
class ZoneFsmBaseAction : public Platform::Fsm::Action {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    // Every zone whose row has that type, in registry order: a uniformly drawn one with selectRandom, else the
    // first; null when there is none.
    ZoneController* FindZoneOfType(const std::string& zoneType, bool selectRandom) const;
    // The built direct children of the parent whose row has that type, in child order; empty without the parent.
    std::vector<ZoneController*> FindChildZones(const std::string& parentZoneId, const std::string& childType) const;
    // Null without the zone; the zone's slot of that index, else null and logged.
    SlotController* FindSlot(const std::string& zoneId, std::int32_t slotId) const;
    // The slot of the zone bound to the slot's dependency view; null without one.
    SlotController* FindLinkedSlot(const std::string& zoneId, std::int32_t slotId) const;

protected:
    // A uniform index below count (count > 0).
    int DrawIndex(int count) const;
    // Logs "<what> slot <id>. No slot found with that id in zone <zone>" for an action that found no slot.
    static void LogNoSlot(const char* what, std::int32_t slotId, const std::string& zoneId);

    IZonesSystem* zonesSystem = nullptr;
    Platform::Engine::Random* random = nullptr;
};

} // namespace Tamsel::Zones
