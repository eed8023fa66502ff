/*
 * Travels to a city by re-entering the game scene through the kernel. The city is chosen and the
 * game saved before the scene change starts; a routine then watches the kernel and completes the
 * returned task when the change is over.
 */
#include "Game/Travel/BrovanTravelSceneChangerService.h"

#include "Core/Game/Kernel/ILoadingScreen.h"
#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "packages/city/Runtime/Primary/ICitySystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Routines/WaitForEndOfFrame.h"

namespace Tamsel::Brovan::Game::Travel {

// The world and loading screen are required; the kernel, city system and saver may be missing and
// are tested before use.
BrovanTravelSceneChangerService::BrovanTravelSceneChangerService(Platform::DI::DiContainer& container)
    : world(container.Resolve<Platform::Engine::World>()), loadingScreen(container.Resolve<Core::ILoadingScreen>()),
      kernel(container.TryResolve<Core::Kernel>()), citySystem(container.TryResolve<City::ICitySystem>()),
      gameSystem(container.TryResolve<IGameSaver>()) {}

// The waiting routine reads this object's members, so it must not outlive it.
BrovanTravelSceneChangerService::~BrovanTravelSceneChangerService() {
    Platform::Routines::RoutineScheduler::Of(world).StopAllOf(this);
}

Platform::Async::Task<> BrovanTravelSceneChangerService::TravelToCityScene(int cityLevel) {
    // A missing kernel, missing settings and an unknown scene all end in the same error, before
    // anything is chosen or saved.
    Core::SceneModel* game = kernel && kernel->settings ? kernel->settings->GetSceneByName(GAME_SCENE) : nullptr;
    if (!game) {
        Platform::Engine::Log::Error("#Travel# The kernel knows no scene named '" + std::string(GAME_SCENE) + "'");
        return Platform::Async::Task<>::FromError("no game scene");
    }
    if (citySystem) citySystem->SetCityToLoad(cityLevel);
    if (gameSystem) gameSystem->SaveGame(false);
    kernel->EnterScene(game, &loadingScreen);
    Platform::Async::TaskCompletionSource<> done;
    // Taken before the source is moved into the routine.
    Platform::Async::Task<> task = done.GetTask();
    Platform::Routines::RoutineScheduler::Of(world).StartOn(Platform::Routines::RoutineOwner(this),
                                                            WaitForSceneChange(std::move(done)));
    return task;
}

Platform::Routines::Routine BrovanTravelSceneChangerService::WaitForSceneChange(
    Platform::Async::TaskCompletionSource<> done) {
    // Waits out one frame before the first look at the flag, and then until it clears. The kernel
    // is not null here, since TravelToCityScene has already used it.
    do {
        co_await Platform::Routines::WaitForEndOfFrame{};
    } while (kernel->changingMainScene);
    done.SetResult();
}

} // namespace Tamsel::Brovan::Game::Travel
