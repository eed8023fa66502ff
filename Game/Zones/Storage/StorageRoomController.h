#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tamsel::Brovan::Game::Zones {

// A room that keeps one kind of document, made by the generators below it and taken away by the delivery
// workers. Every change to what it holds wakes its generators' employees.
class StorageRoomController : public Brovan::Zones::BrovanZoneController {
public:
    explicit StorageRoomController(std::unique_ptr<Tamsel::Zones::ZoneModel> model);

    // The room's document, from its row.
    const std::string& DocumentId() const;

    bool IsEmpty() const;
    bool IsFull() const;
    bool TryAddElement(const std::string& elementId, std::int32_t amount);
    bool TryRemoveElement(const std::string& elementId, std::int32_t amount);
    // The amount taken, at most maxAmount.
    std::int32_t RemoveMaxElementsPossible(const std::string& elementId, std::int32_t maxAmount);
    // Past the capacity.
    void AddElementWithoutRestrictions(const std::string& elementId, std::int32_t amount);
    // Tells every generator below, in child order.
    void OnStoredElementsUpdated();

    void RefreshZoneLogicInternal() override;
};

} // namespace Tamsel::Brovan::Game::Zones
