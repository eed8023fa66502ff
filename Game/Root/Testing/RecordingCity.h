#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "packages/city/Runtime/Primary/CityController.h"
#include "packages/city/Runtime/Primary/ICitySystem.h"
#include "packages/city/Runtime/Secondary/ICityView.h"
#include "Platform/Async/TaskCompletionSource.h"

namespace Tamsel::Brovan::Game::Testing {

struct RecordingCityView : TracePart, Tamsel::City::ICityView {
    using TracePart::TracePart;
    void SetupCameraBounds() override { Record("SetupCameraBounds"); }
};

// No city is loaded until Load (then one whose view records SetupCameraBounds). Its release waits for Release
// while `holdRelease` is set.
struct RecordingCity : TracePart, Tamsel::City::ICitySystem {
    using TracePart::TracePart;
    void Initialize() override { Record("Initialize"); }
    void Tick(float deltaTime) override { RecordTick(deltaTime); }
    Platform::Async::Task<> Dispose() override {
        Record("Dispose");
        if (!holdRelease) return Platform::Async::Task<>::Completed();
        release = {};
        return release.GetTask();
    }
    Tamsel::City::CityController* CurrentLoadedCity() const override {
        return loaded.View ? const_cast<Tamsel::City::CityController*>(&loaded) : nullptr;
    }
    void Load() { loaded.View = &view; }
    void Release() { release.SetResult(); }

    bool holdRelease = false;
    Tamsel::City::CityController loaded;
    RecordingCityView view{calls, name};
    Platform::Async::TaskCompletionSource<> release;
};

} // namespace Tamsel::Brovan::Game::Testing
