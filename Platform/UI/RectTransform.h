#pragma once

#include "Platform/Engine/Rect.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/UIBehaviour.h"

#include <glm/vec2.hpp>

#include <array>

namespace Platform::UI {

// The layout box of a UI element, placed in its parent's box. Its anchors are two points of the parent's box
// (fractions of its width and height from the bottom-left corner: (0.5, 0.5) is the centre, the default);
// the element's corners sit `sizeDelta` apart beyond them (apart from each other when the anchors meet, so
// that it is then the element's size), and its pivot (a fraction of its own box) sits `anchoredPosition`
// from the anchors' point under the pivot. An object of a canvas without one stretches over its parent.
//
// Values are in the canvas's units (screen pixels over the canvas's scale). The computed box (rect, the
// world corners) lays the canvas out first when something changed; world values are screen pixels from the
// bottom-left corner, and follow the transforms' scale about each pivot. A layout group or a size fitter
// drives the values it controls: they are written when the canvas lays out.
class CanvasLayout;

class RectTransform final : public Engine::ClonableComponent<RectTransform, UIBehaviour> {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    static void DescribeFields(Fields::Fields<RectTransform>& f) {
        f("anchorMin", &RectTransform::anchorMin_);
        f("anchorMax", &RectTransform::anchorMax_);
        f("pivot", &RectTransform::pivot_);
        f("anchoredPosition", &RectTransform::anchoredPosition_);
        f("sizeDelta", &RectTransform::sizeDelta_);
    }

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 value) { Set(anchorMin_, value); }
    void SetAnchorMax(glm::vec2 value) { Set(anchorMax_, value); }
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 value) { Set(pivot_, value); }
    void SetAnchoredPosition(glm::vec2 value) { Set(anchoredPosition_, value); }
    void SetSizeDelta(glm::vec2 value) { Set(sizeDelta_, value); }

    // The corners' offsets from their anchors: bottom-left from anchorMin, top-right from anchorMax. Setting
    // one moves that corner only.
    glm::vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    glm::vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Makes the element that size along the axis with its anchors as they are (needs the parent's box).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The box in its own space: the origin at its pivot, in canvas units.
    Engine::Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
    std::array<glm::vec2, 4> GetWorldCorners() const;
    // The box on the screen (pixels), from its corners.
    Engine::Rect worldRect() const;
    // The pivot on the screen (pixels).
    glm::vec2 position() const;

private:
    friend class CanvasLayout;
    void AttachTo(CanvasNode& node) override;
    void Set(glm::vec2& field, glm::vec2 value);
    // The layout that holds the element, brought up to date, and its node there; nullptr when no live canvas
    // holds it.
    const CanvasLayout* FreshLayout(int& index) const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.0f, 0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
};

} // namespace Platform::UI
