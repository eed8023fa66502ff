#include "Platform/UI/CanvasScaler.h"

#include "Platform/UI/CanvasLayout.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f)) return 1.0f;
    // Blended in log space, so that a canvas twice as wide and half as tall is the reference's size halfway.
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(w + (h - w) * match);
}

void CanvasScaler::AttachTo(CanvasNode& node) {
    if (!node.scaler) node.scaler = this;
}

} // namespace Platform::UI
