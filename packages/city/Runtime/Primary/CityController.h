#pragma once

#include "packages/city/Runtime/Primary/CityModel.h"
#include "Platform/Async/Task.h"

#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::SceneFinder {
class ISceneFinderService;
}
namespace Tamsel::Time {
class ITimeService;
}

namespace Tamsel::City {

class ICityEventListener;
class ICityPersistentDataService;
class ICitySceneService;
class ICityView;
class ICityZonesService;

// One city: its scene is loaded with its zones and its view, and unloaded again.
class CityController {
public:
    static constexpr const char* CITY_TAG = "CityView";

    // The collaborators of a city; the factory resolves them all. A city made without them (a test's) has a
    // model and a view but no scene.
    struct Services {
        ICitySceneService* sceneService = nullptr;
        ICityEventListener* listener = nullptr;
        ICityPersistentDataService* persistentDataService = nullptr;
        Time::ITimeService* timeService = nullptr;
        SceneFinder::ISceneFinderService* sceneFinder = nullptr;
        ICityZonesService* zonesService = nullptr;
        static Services Resolve(Platform::DI::DiContainer& container);
    };

    CityController(std::unique_ptr<CityModel> model, const Services& services);
    ~CityController();
    CityController(const CityController&) = delete;
    CityController& operator=(const CityController&) = delete;

    CityModel& Model() const { return *model; }
    // The view found in the loaded city scene; null when there is none or its scene has gone.
    ICityView* View() const;
    // Takes the view of the city scene; a view that is a scene component is held weakly.
    void SetView(ICityView* cityView);
    // "C" and the level in two digits.
    std::string CityCode() const;

    void Initialize() {}
    void Dispose() {}
    // Loads the scene, makes its zones, sets the view up (camera bounds, scheduled elements) and asks for the
    // city's saved data.
    Platform::Async::Task<> InitializeScene();
    // Releases the view's scheduled elements and the scene's zones, then unloads the scene.
    Platform::Async::Task<> DisposeScene();
    void Tick(float deltaTime);

private:
    void SetupView();

    std::unique_ptr<CityModel> model;
    Services services;
    ICityView* view = nullptr;
    // The view is a component of the city scene: it may be gone once the scene is.
    std::weak_ptr<const void> viewAlive;
    bool viewTracked = false;
};

} // namespace Tamsel::City
