#pragma once

#include "Platform/Engine/ChildPath.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Text.h"

#include <cstdint>

namespace Platform::Engine {
class Transform;
}

namespace Tamsel::Brovan::Zones {

// One document's small bubble on a room's bubble: its number, and an alert and a plus sign that can be switched.
class DocumentBubbleView final : public Platform::Engine::ClonableComponent<DocumentBubbleView> {
public:
    Platform::Engine::Ref<Platform::Engine::SceneObject> numberSquare;
    Platform::Engine::Ref<Platform::UI::Text> text;
    Platform::Engine::Ref<Platform::Engine::SceneObject> alert;
    Platform::Engine::Ref<Platform::Engine::SceneObject> plus;

    static void DescribeFields(Platform::Fields::Fields<DocumentBubbleView>& f) {
        f("numberSquare", &DocumentBubbleView::numberSquare);
        f("text", &DocumentBubbleView::text);
        f("alert", &DocumentBubbleView::alert);
        f("plus", &DocumentBubbleView::plus);
    }

    DocumentBubbleView() = default;
    DocumentBubbleView(const DocumentBubbleView& other);

    // Under the pivot, at its origin, showing the value.
    void SetData(Platform::Engine::Transform& pivot, std::int32_t value);
    void SetValueText(std::int32_t value);
    void Show();
    void Hide();
    void AlertSetActive(bool active);
    void PlusSetActive(bool active);
    void NumberSquareSetActive(bool active);

private:
    void BindToCopy();

    Platform::Engine::CopiedRef<Platform::Engine::SceneObject> numberSquareInCopy, alertInCopy, plusInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Text> textInCopy;
};

} // namespace Tamsel::Brovan::Zones
