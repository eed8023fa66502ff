#pragma once

#include "Core/Game/UI/UISystem.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Core::UI {

// The scene installer of the UI system: binds the scene's instance as UISystem. The game root drives its
// life cycle (initialise, tick, dispose), so it takes no role of the container's; a game's UI system binds
// its own interfaces in its installer.
class DIUIInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<UISystem> uiSystem;

    static void DescribeFields(Platform::Fields::Fields<DIUIInstaller>& f) { f("uiSystem", &DIUIInstaller::uiSystem); }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core::UI
