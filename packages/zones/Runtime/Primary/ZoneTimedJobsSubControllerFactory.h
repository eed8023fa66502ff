#pragma once

#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubController.h"

#include <memory>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Zones {

// Makes a zone's timed jobs with the jobs registry, the zone job effects and, when one is bound, the game's
// job duration provider, resolved as each zone is made; none (logged) without a jobs registry.
class ZoneTimedJobsSubControllerFactory {
public:
    explicit ZoneTimedJobsSubControllerFactory(Platform::DI::DiContainer& container) : container(container) {}
    virtual ~ZoneTimedJobsSubControllerFactory() = default;
    virtual std::unique_ptr<ZoneTimedJobsSubController> Create(ZoneController& zone);

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Zones
