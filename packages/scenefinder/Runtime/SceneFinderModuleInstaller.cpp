/*
 * Registers the scene finder in a container, so code can resolve the interface without naming the
 * class behind it.
 */
#include "packages/scenefinder/Runtime/SceneFinderModuleInstaller.h"

#include "packages/scenefinder/Runtime/Primary/SceneFinderService.h"

namespace Tamsel::SceneFinder {

void SceneFinderModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ISceneFinderService>().To<SceneFinderService>().AsSingle();
}

} // namespace Tamsel::SceneFinder
