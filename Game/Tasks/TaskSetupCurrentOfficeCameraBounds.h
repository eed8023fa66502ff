#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::City {
class ICitySystem;
}

namespace Tamsel::Brovan::Game::Tasks {

// Sets the camera's bounds from the view of the city currently loaded; completes. With no city loaded there
// is nothing to set (logged).
class TaskSetupCurrentOfficeCameraBounds : public Core::Task {
public:
    Tamsel::City::ICitySystem* _cityService = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
