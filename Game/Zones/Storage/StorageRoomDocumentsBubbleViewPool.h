#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Game/Zones/Storage/StorageRoomDocumentsBubbleView.h"

#include <array>
#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class SceneObject;
}

namespace Tamsel::Brovan::Game::Zones {

// The storage rooms' bubbles, one pool per document, kept across scene loads.
class StorageRoomDocumentsBubbleViewPool {
public:
    static constexpr std::array<const char*, 3> types{"PARALEGAL", "ARCHIVE", "DETECTIVE"};
    static constexpr const char* CONTAINER_SUFFIX = "DocumentsBubbleViews";
    static constexpr int INITIAL_SIZE = 2;

    // The templates in the order of the types.
    StorageRoomDocumentsBubbleViewPool(const std::array<StorageRoomDocumentsBubbleView*, 3>& templates,
                                       Platform::Engine::SceneObject& container, Platform::DI::DiContainer* injector);

    // None for a document of no type, or when no bubble can be made.
    StorageRoomDocumentsBubbleView* Spawn(const std::string& documentId);
    void Despawn(const std::string& documentId, StorageRoomDocumentsBubbleView& view);

private:
    using Pool = Frameworks::Pools::InternalPool<StorageRoomDocumentsBubbleView>;
    Pool* PoolOf(const std::string& documentId);

    std::array<std::unique_ptr<Pool>, 3> pools;
};

} // namespace Tamsel::Brovan::Game::Zones
