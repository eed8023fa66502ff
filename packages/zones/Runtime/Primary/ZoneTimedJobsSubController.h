#pragma once

#include "packages/zones/Runtime/Primary/ZoneSubController.h"

namespace Tamsel::Zones {

// The zone's timed jobs. An empty shell for now: its jobs come with the timed jobs.
class ZoneTimedJobsSubController : public ZoneSubController {
public:
    using ZoneSubController::ZoneSubController;

    void Initialize() {}
    // Forgets the listeners of the zone's jobs.
    void Dispose() {}
};

} // namespace Tamsel::Zones
