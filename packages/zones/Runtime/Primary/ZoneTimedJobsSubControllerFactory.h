#pragma once

#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubController.h"

#include <memory>

namespace Tamsel::Zones {

// Makes a zone's timed jobs.
class ZoneTimedJobsSubControllerFactory {
public:
    virtual ~ZoneTimedJobsSubControllerFactory() = default;
    virtual std::unique_ptr<ZoneTimedJobsSubController> Create(ZoneController& zone) {
        return std::make_unique<ZoneTimedJobsSubController>(zone);
    }
};

} // namespace Tamsel::Zones
