/*
 * Prints the zone menu lines of the kernel's current scene, going from the scene's name to its
 * container and from there to the log's lines.
 */
#include "Apps/brovan/ZoneMenusPrint.h"

#include "Core/Game/Kernel/Kernel.h"
#include "Game/Zones/ZoneMenusLog.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <cstdio>

namespace Brovan::App {

void PrintZoneMenus(Platform::Engine::World& world, const Tamsel::Core::Kernel& kernel) {
    // Without a current scene, a loaded scene of that name or its container, it prints nothing and
    // reports no error.
    if (!kernel.currentScene) return;
    Platform::Engine::Scene* scene = world.GetSceneByName(kernel.currentScene->sceneName);
    Platform::DI::DiContainer* game =
        scene ? Platform::SceneManagement::SceneManager::Of(world).ContainerFor(*scene) : nullptr;
    if (!game) return;
    for (const std::string& line : Tamsel::Brovan::Game::Zones::ZoneMenusLog::Lines(*game))
        std::printf("brovan: menu %s\n", line.c_str());
}

} // namespace Brovan::App
