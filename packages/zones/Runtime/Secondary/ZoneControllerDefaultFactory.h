#pragma once

#include "packages/zones/Runtime/Secondary/IZoneControllerFactory.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Zones {

// A plain ZoneController around the model, injected by the container.
class ZoneControllerDefaultFactory : public IZoneControllerFactory {
public:
    explicit ZoneControllerDefaultFactory(Platform::DI::DiContainer& container) : container(container) {}

    std::unique_ptr<ZoneController> Create(std::unique_ptr<ZoneModel> model) override;

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Zones
