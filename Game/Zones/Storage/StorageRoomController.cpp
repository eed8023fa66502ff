#include "Game/Zones/Storage/StorageRoomController.h"

#include "Game/Zones/Generator/GeneratorZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"

#include <utility>

namespace Tamsel::Brovan::Game::Zones {

StorageRoomController::StorageRoomController(std::unique_ptr<Tamsel::Zones::ZoneModel> model)
    : BrovanZoneController(std::move(model)) {}

const std::string& StorageRoomController::DocumentId() const {
    static const std::string none;
    return brovanModel() ? brovanModel()->brovanStaticModel().documentId : none;
}

bool StorageRoomController::IsEmpty() const { return !HasStorage() || Storage().IsEmpty(); }

bool StorageRoomController::IsFull() const { return HasStorage() && Storage().IsFull(); }

bool StorageRoomController::TryAddElement(const std::string& elementId, std::int32_t amount) {
    if (!HasStorage() || !Storage().TryAddElement(elementId, amount)) return false;
    OnStoredElementsUpdated();
    return true;
}

bool StorageRoomController::TryRemoveElement(const std::string& elementId, std::int32_t amount) {
    if (!HasStorage() || !Storage().TryRemoveElement(elementId, amount)) return false;
    OnStoredElementsUpdated();
    return true;
}

std::int32_t StorageRoomController::RemoveMaxElementsPossible(const std::string& elementId, std::int32_t maxAmount) {
    if (!HasStorage()) return 0;
    const std::int32_t removed = Storage().RemoveMaxElementsPossible(elementId, maxAmount);
    if (removed > 0) OnStoredElementsUpdated();
    return removed;
}

void StorageRoomController::AddElementWithoutRestrictions(const std::string& elementId, std::int32_t amount) {
    if (!HasStorage()) return;
    Storage().AddElementWithoutRestrictions(elementId, amount);
    OnStoredElementsUpdated();
}

void StorageRoomController::OnStoredElementsUpdated() {
    for (Brovan::Zones::BrovanZoneController* child : GameChildren())
        if (auto* generator = dynamic_cast<GeneratorZoneController*>(child)) generator->OnStoredElementsUpdated();
}

void StorageRoomController::RefreshZoneLogicInternal() {
    BrovanZoneController::RefreshZoneLogicInternal();
    OnStoredElementsUpdated();
}

} // namespace Tamsel::Brovan::Game::Zones
