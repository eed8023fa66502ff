#pragma once

#include "Platform/Engine/IBeginDragHandler.h"
#include "Platform/Engine/IDragHandler.h"
#include "Platform/Engine/IEndDragHandler.h"
#include "Platform/Engine/IInitializePotentialDragHandler.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UIEvent.h"

#include <glm/vec2.hpp>

namespace Platform::UI {

// A scroll view: a content element seen through a viewport (its own element unless one is set), moved by
// drags on the axes it allows and kept so that the content covers the viewport. Positions are normalised
// from where the content stands in the viewport: 0 with the content's left or bottom edge at the viewport's,
// 1 with its right or top edge there (a content no larger than the viewport reads 1 when its bottom lies
// below the viewport's, else 0). A released drag glides on with inertia, slowing by decelerationRate each
// second, until StopMovement. Each move raises onValueChanged with the positions. Disabled, it takes no
// drags; buttons inside it hand their drags on through the entry points.
class ScrollRect final : public Engine::ClonableComponent<ScrollRect>,
                         public Engine::IInitializePotentialDragHandler,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler {
public:
    Engine::Ref<RectTransform> content;
    Engine::Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UIEvent<float, float> onValueChanged;

    static void DescribeFields(Fields::Fields<ScrollRect>& f) {
        f("content", &ScrollRect::content);
        f("viewport", &ScrollRect::viewport);
        f("horizontal", &ScrollRect::horizontal);
        f("vertical", &ScrollRect::vertical);
        f("inertia", &ScrollRect::inertia);
        f("decelerationRate", &ScrollRect::decelerationRate).Range(0, 1);
    }

    ScrollRect() = default;
    // A copy starts at rest.
    ScrollRect(const ScrollRect& other);

    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    // Clamped to 0..1; an axis the view does not scroll keeps its position.
    void SetNormalizedPosition(float x, float y);

    // The speed of the content, in canvas units per second.
    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool isDragging() const { return dragging; }

    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    // Moves the content to that anchored position on the axes the view scrolls, kept so that it covers the
    // viewport; tells the listeners when it moved. The axes where it met an end.
    glm::bvec2 MoveContent(glm::vec2 anchoredPosition);
    RectTransform* ViewRect() const;
    // Screen pixels per unit of the content's anchored position.
    glm::vec2 PixelsPerUnit() const;

    glm::vec2 velocity_{0.0f};
    glm::vec2 dragStartPointer{0.0f};
    glm::vec2 dragStartContent{0.0f};
    glm::vec2 previousContent{0.0f};
    bool dragging = false;
    bool silent = false;
};

} // namespace Platform::UI
