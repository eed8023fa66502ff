/*
 * Runs one city's scene from load to unload and tells the listener before and after each. Loading
 * goes scene, zones, view, saved data; unloading first takes the view's scheduled elements off the
 * time service, then disposes the zones and the scene. Both are coroutines that use this object
 * after they resume, so the controller must outlive them.
 */
#include "packages/city/Runtime/Primary/CityController.h"

#include "packages/city/Runtime/Secondary/ICityEventListener.h"
#include "packages/city/Runtime/Secondary/ICityPersistentDataService.h"
#include "packages/city/Runtime/Secondary/ICitySceneService.h"
#include "packages/city/Runtime/Secondary/ICityView.h"
#include "packages/city/Runtime/Secondary/ICityZonesService.h"
#include "packages/scenefinder/Runtime/Primary/ISceneFinderService.h"
#include "packages/time/Runtime/Primary/ITimeService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Log.h"

#include <cstdio>

namespace Tamsel::City {

CityController::Services CityController::Services::Resolve(Platform::DI::DiContainer& container) {
    Services s;
    s.sceneService = &container.Resolve<ICitySceneService>();
    s.listener = &container.Resolve<ICityEventListener>();
    s.persistentDataService = &container.Resolve<ICityPersistentDataService>();
    s.timeService = &container.Resolve<Time::ITimeService>();
    s.sceneFinder = &container.Resolve<SceneFinder::ISceneFinderService>();
    s.zonesService = &container.Resolve<ICityZonesService>();
    return s;
}

CityController::CityController(std::unique_ptr<CityModel> model, const Services& services)
    : model(std::move(model)), services(services) {}

CityController::~CityController() = default;

// A view that is a component is returned only while its alive handle holds; another kind is
// returned as it was set, so its owner must clear it before destroying it.
ICityView* CityController::View() const { return viewTracked && viewAlive.expired() ? nullptr : view; }

std::string CityController::CityCode() const {
    char code[16];
    // Level 7 gives "C07" and 12 gives "C12"; 123 keeps its three digits as "C123". The buffer has
    // room for any 32-bit level.
    std::snprintf(code, sizeof code, "C%02d", model->level);
    return code;
}

Platform::Async::Task<> CityController::InitializeScene() {
    services.listener->BeforeCitySceneLoaded(*this);
    Platform::Async::Task<> loaded =
        services.sceneService->LoadScene(model->staticModel ? model->staticModel->sceneName : "");
    co_await loaded;
    services.zonesService->InitializeScene();
    // Has to follow the load, because the view is searched for in the scene.
    SetupView();
    // A failed load of the saved data is only logged; the listener still hears that the city scene
    // is loaded.
    if (services.persistentDataService->TryLoadPersistentModel())
        Platform::Engine::Log::Info("#CITY# Loaded successfully!");
    else
        Platform::Engine::Log::Error("#CITY# Load failed!");
    services.listener->OnCitySceneLoaded(*this);
}

void CityController::SetView(ICityView* cityView) {
    view = cityView;
    // Casting null gives null, so SetView(nullptr) also clears the tracking.
    const auto* component = dynamic_cast<const Platform::Engine::Component*>(view);
    viewTracked = component != nullptr;
    viewAlive = component ? component->aliveHandle() : std::weak_ptr<const void>();
}

void CityController::SetupView() {
    SetView(services.sceneFinder->FindImplementationWithTag<ICityView>(CITY_TAG, true));
    ICityView* found = View();
    if (!found) return;
    found->Initialize();
    found->SetupCameraBounds();
    for (Time::ITimeScheduled* element : found->TimeScheduledElements())
        if (element) services.timeService->Register(*element);
}

Platform::Async::Task<> CityController::DisposeScene() {
    // Done while the scene still stands: after the unload the view may be gone, and its elements
    // could no longer be reached to unregister them.
    if (ICityView* shown = View())
        for (Time::ITimeScheduled* element : shown->TimeScheduledElements())
            if (element) services.timeService->Unregister(*element);
    services.listener->BeforeCitySceneUnloaded(*this);
    services.zonesService->DisposeScene();
    Platform::Async::Task<> unloaded = services.sceneService->UnloadScene();
    co_await unloaded;
    SetView(nullptr);
    services.listener->OnCitySceneUnloaded(*this);
}

void CityController::Tick(float deltaTime) { services.listener->OnCitySceneTick(deltaTime); }

} // namespace Tamsel::City
