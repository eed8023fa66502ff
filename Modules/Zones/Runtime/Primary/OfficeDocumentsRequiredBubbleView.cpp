/*
 * Fills a room's bubble with one small bubble for each needed document it knows, and tells the
 * animator how many are shown. SetData() places and sizes it, RefreshDocuments() chooses the
 * content. Like its small bubbles, a copy has to rebind its references before using them.
 */
#include "Modules/Zones/Runtime/Primary/OfficeDocumentsRequiredBubbleView.h"

#include "Platform/Engine/Transform.h"

namespace Tamsel::Brovan::Zones {

OfficeDocumentsRequiredBubbleView::OfficeDocumentsRequiredBubbleView(const OfficeDocumentsRequiredBubbleView& other)
    : ClonableComponent(other), animator(other.animator), slots(other.slots), documentsBubbles(other.documentsBubbles),
      animatorParameters(other.animatorParameters) {
    animatorInCopy.Remember(other.gameObject(), other.animator);
    slotsInCopy.Remember(other.gameObject(), other.slots);
    bubblesInCopy.resize(other.documentsBubbles.size());
    for (std::size_t i = 0; i < bubblesInCopy.size(); ++i)
        bubblesInCopy[i].Remember(other.gameObject(), other.documentsBubbles[i].view);
}

void OfficeDocumentsRequiredBubbleView::BindToCopy() {
    animatorInCopy.Apply(gameObject(), animator);
    slotsInCopy.Apply(gameObject(), slots);
    for (std::size_t i = 0; i < bubblesInCopy.size() && i < documentsBubbles.size(); ++i)
        bubblesInCopy[i].Apply(gameObject(), documentsBubbles[i].view);
    // Emptied so that later calls skip the list of bubbles; the loop above runs over them once per
    // copy.
    bubblesInCopy.clear();
}

void OfficeDocumentsRequiredBubbleView::SetData(const Platform::Engine::Transform* pivot, float scale) {
    if (!pivot) return;
    transform().SetPosition(pivot->position());
    scaleMultiplier = scale;
    // Starts from nothing, so the bubble stays unseen until an animation scales it up to
    // scaleMultiplier.
    transform().localScale = glm::vec3(0.0f);
}

void OfficeDocumentsRequiredBubbleView::RefreshDocuments(const std::map<std::string, std::int32_t>& needed) {
    BindToCopy();
    // Counts the bubbles shown so far and so picks the next slot, leaving no gaps: if only the
    // second and third bubbles are needed, they take slots 0 and 1.
    std::size_t shown = 0;
    for (DocumentBubble& bubble : documentsBubbles) {
        DocumentBubbleView* view = bubble.view.Get();
        if (!view) continue;
        const auto amount = needed.find(bubble.documentId);
        // Only a missing id hides the bubble; an amount of 0 is still shown as "0".
        if (amount == needed.end()) {
            view->Hide();
            continue;
        }
        // A bubble without a slot of its own keeps its place.
        if (Platform::Engine::SceneObject* slot = shown < slots.size() ? slots[shown].Get() : nullptr)
            view->SetData(slot->transform(), amount->second);
        else
            view->SetValueText(amount->second);
        view->Show();
        ++shown;
    }
    // At most one parameter is true: two bubbles shown set the one at index 1 and clear the rest,
    // while none shown clears them all.
    if (Platform::Engine::Animator* bubbleAnimator = animator.Get())
        for (std::size_t k = 0; k < animatorParameters.size(); ++k)
            bubbleAnimator->SetBool(animatorParameters[k], shown == k + 1);
    PlayAudioClip();
}

glm::vec3 OfficeDocumentsRequiredBubbleView::GetDocumentBubblePosition(const std::string& documentId) {
    BindToCopy();
    const DocumentBubbleView* found = nullptr;
    // There is no early exit, so the last match wins, hidden or not. An unknown id gives the world
    // origin, which callers cannot tell from a real position there.
    for (const DocumentBubble& bubble : documentsBubbles)
        if (bubble.documentId == documentId && bubble.view) found = bubble.view.Get();
    return found ? found->transform().position() : glm::vec3(0.0f);
}

} // namespace Tamsel::Brovan::Zones
