/*
 * Shows what a delivery worker's trolley holds, one document at a time, and builds the flights of
 * documents to and from it. While shown, it runs in a circle: the end of the appear animation
 * starts a wait, Update ends the wait with the disappear trigger, and the end of that animation
 * switches the document and triggers appear again. The index current ties this together, and a
 * value equal to the number of bubbles means that none is shown. SetData must supply the pivot and
 * storage before the bubble can follow or count anything.
 */
#include "Game/Employees/Delivery/DeliveryWorkerDocumentsBubbleView.h"

#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Text.h"

#include <cstdlib>

namespace Tamsel::Brovan::Game::Employees {

using Platform::Tween::Sequence;
using Platform::Tween::Tweens;

// The copied references still point into the original object, so their places there are remembered
// for BindToCopy to find the counterparts in the copy. Pivot, storage and waiting state are not
// taken over, and current starts at "none".
DeliveryWorkerDocumentsBubbleView::DeliveryWorkerDocumentsBubbleView(const DeliveryWorkerDocumentsBubbleView& other)
    : ClonableComponent(other), _documentBubbles(other._documentBubbles), _animator(other._animator),
      _idleTime(other._idleTime), _documentAnimations(other._documentAnimations),
      _totalAnimationDuration(other._totalAnimationDuration), _initialAnimationScale(other._initialAnimationScale),
      _endAnimationScale(other._endAnimationScale), _startYOffset(other._startYOffset),
      _peakYOffset(other._peakYOffset), current(other._documentBubbles.size()) {
    animatorInCopy.Remember(other.gameObject(), other._animator);
    bubblesInCopy.resize(other._documentBubbles.size());
    for (std::size_t i = 0; i < bubblesInCopy.size(); ++i)
        bubblesInCopy[i].Remember(other.gameObject(), other._documentBubbles[i].view);
    flyingInCopy.resize(other._documentAnimations.size());
    for (std::size_t i = 0; i < flyingInCopy.size(); ++i)
        flyingInCopy[i].Remember(other.gameObject(), other._documentAnimations[i].object);
}

// Methods that reach through the animator, bubble or flying object references call this first;
// otherwise a copy would act on the original's parts. The two lists are emptied after use, so
// later calls leave those references alone.
void DeliveryWorkerDocumentsBubbleView::BindToCopy() {
    animatorInCopy.Apply(gameObject(), _animator);
    for (std::size_t i = 0; i < bubblesInCopy.size() && i < _documentBubbles.size(); ++i)
        bubblesInCopy[i].Apply(gameObject(), _documentBubbles[i].view);
    for (std::size_t i = 0; i < flyingInCopy.size() && i < _documentAnimations.size(); ++i)
        flyingInCopy[i].Apply(gameObject(), _documentAnimations[i].object);
    bubblesInCopy.clear();
    flyingInCopy.clear();
}

void DeliveryWorkerDocumentsBubbleView::SetData(Platform::Engine::SceneObject* newPivot,
                                                const Brovan::Zones::ZoneStorageSubController* newStorage) {
    BindToCopy();
    pivot = newPivot;
    storage = newStorage;
    current = _documentBubbles.size();
    ResetDocumentsAnimations();
}

// Only a bubble that was inactive picks a document and jumps to its pivot; a repeated call keeps
// the document in view.
Sequence DeliveryWorkerDocumentsBubbleView::Show() {
    BindToCopy();
    if (!active) {
        current = GetNextDocumentBubbleToShow();
        if (current < _documentBubbles.size())
            if (Brovan::Zones::DocumentBubbleView* shown = _documentBubbles[current].view.Get()) shown->Show();
        if (Platform::Engine::SceneObject* followed = pivot.Get())
            transform().SetPosition(followed->transform().position());
    }
    active = true;
    return BubbleView::Show();
}

Sequence DeliveryWorkerDocumentsBubbleView::Hide() {
    BindToCopy();
    current = _documentBubbles.size();
    for (DocumentBubble& entry : _documentBubbles)
        if (Brovan::Zones::DocumentBubbleView* view = entry.view.Get()) view->Hide();
    active = false;
    StopWaiting();
    return BubbleView::Hide();
}

std::int32_t DeliveryWorkerDocumentsBubbleView::StoredOf(const std::string& documentId) const {
    if (!storage) return 0;
    const auto& stored = storage->StoredElements();
    const auto found = stored.find(documentId);
    return found == stored.end() ? 0 : found->second;
}

void DeliveryWorkerDocumentsBubbleView::UpdateFromStorage() {
    BindToCopy();
    for (DocumentBubble& entry : _documentBubbles)
        if (Brovan::Zones::DocumentBubbleView* view = entry.view.Get()) view->SetValueText(StoredOf(entry.documentId));
    // When the document in view runs out, it does not wait for its turn to end. The wait is
    // stopped first, so Update does not send the same trigger again.
    if (current < _documentBubbles.size() && StoredOf(_documentBubbles[current].documentId) <= 0) {
        StopWaiting();
        SetTrigger(DISSAPEAR_TRIGGER);
    }
}

// Searches in a circle from the current entry. With 3 entries and current 1 it tries 2, then 0;
// with current 3, meaning none, it tries 0, 1 and 2. If no other entry has stock, current comes
// back unchanged, and with no entries the loop and its modulo are never reached.
std::size_t DeliveryWorkerDocumentsBubbleView::GetNextDocumentBubbleToShow() const {
    const std::size_t count = _documentBubbles.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t index = (i + current) % count;
        if (index != current && StoredOf(_documentBubbles[index].documentId) > 0) return index;
    }
    return current;
}

