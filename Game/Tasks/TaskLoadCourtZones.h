#pragma once

#include "Game/Tasks/CourtTask.h"

namespace Tamsel::Zones {
class IZonesSystem;
}

namespace Tamsel::Brovan::Game::Tasks {

// Makes a zone of every zone view under the court view, in hierarchy order: the view is injected and
// initialised, its zone created from its id and static row, given the view's initial level (when above 0),
// bound to the view and refreshed. A view whose zone cannot be created is logged and skipped. Completes.
class TaskLoadCourtZones : public CourtTask {
public:
    Platform::DI::DiContainer* _container = nullptr;
    Tamsel::Zones::IZonesSystem* _zonesSystem = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
