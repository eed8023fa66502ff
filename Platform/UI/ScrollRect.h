#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/UIEvent.h"

namespace Platform::UI {

// A scroll view: a content object seen through a window, scrolled on the axes it allows. Positions are
// normalised: 0 is the left or bottom end, 1 the right or top end. Each change raises onValueChanged.
class ScrollRect final : public Engine::ClonableComponent<ScrollRect> {
public:
    Engine::Ref<Engine::SceneObject> content;
    bool horizontal = false;
    bool vertical = true;
    UIEvent<float, float> onValueChanged;

    static void DescribeFields(Fields::Fields<ScrollRect>& f) {
        f("content", &ScrollRect::content);
        f("horizontal", &ScrollRect::horizontal);
        f("vertical", &ScrollRect::vertical);
        f("horizontalNormalizedPosition", &ScrollRect::_horizontal);
        f("verticalNormalizedPosition", &ScrollRect::_vertical);
    }

    float horizontalNormalizedPosition() const { return _horizontal; }
    float verticalNormalizedPosition() const { return _vertical; }
    // Clamped to 0..1; an axis the view does not scroll keeps its position.
    void SetNormalizedPosition(float x, float y);

private:
    float _horizontal = 0.0f;
    float _vertical = 1.0f;
};

} // namespace Platform::UI
