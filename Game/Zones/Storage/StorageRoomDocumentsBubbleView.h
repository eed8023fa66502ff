#pragma once

#include "Modules/Zones/Runtime/Primary/BubbleView.h"
#include "Modules/Zones/Runtime/Primary/DocumentBubbleView.h"
#include "Platform/Engine/Renderer.h"

#include <cstdint>

namespace Platform::Engine {
class Transform;
}

namespace Tamsel::Brovan::Game::Zones {

// The bubble over a storage room: how many documents it keeps, its fill on a mesh and an alert once exactly
// full. A sound plays whenever the number changes.
class StorageRoomDocumentsBubbleView final
    : public Platform::Engine::ClonableComponent<StorageRoomDocumentsBubbleView, Brovan::Zones::BubbleView> {
public:
    static constexpr const char* THRESHOLD_PROPERTY = "_Threshold";

    Platform::Engine::Ref<Brovan::Zones::DocumentBubbleView> bubbleView;
    Platform::Engine::Ref<Platform::Engine::Renderer> meshRenderer;

    static void DescribeFields(Platform::Fields::Fields<StorageRoomDocumentsBubbleView>& f) {
        BubbleView::DescribeFields(f);
        f("bubbleView", &StorageRoomDocumentsBubbleView::bubbleView);
        f("meshRenderer", &StorageRoomDocumentsBubbleView::meshRenderer);
    }

    StorageRoomDocumentsBubbleView() = default;
    StorageRoomDocumentsBubbleView(const StorageRoomDocumentsBubbleView& other);

    // At the pivot with that uniform scale; nothing without a pivot.
    void SetData(const Platform::Engine::Transform* pivot, float scale);
    // The stored total over the capacity; a capacity of 0 or less sets no limit, so the fill stays 0.
    void UpdateView(std::int32_t total, std::int32_t capacity);
    std::int32_t CachedStoredElements() const { return cachedStoredElements; }
    // Where the documents are taken from; the bubble's own place without an inner bubble.
    glm::vec3 GetDocumentBubblePosition();

private:
    void BindToCopy();

    std::int32_t cachedStoredElements = 0;
    Platform::Engine::CopiedRef<Brovan::Zones::DocumentBubbleView> bubbleInCopy;
    Platform::Engine::CopiedRef<Platform::Engine::Renderer> rendererInCopy;
};

} // namespace Tamsel::Brovan::Game::Zones
