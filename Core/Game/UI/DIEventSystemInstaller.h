#pragma once

#include "Core/Game/UI/FilteredInputModule.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Core::UI {

// The scene installer of the UI's event system: binds its input module, the one input filter of the game,
// from the scene's instance.
class DIEventSystemInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<FilteredInputModule> inputModule;

    static void DescribeFields(Platform::Fields::Fields<DIEventSystemInstaller>& f) {
        f("inputModule", &DIEventSystemInstaller::inputModule);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core::UI
