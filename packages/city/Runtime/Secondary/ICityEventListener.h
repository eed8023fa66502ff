#pragma once

namespace Tamsel::City {

class CityController;

// Told as a city's scene comes and goes, after the city's own state has changed, and every frame.
class ICityEventListener {
public:
    virtual ~ICityEventListener() = default;
    virtual void BeforeCitySceneLoaded(CityController& city) = 0;
    virtual void OnCitySceneLoaded(CityController& city) = 0;
    virtual void OnCitySceneUnloaded(CityController& city) = 0;
    virtual void BeforeCitySceneUnloaded(CityController& city) = 0;
    virtual void OnCitySceneTick(float deltaTime) = 0;
};

} // namespace Tamsel::City
