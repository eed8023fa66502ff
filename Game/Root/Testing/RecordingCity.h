/*
 * Plays a city system whose loading and teardown a test steers by hand. Load attaches the
 * recording view and makes the one city current, and from then on the getters hand it out. Dispose
 * finishes at once or, with the hold set, returns a task that stays open until Release, so a test
 * can look at what happens in between.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "packages/city/Runtime/Primary/CityController.h"
#include "packages/city/Runtime/Primary/ICitySystem.h"
#include "packages/city/Runtime/Secondary/ICityView.h"
#include "Platform/Async/TaskCompletionSource.h"

#include <memory>
#include <vector>

namespace Tamsel::Brovan::Game::Testing {

// Has no scheduled elements, and its Initialize leaves no trace entry.
struct RecordingCityView : TracePart, Tamsel::City::ICityView {
    using TracePart::TracePart;
    std::vector<Tamsel::Time::ITimeScheduled*> TimeScheduledElements() const override { return {}; }
    void Initialize() override {}
    void SetupCameraBounds() override { Record("SetupCameraBounds"); }
};

// No city is loaded until Load (then city 1, whose view records SetupCameraBounds). Its release waits for
// Release while `holdRelease` is set.
struct RecordingCity : TracePart, Tamsel::City::ICitySystem {
    using TracePart::TracePart;
    using Controller = Tamsel::City::CityController;
    void Initialize() override { Record("Initialize"); }
    void Tick(float deltaTime) override { RecordTick(deltaTime); }
    Platform::Async::Task<> Dispose() override {
        Record("Dispose");
        if (!holdRelease) return Platform::Async::Task<>::Completed();
        // A fresh source for each held Dispose, because one that has been completed can't make a
        // second caller wait.
        release = {};
        return release.GetTask();
    }
    // The cast lets a const query hand out a mutable controller. Null until Load.
    Controller* CurrentLoadedCity() const override { return isLoaded ? const_cast<Controller*>(&loaded) : nullptr; }
    Controller* CityToLoad() const override { return nullptr; }
    const CityMap& Cities() const override { return none; }
    // Loads nothing itself: the task is already complete and carries the current city, or null
    // before Load.
    Platform::Async::Task<Controller*> LoadCity(int) override {
        return Platform::Async::Task<Controller*>::FromResult(CurrentLoadedCity());
    }
    void SetCityToLoad(int) override {}
    Controller* FindCity(int) const override { return nullptr; }
    bool CanUnlockCity(int) const override { return false; }
    bool IsCityUnlocked(int) const override { return true; }
    bool IsCurrentCity(int) const override { return false; }
    void Load() {
        // The view goes on before the flag, so a city that is handed out has its view.
        loaded.SetView(&view);
        isLoaded = true;
    }
    void Release() { release.SetResult(); }

    bool holdRelease = false;
    bool isLoaded = false;
    Controller loaded{std::make_unique<Tamsel::City::CityModel>(1, nullptr), {}};
    CityMap none;
    // Shares the city's trace and name, so its entry reads "city SetupCameraBounds".
    RecordingCityView view{calls, name};
    Platform::Async::TaskCompletionSource<> release;
};

} // namespace Tamsel::Brovan::Game::Testing
