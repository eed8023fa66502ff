/*
 * Carries out a travel as one coroutine of three awaited steps that all get the same city level.
 * The travelling flag spans the whole sequence.
 */
#include "Modules/Travel/Runtime/Primary/TravelService.h"

#include "Modules/Travel/Runtime/Secondary/ITravelEventsListener.h"
#include "Modules/Travel/Runtime/Secondary/ITravelSceneChangerService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Travel {

// The service keeps references to what it resolves here, so both objects have to outlive it.
TravelService::TravelService(Platform::DI::DiContainer& container)
    : TravelService(container.Resolve<ITravelSceneChangerService>(), container.Resolve<ITravelEventsListener>()) {}

Platform::Async::Task<> TravelService::TravelToCity(int cityLevel) {
    // Set before the first await, so a caller already sees the travel under way while the listener
    // is still preparing.
    isTraveling = true;
    Platform::Async::Task<> started = listener.OnTravelStarted(cityLevel);
    co_await started;
    Platform::Async::Task<> changed = sceneChangerService.TravelToCityScene(cityLevel);
    co_await changed;
    Platform::Async::Task<> finished = listener.OnTravelFinished(cityLevel);
    co_await finished;
    // Reached only when the three steps have succeeded; a failed one ends the coroutine before
    // this line.
    isTraveling = false;
}

} // namespace Tamsel::Brovan::Travel
