#pragma once

#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"

#include <memory>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Zones {

// Makes a zone's construction with the zone settings, the build widgets' pool and, when one is bound, the
// zones' events listener, resolved as each zone is made.
class ZoneBuildSubControllerFactory {
public:
    explicit ZoneBuildSubControllerFactory(Platform::DI::DiContainer& container) : container(container) {}
    virtual ~ZoneBuildSubControllerFactory() = default;
    virtual std::unique_ptr<ZoneBuildSubController> Create(ZoneController& zone);

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Zones
