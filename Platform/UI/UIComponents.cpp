/*
 * Ties the type names used in scene data to the UI's component classes. A reader given the filled
 * registry can then create these components from entries such as {"type": "Button"}, so this has
 * to run before a scene that uses them is read.
 */
#include "Platform/UI/UIComponents.h"

#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/ContentSizeFitter.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/GraphicRaycaster.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/RectMask2D.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/StandaloneInputModule.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"

namespace Platform::UI {

// The strings are part of the scene data format: changing one breaks the scenes that use it, even
// if the class keeps its name. A new component needs its header included above, since Register is
// instantiated with the class, and a line here.
void RegisterUIComponents(SceneData::ComponentRegistry& registry) {
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasScaler>("CanvasScaler");
    registry.Register<GraphicRaycaster>("GraphicRaycaster");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Text>("Text");
    registry.Register<Image>("Image");
    registry.Register<RawImage>("RawImage");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<Slider>("Slider");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<LayoutGroup>("LayoutGroup");
    registry.Register<LayoutElement>("LayoutElement");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
    registry.Register<RectMask2D>("RectMask2D");
    registry.Register<EventSystem>("EventSystem");
    registry.Register<StandaloneInputModule>("StandaloneInputModule");
}

} // namespace Platform::UI
