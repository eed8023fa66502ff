#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Platform::UI {

// Registers the UI elements for scene data under their class names: Canvas, CanvasGroup, Text, Image, Button,
// Toggle, Slider, ScrollRect, LayoutGroup.
void RegisterUIComponents(SceneData::ComponentRegistry& registry);

} // namespace Platform::UI
