#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Platform::UI {

// Registers the UI's components for scene data under their class names: Canvas, CanvasScaler,
// GraphicRaycaster, CanvasGroup, RectTransform, Text, Image, RawImage, Button, Toggle, Slider, ScrollRect,
// LayoutGroup, LayoutElement, ContentSizeFitter, RectMask2D, EventSystem, StandaloneInputModule.
void RegisterUIComponents(SceneData::ComponentRegistry& registry);

} // namespace Platform::UI
