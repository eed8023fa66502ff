#include "Core/Game/UI/UIFrameworkComponents.h"

#include "Core/Game/UI/LoadingScreen.h"
#include "Core/Game/UI/LoginErrorPopup.h"
#include "Core/Game/UI/NewVersionPopup.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/Tween/TweenComponents.h"
#include "Platform/UI/UIComponents.h"

namespace Tamsel::Core::UI {

void RegisterUIFrameworkComponents(Platform::SceneData::ComponentRegistry& registry) {
    Platform::UI::RegisterUIComponents(registry);
    Platform::Tween::RegisterTweenComponents(registry);
    registry.Register<LoadingScreen>("LoadingScreen");
    registry.Register<LoginErrorPopup>("LoginErrorPopup");
    registry.Register<NewVersionPopup>("NewVersionPopup");
}

} // namespace Tamsel::Core::UI
