#pragma once

#include "Platform/Fields/Fields.h"
#include "Platform/UI/UIBehaviour.h"

#include <glm/vec2.hpp>

namespace Platform::UI {

// What an element asks of the layout group it is in (and of a size fitter on itself), per axis: the least
// size it takes, the size it prefers, and its share of the space left over (flexible). A value below zero
// is not set: the element's own layout group answers then, else 0. An element that ignores the layout is
// left where it is.
class LayoutElement final : public Engine::ClonableComponent<LayoutElement, UIBehaviour> {
public:
    static void DescribeFields(Fields::Fields<LayoutElement>& f) {
        f("ignoreLayout", &LayoutElement::ignoreLayout_);
        f("minWidth", &LayoutElement::minWidth_);
        f("minHeight", &LayoutElement::minHeight_);
        f("preferredWidth", &LayoutElement::preferredWidth_);
        f("preferredHeight", &LayoutElement::preferredHeight_);
        f("flexibleWidth", &LayoutElement::flexibleWidth_);
        f("flexibleHeight", &LayoutElement::flexibleHeight_);
    }

    bool ignoreLayout() const { return ignoreLayout_; }
    float minWidth() const { return minWidth_; }
    float minHeight() const { return minHeight_; }
    float preferredWidth() const { return preferredWidth_; }
    float preferredHeight() const { return preferredHeight_; }
    float flexibleWidth() const { return flexibleWidth_; }
    float flexibleHeight() const { return flexibleHeight_; }
    // (preferred width, preferred height).
    glm::vec2 preferredSize() const { return {preferredWidth_, preferredHeight_}; }

    void SetIgnoreLayout(bool value);
    void SetMinWidth(float value) { Set(minWidth_, value); }
    void SetMinHeight(float value) { Set(minHeight_, value); }
    void SetPreferredWidth(float value) { Set(preferredWidth_, value); }
    void SetPreferredHeight(float value) { Set(preferredHeight_, value); }
    void SetPreferredSize(glm::vec2 value);
    void SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
    void SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }

private:
    void AttachTo(CanvasNode& node) override;
    void Set(float& field, float value);

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
};

} // namespace Platform::UI
