/*
 * Places a room's bubble and redraws its number, its fill and its alert from a stored total and a
 * capacity. A copy starts with the references of the view it was made from, so the copy
 * constructor remembers them and BindToCopy applies them to the copy's own object. UpdateView and
 * GetDocumentBubblePosition both do that before they read either reference.
 */
#include "Game/Zones/Storage/StorageRoomDocumentsBubbleView.h"

#include "Platform/Engine/Material.h"
#include "Platform/Engine/Transform.h"

namespace Tamsel::Brovan::Game::Zones {

StorageRoomDocumentsBubbleView::StorageRoomDocumentsBubbleView(const StorageRoomDocumentsBubbleView& other)
    : ClonableComponent(other), bubbleView(other.bubbleView), meshRenderer(other.meshRenderer) {
    bubbleInCopy.Remember(other.gameObject(), other.bubbleView);
    rendererInCopy.Remember(other.gameObject(), other.meshRenderer);
}

void StorageRoomDocumentsBubbleView::BindToCopy() {
    bubbleInCopy.Apply(gameObject(), bubbleView);
    rendererInCopy.Apply(gameObject(), meshRenderer);
}

void StorageRoomDocumentsBubbleView::SetData(const Platform::Engine::Transform* pivot, float scale) {
    if (!pivot) return;
    transform().SetPosition(pivot->position());
    transform().localScale = glm::vec3(scale);
}

void StorageRoomDocumentsBubbleView::UpdateView(std::int32_t total, std::int32_t capacity) {
    BindToCopy();
    // The casts come before the division: 3 of 4 gives 0.75, where whole numbers would give 0.
    const float fill = capacity > 0 ? static_cast<float>(total) / static_cast<float>(capacity) : 0.0f;
    if (Brovan::Zones::DocumentBubbleView* inner = bubbleView.Get()) {
        inner->NumberSquareSetActive(fill < 1.0f);
        inner->SetValueText(total);
        inner->AlertSetActive(fill == 1.0f);
    }
    if (Platform::Engine::Renderer* mesh = meshRenderer.Get())
        if (Platform::Engine::Material* material = mesh->material()) material->SetFloat(THRESHOLD_PROPERTY, fill);
    // The cache starts at 0, in a copy too, so a first total of 0 makes no sound.
    if (total == cachedStoredElements) return;
    PlayAudioClip();
    cachedStoredElements = total;
}

glm::vec3 StorageRoomDocumentsBubbleView::GetDocumentBubblePosition() {
    BindToCopy();
    const Brovan::Zones::DocumentBubbleView* inner = bubbleView.Get();
    return inner ? inner->transform().position() : transform().position();
}

} // namespace Tamsel::Brovan::Game::Zones
