#pragma once

#include "packages/zones/Runtime/Secondary/IZoneControllerFactory.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Zones {

class BrovanZoneKinds;

// A game zone of the kind its row's controller type names, injected by the container.
class BrovanZoneControllerFactory : public Tamsel::Zones::IZoneControllerFactory {
public:
    BrovanZoneControllerFactory(Platform::DI::DiContainer& container, const BrovanZoneKinds& kinds)
        : container(container), kinds(kinds) {}
    explicit BrovanZoneControllerFactory(Platform::DI::DiContainer& container);

    // None, logged, for a model that is not a game model or not of the class the kind requires.
    std::unique_ptr<Tamsel::Zones::ZoneController> Create(std::unique_ptr<Tamsel::Zones::ZoneModel> model) override;

private:
    Platform::DI::DiContainer& container;
    const BrovanZoneKinds& kinds;
};

} // namespace Tamsel::Brovan::Zones
