#pragma once

#include "Modules/Zones/Runtime/Primary/ZoneStoragePersistentModel.h"

#include <cstdint>
#include <map>
#include <string>

namespace Tamsel::Brovan::Zones {

class BrovanZoneController;
class IZoneBonusProvider;
class IZoneStorageEventsListener;

// A zone's documents, counted by document id. Its capacity adds up over the zone's subtree plus the storage
// bonus; a capacity of 0 or less sets no limit. The full test counts the children's documents, the cut of an
// addition only the zone's own.
class ZoneStorageSubController {
public:
    ZoneStorageSubController(const BrovanZoneController& zone, IZoneBonusProvider& bonusProvider)
        : zone(zone), bonusProvider(bonusProvider) {}

    void Initialize() {}
    // Forgets the listener, then empties the storage (so the old listener hears nothing).
    void Dispose();

    const std::map<std::string, std::int32_t>& StoredElements() const { return storedElements; }
    // This zone's amounts and, recursively, its children's.
    std::int32_t GetTotalStoredElements() const;
    std::int32_t Capacity() const;
    bool IsFull() const;
    bool IsEmpty() const { return GetTotalStoredElements() == 0; }
    std::int32_t StillAvailable() const { return Capacity() - GetTotalStoredElements(); }

    // False when full; otherwise adds, cut to the room the zone's own documents leave under the capacity.
    bool TryAddElement(const std::string& elementId, std::int32_t amount);
    void AddElementWithoutRestrictions(const std::string& elementId, std::int32_t amount);
    // Something is stored in the subtree and this zone holds at least the amount of that document.
    bool HasElement(const std::string& elementId, std::int32_t amount) const;
    // The entry stays, also at 0.
    bool TryRemoveElement(const std::string& elementId, std::int32_t amount);
    // At most maxAmount; the entry goes when all of it is taken. The amount removed.
    std::int32_t RemoveMaxElementsPossible(const std::string& elementId, std::int32_t maxAmount);
    void RemoveAllElements();

    // One listener at a time: a new one replaces the current one.
    void AddListener(IZoneStorageEventsListener* newListener);
    void RemoveListener(IZoneStorageEventsListener* oldListener);

    // A count below zero (a damaged save) loads as none, logged.
    void LoadPersistentData(const ZoneStoragePersistentModel& record);
    ZoneStoragePersistentModel GeneratePersistentData() const { return {storedElements}; }
    // Once the whole firm is loaded, so that the capacity counts every child and bonus: the zone's own documents
    // past it are dropped, logged, the later document ids first.
    void CutToCapacity();

private:
    std::int32_t OwnTotal() const;

    const BrovanZoneController& zone;
    IZoneBonusProvider& bonusProvider;
    std::map<std::string, std::int32_t> storedElements;
    IZoneStorageEventsListener* listener = nullptr;
};

} // namespace Tamsel::Brovan::Zones
