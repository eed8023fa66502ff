#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::SceneFinder {

// Binds ISceneFinderService to SceneFinderService, a single instance.
class SceneFinderModuleInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::SceneFinder
