#pragma once

#include "Game/Tasks/CourtTask.h"
#include "Platform/Routines/Routine.h"

namespace Tamsel::Brovan::Game::Tasks {

// Injects the court view, waits for it to set the camera up for the court, and completes. A set-up that
// fails leaves the step incomplete (logged).
class TaskSetCourtCameraBounds : public CourtTask {
public:
    Platform::DI::DiContainer* _container = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;

private:
    Platform::Routines::Routine SetUpCamera(Brovan::Trial::CourtView& court);
};

} // namespace Tamsel::Brovan::Game::Tasks
