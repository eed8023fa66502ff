/*
 * Declares the step that sends the court's characters away; its one dependency, the theatre
 * service, must be injected before the step starts.
 */
#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Brovan::Trial {
class ITrialTheatreService;
}

namespace Tamsel::Brovan::Game::Tasks {

// The court's characters walk off; completes.
class TaskSendCharactersToOffice : public Core::Task {
public:
    Brovan::Trial::ITrialTheatreService* _theatreService = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
