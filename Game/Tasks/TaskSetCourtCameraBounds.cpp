/*
 * Has the court view set the camera up and completes when that is done. DoStart() checks and
 * injects the view, then starts a routine that waits for the view's task.
 */
#include "Game/Tasks/TaskSetCourtCameraBounds.h"

#include "Modules/Trial/Runtime/Primary/CourtView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Routines/ComponentRoutines.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskSetCourtCameraBounds::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _container = &container;
}

void TaskSetCourtCameraBounds::DoStart() {
    Brovan::Trial::CourtView* court = _courtView.Get();
    // Returns without Complete(), so a step with no court view is logged and stays incomplete.
    if (!court) {
        Platform::Engine::Log::Error("#Court# The step " + ToString() + " has no court view.", this);
        return;
    }
    // Injected before the routine starts, because the routine calls straight into the view.
    _container->Inject(static_cast<Platform::DI::IInjectable&>(*court));
    Platform::Routines::StartRoutine(*this, SetUpCamera(*court));
}

Platform::Routines::Routine TaskSetCourtCameraBounds::SetUpCamera(Brovan::Trial::CourtView& court) {
    Platform::Async::Task<> ready = court.SetUpCamera();
    co_await ready;
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
