/*
 * Hands out storage bubbles from up to three pools, each matched to a document by its place in the
 * types array. A missing template leaves that slot null, and PoolOf also gives null for an unknown
 * document, so Spawn and Despawn treat both alike.
 */
#include "Game/Zones/Storage/StorageRoomDocumentsBubbleViewPool.h"

#include "Modules/Zones/Runtime/Primary/KeptPoolContainer.h"
#include "Platform/Engine/SceneObject.h"

namespace Tamsel::Brovan::Game::Zones {

StorageRoomDocumentsBubbleViewPool::StorageRoomDocumentsBubbleViewPool(
    const std::array<StorageRoomDocumentsBubbleView*, 3>& templates, Platform::Engine::SceneObject& container,
    Platform::DI::DiContainer* injector) {
    for (std::size_t i = 0; i < types.size(); ++i)
        if (templates[i])
            pools[i] = std::make_unique<Pool>(
                *templates[i],
                Brovan::Zones::KeptPoolContainer(container.world(), std::string(types[i]) + CONTAINER_SUFFIX),
                INITIAL_SIZE, injector);
}

StorageRoomDocumentsBubbleViewPool::Pool* StorageRoomDocumentsBubbleViewPool::PoolOf(const std::string& documentId) {
    for (std::size_t i = 0; i < types.size(); ++i)
        if (documentId == types[i]) return pools[i].get();
    return nullptr;
}

StorageRoomDocumentsBubbleView* StorageRoomDocumentsBubbleViewPool::Spawn(const std::string& documentId) {
    Pool* pool = PoolOf(documentId);
    return pool ? pool->Spawn() : nullptr;
}

// The id alone picks the pool, so it must be the one the view was spawned with; an id without a
// pool leaves the view as it is.
void StorageRoomDocumentsBubbleViewPool::Despawn(const std::string& documentId, StorageRoomDocumentsBubbleView& view) {
    if (Pool* pool = PoolOf(documentId)) pool->Despawn(&view);
}

} // namespace Tamsel::Brovan::Game::Zones
