#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Tamsel::Brovan::Game::Zones {

class StorageRoomDocumentsBubbleView;
class StorageRoomDocumentsBubbleViewPool;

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
    // Tells every generator below, in child order, then shows the count on the bubble.
    void OnStoredElementsUpdated();
    // Where a worker takes the documents from; the room's own place before its bubble shows.
    glm::vec3 GetDocumentBubblePosition() const;
    // Null until the room, built, first shows what it keeps.
    StorageRoomDocumentsBubbleView* Bubble() const { return bubble; }

    // The bubbles' pool is looked up when first needed (zones are made before it).
    void Inject(Platform::DI::DiContainer& container);
    void Dispose() override;
    void RefreshZoneLogicInternal() override;

private:
    void RefreshBubble();

    Platform::DI::DiContainer* container = nullptr;
    StorageRoomDocumentsBubbleViewPool* bubbles = nullptr;
    StorageRoomDocumentsBubbleView* bubble = nullptr;
};

} // namespace Tamsel::Brovan::Game::Zones
