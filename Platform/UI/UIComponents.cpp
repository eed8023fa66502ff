#include "Platform/UI/UIComponents.h"

#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"

namespace Platform::UI {

void RegisterUIComponents(SceneData::ComponentRegistry& registry) {
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Text>("Text");
    registry.Register<Image>("Image");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<Slider>("Slider");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<LayoutGroup>("LayoutGroup");
    registry.Register<RectTransform>("RectTransform");
}

} // namespace Platform::UI
