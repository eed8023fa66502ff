/*
 * Shows one document's number with its optional signs. A copy's references are rebound to its own
 * children by BindToCopy(), which runs before each use of a part, so callers need no separate
 * binding step. Show() and Hide() switch the whole object and leave the parts' own states alone.
 */
#include "Modules/Zones/Runtime/Primary/DocumentBubbleView.h"

#include "Platform/Engine/Transform.h"

#include <string>

namespace Tamsel::Brovan::Zones {

namespace {

// A part that is not set is skipped, so a bubble may lack any of its signs.
void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part, bool active) {
    if (Platform::Engine::SceneObject* object = part.Get()) object->SetActive(active);
}

} // namespace

DocumentBubbleView::DocumentBubbleView(const DocumentBubbleView& other)
    : ClonableComponent(other), numberSquare(other.numberSquare), text(other.text), alert(other.alert),
      plus(other.plus) {
    numberSquareInCopy.Remember(other.gameObject(), other.numberSquare);
    textInCopy.Remember(other.gameObject(), other.text);
    alertInCopy.Remember(other.gameObject(), other.alert);
    plusInCopy.Remember(other.gameObject(), other.plus);
}

void DocumentBubbleView::BindToCopy() {
    numberSquareInCopy.Apply(gameObject(), numberSquare);
    textInCopy.Apply(gameObject(), text);
    alertInCopy.Apply(gameObject(), alert);
    plusInCopy.Apply(gameObject(), plus);
}

void DocumentBubbleView::SetData(Platform::Engine::Transform& pivot, std::int32_t value) {
    Platform::Engine::Transform& own = transform();
    // With false the local values are kept instead of the world placement; the line below then
    // puts the bubble exactly on the pivot.
    own.SetParent(&pivot, false);
    own.localPosition = glm::vec3(0.0f);
    SetValueText(value);
}

void DocumentBubbleView::SetValueText(std::int32_t value) {
    // Without this, a fresh copy would still name the source's label and write its number there.
    BindToCopy();
    if (Platform::UI::Text* label = text.Get()) label->text = std::to_string(value);
}

void DocumentBubbleView::Show() {
    gameObject().SetActive(true);
    // Full size at once, without an animation, whatever scale was left before.
    transform().localScale = glm::vec3(1.0f);
}

void DocumentBubbleView::Hide() { gameObject().SetActive(false); }

void DocumentBubbleView::AlertSetActive(bool active) {
    BindToCopy();
    SetActive(alert, active);
}

void DocumentBubbleView::PlusSetActive(bool active) {
    BindToCopy();
    SetActive(plus, active);
}

void DocumentBubbleView::NumberSquareSetActive(bool active) {
    BindToCopy();
    SetActive(numberSquare, active);
}

} // namespace Tamsel::Brovan::Zones
