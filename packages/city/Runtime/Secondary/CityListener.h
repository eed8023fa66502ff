/*
 * Receives the city scene events and writes one fixed log line when a scene has loaded. The other
 * four events have empty bodies, and the city passed in is not read.
 */
#pragma once

#include "packages/city/Runtime/Secondary/ICityEventListener.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::City {

// Logs that a city scene has loaded; nothing else.
class CityListener : public ICityEventListener {
public:
    void BeforeCitySceneLoaded(CityController&) override {}
    void OnCitySceneLoaded(CityController&) override {
        Platform::Engine::Log::Info("#City# Listener: OnCitySceneLoaded()");
    }
    void OnCitySceneUnloaded(CityController&) override {}
    void BeforeCitySceneUnloaded(CityController&) override {}
    void OnCitySceneTick(float) override {}
};

} // namespace Tamsel::City
