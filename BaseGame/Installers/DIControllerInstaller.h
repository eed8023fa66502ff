#pragma once

#include "Core/Frameworks/MVC/PooledByTypeController.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Game {

// A scene installer: binds the pooled views by type placed with it (the one that the boot step
// TaskInitControllers initialises) as the instance it is.
class DIControllerInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<Frameworks::MVC::PooledByTypeController> controller;

    static void DescribeFields(Platform::Fields::Fields<DIControllerInstaller>& f) {
        f("controller", &DIControllerInstaller::controller).Required();
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Game
