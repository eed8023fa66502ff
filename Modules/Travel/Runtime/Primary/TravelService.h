#pragma once

#include "Modules/Travel/Runtime/Primary/ITravelService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Travel {

class ITravelEventsListener;
class ITravelSceneChangerService;

// A travel tells the listener it starts, has the scene changer enter the city's scene, and tells the listener
// it has finished, each step awaited. A failed step fails the travel and leaves it marked as travelling, so
// that nothing starts another travel over a half-changed scene.
class TravelService : public ITravelService {
public:
    explicit TravelService(Platform::DI::DiContainer& container);
    TravelService(ITravelSceneChangerService& sceneChangerService, ITravelEventsListener& listener)
        : sceneChangerService(sceneChangerService), listener(listener) {}

    bool IsTraveling() const override { return isTraveling; }
    Platform::Async::Task<> TravelToCity(int cityLevel) override;

private:
    ITravelSceneChangerService& sceneChangerService;
    ITravelEventsListener& listener;
    bool isTraveling = false;
};

} // namespace Tamsel::Brovan::Travel
