#pragma once

#include "Game/Tasks/CourtTask.h"

namespace Tamsel::Zones {
class IZonesSystem;
}

namespace Tamsel::Brovan::Game::Tasks {

// Removes the zone of every zone view under the court view; completes.
class TaskUnloadCourtZones : public CourtTask {
public:
    Tamsel::Zones::IZonesSystem* _zonesSystem = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
