#pragma once

#include "Modules/Zones/Runtime/Primary/BubbleView.h"
#include "Modules/Zones/Runtime/Primary/DocumentBubbleView.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/ChildPath.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Brovan::Zones {
class ZoneStorageSubController;
}

namespace Tamsel::Brovan::Game::Employees {

// The bubble over a delivery worker's head: one document kind of its trolley at a time, with its number, the
// kinds taking turns (the animator's "Appear" and "Dissapear" clips, an idle wait between), and the documents
// that fly between the bubble and the rooms.
class DeliveryWorkerDocumentsBubbleView final
    : public Platform::Engine::ClonableComponent<DeliveryWorkerDocumentsBubbleView, Brovan::Zones::BubbleView> {
public:
    static constexpr std::string_view APPEAR_TRIGGER = "Appear";
    static constexpr std::string_view DISSAPEAR_TRIGGER = "Dissapear";

    struct DocumentBubble {
        std::string documentId;
        Platform::Engine::Ref<Brovan::Zones::DocumentBubbleView> view;
        static void DescribeFields(Platform::Fields::Fields<DocumentBubble>& f) {
            f("documentId", &DocumentBubble::documentId);
            f("view", &DocumentBubble::view);
        }
    };
    struct DocumentAnimation {
        std::string documentId;
        Platform::Engine::Ref<Platform::Engine::SceneObject> object;
        static void DescribeFields(Platform::Fields::Fields<DocumentAnimation>& f) {
            f("documentId", &DocumentAnimation::documentId);
            f("object", &DocumentAnimation::object);
        }
    };

    std::vector<DocumentBubble> _documentBubbles;
    Platform::Engine::Ref<Platform::Engine::Animator> _animator;
    // Seconds a kind stays shown before the next one takes its turn.
    float _idleTime = 1.5f;
    std::vector<DocumentAnimation> _documentAnimations;
    float _totalAnimationDuration = 0.75f;
    glm::vec3 _initialAnimationScale{0.0f};
    glm::vec3 _endAnimationScale{0.5f};
    float _startYOffset = 1.8f;
    float _peakYOffset = 2.0f;

    static void DescribeFields(Platform::Fields::Fields<DeliveryWorkerDocumentsBubbleView>& f) {
        BubbleView::DescribeFields(f);
        using V = DeliveryWorkerDocumentsBubbleView;
        f("_documentBubbles", &V::_documentBubbles);
        f("_animator", &V::_animator);
        f("_idleTime", &V::_idleTime).Min(0.0f);
        f("_documentAnimations", &V::_documentAnimations);
        f("_totalAnimationDuration", &V::_totalAnimationDuration).Min(0.0f);
        f("_initialAnimationScale", &V::_initialAnimationScale);
        f("_endAnimationScale", &V::_endAnimationScale);
        f("_startYOffset", &V::_startYOffset);
        f("_peakYOffset", &V::_peakYOffset);
    }

    DeliveryWorkerDocumentsBubbleView() = default;
    DeliveryWorkerDocumentsBubbleView(const DeliveryWorkerDocumentsBubbleView& other);

    // Follows the pivot and shows the storage; no kind showing and nothing flying.
    void SetData(Platform::Engine::SceneObject* pivot, const Brovan::Zones::ZoneStorageSubController* storage);
    Platform::Tween::Sequence Show() override;
    Platform::Tween::Sequence Hide() override;
    bool IsActive() const { return active; }

    // Each kind's number from the storage; the kind showing, now at 0, takes its leave.
    void UpdateFromStorage();
    // The first kind after the current one, wrapping, that the storage holds; else the current one.
    std::size_t GetNextDocumentBubbleToShow() const;
    void ChangeViewedDocument();
    // The index of the kind showing; the number of kinds when none shows.
    std::size_t CurrentDocumentBubble() const { return current; }
    // The document of the kind showing; empty when none shows.
    std::string CurrentDocument() const;
    // The number the kind of that document shows; -1 for a document without a kind.
    std::int32_t ShownAmount(const std::string& documentId);

    // The animated object's clip events.
    void OnAppearAnimationFinished();
    void OnDissapearAnimationFinished();

    // A document flying from start to end over `time` along an arc above the bubble.
    Platform::Tween::Sequence MoveDocumentSequence(const std::string& documentId, const glm::vec3& start,
                                                   const glm::vec3& end, float time);
    Platform::Tween::Sequence MoveDocumentSequence(const std::string& documentId, const glm::vec3& start,
                                                   const glm::vec3& end) {
        return MoveDocumentSequence(documentId, start, end, _totalAnimationDuration);
    }
    void ResetDocumentsAnimations();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void BindToCopy();
    std::int32_t StoredOf(const std::string& documentId) const;
    void SetTrigger(std::string_view trigger);
    void StopWaiting() { waitLeft = -1.0f; }

    Platform::Engine::Ref<Platform::Engine::SceneObject> pivot;
    const Brovan::Zones::ZoneStorageSubController* storage = nullptr;
    std::size_t current = 0;
    // Seconds left of the idle wait; below 0 while no wait runs.
    float waitLeft = -1.0f;
    bool active = false;

    Platform::Engine::CopiedRef<Platform::Engine::Animator> animatorInCopy;
    std::vector<Platform::Engine::CopiedRef<Brovan::Zones::DocumentBubbleView>> bubblesInCopy;
    std::vector<Platform::Engine::CopiedRef<Platform::Engine::SceneObject>> flyingInCopy;
};

} // namespace Tamsel::Brovan::Game::Employees
