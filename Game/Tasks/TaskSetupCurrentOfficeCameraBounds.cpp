/*
 * Asks the view of the loaded city to set the camera's bounds, then completes in the same call.
 * The city is looked up when the step starts, not at injection, so it is the one loaded at that
 * moment.
 */
#include "Game/Tasks/TaskSetupCurrentOfficeCameraBounds.h"

#include "packages/city/Runtime/Primary/CityController.h"
#include "packages/city/Runtime/Primary/ICitySystem.h"
#include "packages/city/Runtime/Secondary/ICityView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskSetupCurrentOfficeCameraBounds::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _cityService = &container.Resolve<Tamsel::City::ICitySystem>();
}

void TaskSetupCurrentOfficeCameraBounds::DoStart() {
    const Tamsel::City::CityController* city = _cityService->CurrentLoadedCity();
    // The view is null both when no city is loaded and when the city has no view; either case only
    // logs the warning.
    if (Tamsel::City::ICityView* view = city ? city->View() : nullptr)
        view->SetupCameraBounds();
    else
        Platform::Engine::Log::Warning("#Tasks# No city view is loaded: the camera keeps its bounds.", this);
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
