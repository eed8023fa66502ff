/*
 * Builds the slots part of a zone from what the container holds at the time of the call.
 */
#include "packages/zones/Runtime/Primary/ZoneSlotsSubControllerFactory.h"

#include "packages/zones/Runtime/Secondary/ISlotControllerFactory.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"

namespace Tamsel::Zones {

std::unique_ptr<ZoneSlotsSubController> ZoneSlotsSubControllerFactory::Create(ZoneController& zone) {
    // Random may be unbound, hence the null test below; the new object keeps references, so both
    // dependencies must outlive it.
    Platform::Engine::Random* random = container.TryResolve<Platform::Engine::Random>();
    return std::make_unique<ZoneSlotsSubController>(zone, container.Resolve<ISlotControllerFactory>(),
                                                    random ? *random : Platform::Engine::Random::Shared());
}

} // namespace Tamsel::Zones
