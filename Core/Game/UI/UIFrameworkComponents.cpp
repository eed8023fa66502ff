/*
 * Gives the scene-data registry names for the component classes of the UI framework, so that one
 * call makes them known. The UI elements and the tween components register through their own
 * functions first, then the framework's classes follow one by one.
 */
#include "Core/Game/UI/UIFrameworkComponents.h"

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Core/Game/UI/Buttons/ButtonRepeatable.h"
#include "Core/Game/UI/Buttons/ButtonToggle.h"
#include "Core/Game/UI/Buttons/TabButton.h"
#include "Core/Game/UI/Buttons/TabButtonsGroup.h"
#include "Core/Game/UI/DIEventSystemInstaller.h"
#include "Core/Game/UI/DIUIInstaller.h"
#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/LoadingScreen.h"
#include "Core/Game/UI/LoginErrorPopup.h"
#include "Core/Game/UI/NewVersionPopup.h"
#include "Core/Game/UI/TaskInitializeUi.h"
#include "Core/Game/UI/TextLocalize.h"
#include "Core/Game/UI/iPadCanvasScaler.h"
#include "Core/Game/UI/UISystem.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/Tween/TweenComponents.h"
#include "Platform/UI/UIComponents.h"

namespace Tamsel::Core::UI {

void RegisterUIFrameworkComponents(Platform::SceneData::ComponentRegistry& registry) {
    Platform::UI::RegisterUIComponents(registry);
    Platform::Tween::RegisterTweenComponents(registry);
    // The name is a string of its own, here equal to the class name without its namespace.
    // Renaming a class does not change it, so the two must be kept in step by hand if they are to
    // match.
    registry.Register<LoadingScreen>("LoadingScreen");
    registry.Register<LoginErrorPopup>("LoginErrorPopup");
    registry.Register<NewVersionPopup>("NewVersionPopup");
    // Its key and sheet are described by TextLocalize::DescribeFields, not here.
    registry.Register<TextLocalize>("TextLocalize");
    registry.Register<iPadCanvasScaler>("iPadCanvasScaler");
    registry.Register<FilteredInputModule>("FilteredInputModule");
    registry.Register<UISystem>("UISystem");
    registry.Register<TaskInitializeUi>("TaskInitializeUi");
    registry.Register<DIEventSystemInstaller>("DIEventSystemInstaller");
    registry.Register<DIUIInstaller>("DIUIInstaller");
    registry.Register<ButtonBase>("ButtonBase");
    registry.Register<ButtonRepeatable>("ButtonRepeatable");
    registry.Register<TabButton>("TabButton");
    registry.Register<TabButtonsGroup>("TabButtonsGroup");
    registry.Register<ButtonToggle>("ButtonToggle");
}

} // namespace Tamsel::Core::UI
