/*
 * Keeps one zone's document counts and decides how much more may go in, looking at the child zones
 * as well as its own map. Adding or removing a document changes the map first and then tells the
 * single listener the amount. A save is restored by LoadPersistentData and later trimmed by
 * CutToCapacity; neither tells the listener. Totals and capacity are summed in 64 bits and brought
 * back to 32 at the end, so large counts do not wrap.
 */
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Secondary/IZoneBonusProvider.h"
#include "Modules/Zones/Runtime/Secondary/IZoneStorageEventsListener.h"
#include "Platform/Common/Saturating.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <string>

namespace Tamsel::Brovan::Zones {

using Platform::SaturateInt32;
using Platform::Engine::Log;

void ZoneStorageSubController::Dispose() {
    listener = nullptr;
    RemoveAllElements();
}

std::int32_t ZoneStorageSubController::OwnTotal() const {
    std::int64_t total = 0;
    for (const auto& [id, amount] : storedElements) total += amount;
    return SaturateInt32(total);
}

std::int32_t ZoneStorageSubController::GetTotalStoredElements() const {
    std::int64_t total = OwnTotal();
    // A child without storage is skipped together with everything below it, since the recursion
    // goes through the child's storage.
    for (const BrovanZoneController* child : zone.GameChildren())
        if (child->HasStorage()) total += child->Storage().GetTotalStoredElements();
    return SaturateInt32(total);
}

// A zone without a model adds 0 of its own, but its children and the bonus still count. Each
// child's figure already includes that child's bonus.
std::int32_t ZoneStorageSubController::Capacity() const {
    const BrovanZoneModel* model = zone.brovanModel();
    std::int64_t capacity = model ? model->GetCapacity(model->level) : 0;
    for (const BrovanZoneController* child : zone.GameChildren())
        if (child->HasStorage()) capacity += child->Storage().Capacity();
    const std::string zoneType = model ? model->brovanStaticModel().zoneType : std::string();
    capacity += bonusProvider.GetStorageBonusAmount(zone.Model().id, zoneType);
    return SaturateInt32(capacity);
}

bool ZoneStorageSubController::IsFull() const {
    const std::int32_t capacity = Capacity();
    // A capacity of 0 would otherwise make an empty zone count as full.
    return capacity > 0 && GetTotalStoredElements() >= capacity;
}

bool ZoneStorageSubController::TryAddElement(const std::string& elementId, std::int32_t amount) {
    if (IsFull()) return false;
    const std::int32_t capacity = Capacity();
    const std::int64_t own = OwnTotal();
    // With capacity 10 and 7 held here, adding 5 is cut to 3, and the listener hears 3 rather than
    // 5. The caller only gets true, not the amount stored.
    if (capacity > 0 && capacity < own + amount) amount = SaturateInt32(capacity - own);
    storedElements[elementId] = SaturateInt32(static_cast<std::int64_t>(storedElements[elementId]) + amount);
    if (listener) listener->OnAddedElement(elementId, amount);
    return true;
}

void ZoneStorageSubController::AddElementWithoutRestrictions(const std::string& elementId, std::int32_t amount) {
    storedElements[elementId] = SaturateInt32(static_cast<std::int64_t>(storedElements[elementId]) + amount);
    if (listener) listener->OnAddedElement(elementId, amount);
}

bool ZoneStorageSubController::HasElement(const std::string& elementId, std::int32_t amount) const {
    // With the whole subtree empty the answer is false even for an amount of 0.
    if (GetTotalStoredElements() == 0) return false;
    const auto found = storedElements.find(elementId);
    return (found == storedElements.end() ? 0 : found->second) >= amount;
}

bool ZoneStorageSubController::TryRemoveElement(const std::string& elementId, std::int32_t amount) {
    if (!HasElement(elementId, amount)) return false;
    storedElements[elementId] -= amount;
    if (listener) listener->OnSubstractElement(elementId, amount);
    return true;
}

std::int32_t ZoneStorageSubController::RemoveMaxElementsPossible(const std::string& elementId, std::int32_t maxAmount) {
    const auto found = storedElements.find(elementId);
    if (GetTotalStoredElements() == 0 || found == storedElements.end()) return 0;
    std::int32_t removed = 0;
    // Holding 5, a maximum of 3 leaves 2 and returns 3; a maximum of 5 or more returns 5 and
    // erases the entry.
    if (maxAmount < found->second) {
        found->second -= maxAmount;
        removed = maxAmount;
    } else {
        removed = found->second;
        storedElements.erase(found);
    }
    if (listener) listener->OnSubstractElement(elementId, removed);
    return removed;
}

void ZoneStorageSubController::RemoveAllElements() {
    storedElements.clear();
    if (listener) listener->OnClear();
}

void ZoneStorageSubController::LoadPersistentData(const ZoneStoragePersistentModel& record) {
    storedElements.clear();
    for (const auto& [id, amount] : record.storedElements) {
        if (amount < 0)
            Log::Warning("#Zones# The zone " + zone.Model().id + " was saved holding " + std::to_string(amount) + " " +
                         id + ": it holds none.");
        // A saved -3 becomes an entry at 0, so the id stays in the map and CutToCapacity can rely
        // on counts not being negative.
        storedElements[id] = std::max(amount, 0);
    }
}

void ZoneStorageSubController::CutToCapacity() {
    const std::int32_t capacity = Capacity();
    const std::int64_t own = OwnTotal();
    if (capacity <= 0 || own <= capacity) return;
    Log::Warning("#Zones# The zone " + zone.Model().id + " was saved holding " + std::to_string(own) +
                 " documents, past its capacity of " + std::to_string(capacity) + ": it keeps " +
                 std::to_string(capacity) + ".");
    std::int64_t room = capacity;
    // The map runs in id order, so earlier ids take the room first. With capacity 10 and counts a
    // 6, b 7, c 2, a keeps 6, b is cut to 4 and c to 0; emptied entries stay in the map.
    for (auto& [id, amount] : storedElements) {
        amount = static_cast<std::int32_t>(std::min<std::int64_t>(amount, room));
        room -= amount;
    }
}

void ZoneStorageSubController::AddListener(IZoneStorageEventsListener* newListener) {
    // A null listener is ignored and does not clear the current one; RemoveListener does that.
    if (newListener) listener = newListener;
}

void ZoneStorageSubController::RemoveListener(IZoneStorageEventsListener* oldListener) {
    // A listener that was already replaced cannot remove its successor.
    if (listener == oldListener) listener = nullptr;
}

} // namespace Tamsel::Brovan::Zones
