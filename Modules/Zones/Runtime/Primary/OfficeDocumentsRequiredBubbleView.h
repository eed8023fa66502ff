#pragma once

#include "Modules/Zones/Runtime/Primary/BubbleView.h"
#include "Modules/Zones/Runtime/Primary/DocumentBubbleView.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/ChildPath.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Platform::Engine {
class Transform;
}

namespace Tamsel::Brovan::Zones {

// The bubble over an office that lists the documents its procedure still needs: one small bubble per needed
// kind, placed in the slots in list order, and the animator told how many are shown.
class OfficeDocumentsRequiredBubbleView final
    : public Platform::Engine::ClonableComponent<OfficeDocumentsRequiredBubbleView, BubbleView> {
public:
    struct DocumentBubble {
        std::string documentId;
        Platform::Engine::Ref<DocumentBubbleView> view;

        static void DescribeFields(Platform::Fields::Fields<DocumentBubble>& f) {
            f("documentId", &DocumentBubble::documentId);
            f("view", &DocumentBubble::view);
        }
    };

    Platform::Engine::Ref<Platform::Engine::Animator> animator;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> slots;
    std::vector<DocumentBubble> documentsBubbles;
    std::array<std::string, 3> animatorParameters{"hasOne", "hasTwo", "hasThree"};

    static void DescribeFields(Platform::Fields::Fields<OfficeDocumentsRequiredBubbleView>& f) {
        BubbleView::DescribeFields(f);
        f("animator", &OfficeDocumentsRequiredBubbleView::animator);
        f("slots", &OfficeDocumentsRequiredBubbleView::slots);
        f("documentsBubbles", &OfficeDocumentsRequiredBubbleView::documentsBubbles);
    }

    OfficeDocumentsRequiredBubbleView() = default;
    OfficeDocumentsRequiredBubbleView(const OfficeDocumentsRequiredBubbleView& other);

    // At the pivot, scaled to `scale` once shown (it starts shrunk); nothing without a pivot.
    void SetData(const Platform::Engine::Transform* pivot, float scale);
    // The needed amount by document id.
    void RefreshDocuments(const std::map<std::string, std::int32_t>& needed);
    // Where that document's small bubble stands; the origin when the bubble has none.
    glm::vec3 GetDocumentBubblePosition(const std::string& documentId);

private:
    void BindToCopy();

    Platform::Engine::CopiedRef<Platform::Engine::Animator> animatorInCopy;
    Platform::Engine::CopiedRefs<Platform::Engine::SceneObject> slotsInCopy;
    std::vector<Platform::Engine::CopiedRef<DocumentBubbleView>> bubblesInCopy;
};

} // namespace Tamsel::Brovan::Zones
