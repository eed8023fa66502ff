#pragma once

#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"

#include <memory>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Zones {

// Makes a zone's slots with the bound slot controller factory and the game's random source (the engine's
// shared one where none is bound), resolved as each zone is made.
class ZoneSlotsSubControllerFactory {
public:
    explicit ZoneSlotsSubControllerFactory(Platform::DI::DiContainer& container) : container(container) {}
    virtual ~ZoneSlotsSubControllerFactory() = default;
    virtual std::unique_ptr<ZoneSlotsSubController> Create(ZoneController& zone);

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Zones