void DeliveryWorkerDocumentsBubbleView::ChangeViewedDocument() {
    BindToCopy();
    if (current < _documentBubbles.size())
        if (Brovan::Zones::DocumentBubbleView* shown = _documentBubbles[current].view.Get()) shown->Hide();
    current = GetNextDocumentBubbleToShow();
    if (current < _documentBubbles.size())
        if (Brovan::Zones::DocumentBubbleView* shown = _documentBubbles[current].view.Get()) shown->Show();
}

std::string DeliveryWorkerDocumentsBubbleView::CurrentDocument() const {
    return current < _documentBubbles.size() ? _documentBubbles[current].documentId : std::string();
}

// An unknown document gives -1 and a missing text 0. The number is read back from the label, and
// strtol stops at the first character that is not a digit, so "12/20" would read as 12.
std::int32_t DeliveryWorkerDocumentsBubbleView::ShownAmount(const std::string& documentId) {
    BindToCopy();
    for (DocumentBubble& entry : _documentBubbles)
        if (entry.documentId == documentId) {
            const Brovan::Zones::DocumentBubbleView* view = entry.view.Get();
            const Platform::UI::Text* text = view ? view->text.Get() : nullptr;
            return text ? static_cast<std::int32_t>(std::strtol(text->text.c_str(), nullptr, 10)) : 0;
        }
    return -1;
}

void DeliveryWorkerDocumentsBubbleView::OnAppearAnimationFinished() { waitLeft = _idleTime; }

// The switch happens between the two animations, while the old document is out of view.
void DeliveryWorkerDocumentsBubbleView::OnDissapearAnimationFinished() {
    ChangeViewedDocument();
    SetTrigger(APPEAR_TRIGGER);
}

void DeliveryWorkerDocumentsBubbleView::SetTrigger(std::string_view trigger) {
    BindToCopy();
    if (Platform::Engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

// A negative waitLeft means no wait is running. The wait begins in OnAppearAnimationFinished, so
// the time spent on the animations does not count towards it.
void DeliveryWorkerDocumentsBubbleView::Update() {
    if (waitLeft < 0.0f) return;
    waitLeft -= world().time().deltaTime();
    if (waitLeft > 0.0f) return;
    // The only kind held stays shown; the wait starts over.
    if (GetNextDocumentBubbleToShow() == current) {
        waitLeft = _idleTime;
        return;
    }
    StopWaiting();
    SetTrigger(DISSAPEAR_TRIGGER);
}

// Following in LateUpdate places the bubble after the frame's Update calls have moved the pivot. A
// pivot that is gone, or was never given, hides the bubble.
void DeliveryWorkerDocumentsBubbleView::LateUpdate() {
    if (!active) return;
    Platform::Engine::SceneObject* followed = pivot.Get();
    if (!followed) {
        Hide();
        return;
    }
    transform().SetPosition(followed->transform().position());
}

// Only x and z of start and end are used; the height comes from the bubble's own position when the
// sequence is built. A document without a flying object gives an empty sequence, which the caller
// can still insert.
Sequence DeliveryWorkerDocumentsBubbleView::MoveDocumentSequence(const std::string& documentId, const glm::vec3& start,
                                                                 const glm::vec3& end, float time) {
    BindToCopy();
    Sequence sequence = Sequence::Create(world());
    Platform::Engine::SceneObject* flying = nullptr;
    for (DocumentAnimation& entry : _documentAnimations)
        if (entry.documentId == documentId) {
            flying = entry.object.Get();
            break;
        }
    if (!flying) return sequence;
    // The callbacks below hold a bare pointer and reference to the flying object, so the sequence
    // is tied to that object's life.
    sequence.SetLink(flying->aliveHandle());
    Platform::Engine::Transform& moved = flying->transform();
    const float baseHeight = transform().position().y + _startYOffset;
    const float peak = _peakYOffset;
    const glm::vec3 from(start.x, baseHeight, start.z);
    // Done in a callback because the caller may insert this flight at a later time; until then the
    // object must stay hidden.
    sequence.AppendCallback([flying, &moved, from] {
        flying->SetActive(true);
        moved.SetPosition(from);
    });
    // Up to the peak and down again over the flight, while x and z go straight to the end.
    float progress = 0.0f;
    sequence.Append(Tweens::To(
                        world(), [progress]() { return progress; },
                        [&moved, from, end, baseHeight, peak](float t) {
                            // The arc is 0 at both ends and 1 halfway. A flight from x 0 to 10 is
                            // at x 2.5 and 0.75 of the peak when t is 0.25.
                            const float arc = 4.0f * t * (1.0f - t);
                            moved.SetPosition(glm::vec3(from.x + (end.x - from.x) * t, baseHeight + peak * arc,
                                                        from.z + (end.z - from.z) * t));
                        },
                        1.0f, time)
                        .SetEase(Platform::Tween::Ease::Linear));
    Sequence scale = Sequence::Create(world());
    scale.Append(Tweens::Scale(moved, glm::vec3(1.0f), time / 2.0f));
    scale.Append(Tweens::Scale(moved, _endAnimationScale, time / 2.0f));
    // Inserted at the start, so the scaling runs beside the flight: up to full size in the first
    // half, towards the end scale in the second.
    sequence.Insert(0.0f, scale);
    sequence.AppendCallback([flying] { flying->SetActive(false); });
    return sequence;
}

// A flight leaves its object at the end scale, so without this reset the next one would start from
// that size instead of the initial one.
void DeliveryWorkerDocumentsBubbleView::ResetDocumentsAnimations() {
    BindToCopy();
    for (DocumentAnimation& entry : _documentAnimations)
        if (Platform::Engine::SceneObject* flying = entry.object.Get()) {
            flying->transform().localPosition = glm::vec3(0.0f);
            flying->transform().localScale = _initialAnimationScale;
            flying->SetActive(false);
        }
}

} // namespace Tamsel::Brovan::Game::Employees
