#pragma once

#include "Platform/Fields/Fields.h"
#include "Platform/UI/UIBehaviour.h"

#include <glm/vec2.hpp>

namespace Platform::UI {

// Sizes a root canvas for the screen. With ScaleWithScreenSize, the canvas is the reference resolution
// scaled to the screen: by its width (matchWidthOrHeight 0), its height (1), or between the two (the
// geometric blend of both scales); with ConstantPixelSize a canvas unit is scaleFactor pixels.
class CanvasScaler final : public Engine::ClonableComponent<CanvasScaler, UIBehaviour> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;

    static void DescribeFields(Fields::Fields<CanvasScaler>& f) {
        f("uiScaleMode", &CanvasScaler::uiScaleMode);
        f("referenceResolution", &CanvasScaler::referenceResolution);
        f("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight).Range(0, 1);
        f("scaleFactor", &CanvasScaler::scaleFactor).Positive();
        f.Check([](const CanvasScaler& s) -> std::optional<std::string> {
            if (!(s.referenceResolution.x > 0.0f && s.referenceResolution.y > 0.0f))
                return "referenceResolution must be above zero on both axes";
            return std::nullopt;
        });
    }

    // Screen pixels per canvas unit on a screen of that size.
    float ScaleFor(glm::vec2 screen) const;

    friend const Fields::EnumNames<ScaleMode>& EnumFieldNames(ScaleMode) {
        static const Fields::EnumNames<ScaleMode> names{{ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                                                        {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
        return names;
    }

private:
    void AttachTo(CanvasNode& node) override;
};

} // namespace Platform::UI
